// Starting the game with a record of tests, and reading back what it recorded.
#include "tests/progress/ProgressPlay.h"

#include "app/Startup.h"
#include "quiz/Window1.h"
#include "tests/progress/SeededHistory.h"
#include "tests/quiz/QuizPlay.h"

#include <QTest>

// Lays the word list and the record on disk, starts the program on them, plays questions through
// the main window, and splits the record found on disk afterwards into cells. The files have to be
// in place before the start, so startLexorino() comes last. An empty history writes no record file
// at all, which is a different case from a file holding just the header.
std::unique_ptr<App> startWithRecord(const Fixture& fixture, const QByteArray& wordList, const QByteArray& history)
{
    fixture.writePreferencesFile(WordListFile, wordList);
    if (!history.isEmpty())
        fixture.writePreferencesFile(HistoryFile, history);
    return startLexorino();
}

QList<QStringList> recordedLines(const Fixture& fixture)
{
    QList<QStringList> lines;
    const QByteArray bytes = fixture.readPreferencesFile(HistoryFile);
    // A file that lacks the header gives no lines, the same result as a header with nothing after
    // it.
    if (!bytes.startsWith(HistoryHeader))
        return lines;
    for (const QByteArray& line : bytes.sliced(HistoryHeader.size()).split('\n')) {
        if (!line.isEmpty())
            lines.append(QString::fromUtf8(line).split(u'\t'));
    }
    return lines;
}

void answerAndNote(Window1& window, QStringList& asked, bool right)
{
    asked.append(window.quiz().askedSpanish());
    answer(window, right);
}

void playRepeatTest(Window1& window, QStringList& asked, const std::function<bool(const QString&)>& right)
{
    triggerMenuItem(QStringLiteral("ScoresRepeatMistakes"));
    for (int question = 1; question <= 20; ++question) {
        QCOMPARE(window.QuestionNo->text(), QString::number(question));
        answerAndNote(window, asked, right(window.quiz().askedSpanish()));
        // A failed check inside a helper returns from that helper alone, so the loop has to ask
        // before going on.
        if (QTest::currentTestFailed())
            return;
        if (question < 20)
            moveOn(window);
    }
}
