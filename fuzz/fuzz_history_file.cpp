// Fuzzes the reader of the record of tests on the file's text in memory, and what the Progress
// window and Repeat Mistakes draw from what it read.
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "progress/HistoryFile.h"
#include "progress/Mistakes.h"
#include "progress/ProgressFigures.h"

#include <QSet>

#include <algorithm>

namespace {

// Every test holds a question, and no cell a TAB or a line end.
void checkTests(const QList<TestRecord>& tests)
{
    for (const TestRecord& test : tests) {
        FUZZ_REQUIRE(!test.questions.isEmpty());
        FUZZ_REQUIRE(test.ended.isValid() && test.ended.timeSpec() == Qt::UTC);
        for (const AskedQuestion& question : test.questions)
            FUZZ_REQUIRE(!holdsTabOrLineEnd(question.spanish) && !holdsTabOrLineEnd(question.english) &&
                         !holdsTabOrLineEnd(question.answer));
    }
}

// Each pair at most once, and each missed somewhere in the record.
void checkMistakes(const QList<TestRecord>& tests)
{
    QSet<WordPair> missed;
    for (const TestRecord& test : tests) {
        for (const AskedQuestion& question : test.questions) {
            if (!question.right)
                missed.insert({question.english, question.spanish});
        }
    }
    const QList<WordPair> latest = latestMistakes(tests);
    FUZZ_REQUIRE(QSet<WordPair>(latest.cbegin(), latest.cend()).size() == latest.size());
    for (const WordPair& pair : latest)
        FUZZ_REQUIRE(missed.contains(pair));

    const QList<MissedPair> most = mostMissed(tests, 10);
    FUZZ_REQUIRE(most.size() == std::min<qsizetype>(10, missed.size()));
    for (qsizetype i = 0; i < most.size(); ++i) {
        FUZZ_REQUIRE(most[i].times >= 1 && missed.contains(most[i].pair));
        FUZZ_REQUIRE(i == 0 || most[i - 1].times >= most[i].times);
    }
}

// A point of the average at each ordinary test, between the lowest and highest ordinary score.
void checkFigures(const QList<TestRecord>& tests)
{
    FUZZ_REQUIRE(!progressSummary(tests).isEmpty() && !chartDescription(tests).isEmpty());
    QList<qint32> scores;
    for (const TestRecord& test : tests) {
        if (!test.repeat)
            scores.append(test.score);
    }
    const QList<QPointF> average = runningAverage(tests);
    FUZZ_REQUIRE(average.size() == scores.size());
    if (scores.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(scores.cbegin(), scores.cend());
    for (const QPointF& point : average)
        FUZZ_REQUIRE(point.y() >= *lowest - 1e-6 && point.y() <= *highest + 1e-6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextInputStream stream(inputBytes(data, size), HistoryFileEncoding);
    const std::optional<QList<TestRecord>> tests = readHistoryLines(stream);
    if (!tests)
        return 0;
    checkTests(*tests);
    checkMistakes(*tests);
    checkFigures(*tests);
    return 0;
}
