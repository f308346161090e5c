// What the player is told when one of their files could not be read or saved.
#include "app/PlayerMessages.h"

#include "base/SoundSetting.h"
#include "framework/Dialogs.h"
#include "scores/HighScoreTable.h"
#include "wordlist/WordList.h"

using namespace Qt::StringLiterals;

namespace {

// A read fails at start-up, before the windows show: its message waits for the event loop.
template <class Data>
void tellReadFailures(const QObject& context, const Data& data, const QString& pattern)
{
    QObject::connect(&data, &Data::readFailed, &context, [pattern](const QString& path, const QString& reason) {
        MsgBoxLater(pattern.arg(path, reason), MsgBoxCode::StopIcon);
    });
}

template <class Data>
void tellSaveFailures(const QObject& context, const Data& data, const QString& pattern)
{
    QObject::connect(&data, &Data::saveFailed, &context, [pattern](const QString& path, const QString& reason) {
        MsgBox(pattern.arg(path, reason), MsgBoxCode::StopIcon);
    });
}

} // namespace

void tellFileFailures(const QObject& context, const WordList& words, const HighScoreTable& scores,
                      const SoundSetting& sound)
{
    tellReadFailures(context, words,
                     u"Your word list could not be read from the file \"%1\": %2. The list starts empty, and the file "
                     u"is left as it is unless you change the list, which then replaces it when you quit."_s);
    tellSaveFailures(context, words, u"Your word list could not be saved to the file \"%1\": %2"_s);
    tellReadFailures(context, scores,
                     u"Your high scores could not be read from the file \"%1\": %2. The table starts empty, and the "
                     u"file is left as it is until a score is entered, renamed or cleared."_s);
    tellSaveFailures(context, scores, u"Your high scores could not be saved to the file \"%1\": %2"_s);
    // A setting that cannot be read is sound on, which needs no word to the player.
    tellSaveFailures(context, sound, u"Your sound setting could not be saved to the file \"%1\": %2"_s);
}
