// What the player is told when one of their files could not be read or saved.
#include "app/PlayerMessages.h"

#include "base/SoundSetting.h"
#include "framework/widgets/Dialogs.h"
#include "progress/TestHistory.h"
#include "scores/HighScoreTable.h"
#include "wordlist/WordList.h"

using namespace Qt::StringLiterals;

namespace {

// A read at start-up fails before the windows show: its message waits for the event loop.
void showLater(const QString& text)
{
    MsgBoxLater(text, MsgBoxCode::StopIcon);
}

void showNow(const QString& text)
{
    MsgBox(text, MsgBoxCode::StopIcon);
}

template <class Data>
void tell(const QObject& context, const Data& data, void (Data::*failed)(const QString&, const QString&),
          const QString& pattern, void (*show)(const QString&))
{
    QObject::connect(&data, failed, &context,
                     [pattern, show](const QString& path, const QString& reason) { show(pattern.arg(path, reason)); });
}

} // namespace

void tellFileFailures(const QObject& context, const WordList& words, const HighScoreTable& scores,
                      const SoundSetting& sound, const TestHistory& history)
{
    tell(context, words, &WordList::readFailed,
         u"Your word list could not be read from the file \"%1\": %2. The list starts empty, and the file is left "
         u"as it is unless you change the list, which then replaces it when you quit."_s,
         showLater);
    tell(context, words, &WordList::saveFailed, u"Your word list could not be saved to the file \"%1\": %2"_s, showNow);
    tell(context, scores, &HighScoreTable::readFailed,
         u"Your high scores could not be read from the file \"%1\": %2. The table starts empty, and the file is left "
         u"as it is until a score is entered, renamed or cleared."_s,
         showLater);
    tell(context, scores, &HighScoreTable::saveFailed, u"Your high scores could not be saved to the file \"%1\": %2"_s,
         showNow);
    // A setting that cannot be read is sound on, which needs no word to the player.
    tell(context, sound, &SoundSetting::saveFailed, u"Your sound setting could not be saved to the file \"%1\": %2"_s,
         showNow);
    // The record is read when first needed, once the game runs.
    tell(context, history, &TestHistory::readFailed,
         u"Your test record could not be read from the file \"%1\": %2. No test is recorded, and the file is left "
         u"as it is, while it cannot be read."_s,
         showNow);
    tell(context, history, &TestHistory::saveFailed, u"Your test record could not be saved to the file \"%1\": %2"_s,
         showNow);
}
