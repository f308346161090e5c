// The rules of a test without a window: scoring, the end of a test, judging, the high-score rule
// and the pairs left to ask.
#include "tests/quiz/QuizRulesTest.h"

#include "framework/core/ListModel.h"
#include "framework/core/TestSeams.h"
#include "quiz/Quiz.h"
#include "tests/quiz/WordPairs.h"
#include "wordlist/SpanishOrder.h"

#include <QSet>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Puts the next question and answers it with the English of the pair asked or another choice.
Quiz::Verdict answerNext(Quiz& quiz, bool right)
{
    // The question has to be drawn first: CorrectAnswer, read on the next line, is then that of
    // this question.
    const Quiz::Question question = quiz.nextQuestion();
    return quiz.judge(pickedChoice(question.choices, quiz.state().CorrectAnswer, right));
}

} // namespace

void QuizRulesTest::init()
{
    // Qt Test calls init() before each test function and each data row, so every row starts from
    // the same seed and a failing draw can be repeated.
    TestSeams::seedRandom(1492);
}

void QuizRulesTest::scoresEachAnswer_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("points");

    // + is a right answer, - a wrong one.
    QTest::newRow("right: five points") << u"+"_s << QList<int>{5};
    QTest::newRow("wrong: one point off") << u"-"_s << QList<int>{-1};
    QTest::newRow("below zero") << u"---"_s << QList<int>{-1, -2, -3};
    // Two wrong answers give -1 and -2, a right one lifts that to 3, two wrong ones lower it to 2
    // and 1, and the last right one makes 6. The score is never held at zero.
    QTest::newRow("back above zero and below again") << u"--+--+"_s << QList<int>{-1, -2, 3, 2, 1, 6};
}

void QuizRulesTest::scoresEachAnswer()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, points);

    const auto words = wordListModel(numberedPairs(40));
    Quiz quiz;
    quiz.begin(*words);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool right = answers[i] == u'+';
        // One answer per sign, and the points are compared after each one, so a wrong step shows
        // at the answer that caused it and not only in the total.
        const Quiz::Verdict verdict = answerNext(quiz, right);
        QCOMPARE(verdict.right, right);
        QCOMPARE(quiz.points(), points[i]);
        QCOMPARE(quiz.state().Points, points[i]);
    }
}

// With r right answers the final score is 5r - (20 - r), or 6r - 20: three right give 15 - 17 =
// -2, four give 20 - 16 = 4. These two rows are the neighbours on either side of zero.
void QuizRulesTest::finishesAtTheTwentiethAnswer_data()
{
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<int>("finalPoints");

    QTest::newRow("none right") << 0 << -20;
    QTest::newRow("three right") << 3 << -2;
    QTest::newRow("four right") << 4 << 4;
    QTest::newRow("ten right") << 10 << 40;
    QTest::newRow("nineteen right") << 19 << 94;
    QTest::newRow("all right") << 20 << 100;
}

// Twenty questions, the first rightAnswers answered right: each numbered, open until answered,
// and the last one ends the test.
void QuizRulesTest::finishesAtTheTwentiethAnswer()
{
    QFETCH(int, rightAnswers);
    QFETCH(int, finalPoints);

    const auto words = wordListModel(numberedPairs(40));
    Quiz quiz;
    // The second pass uses the same Quiz after a finished test, so begin() has to clear the
    // points, the question number and the answered mark that the first pass left behind.
    for (int test = 0; test < 2; ++test) {
        quiz.begin(*words);
        QCOMPARE(quiz.points(), 0);
        QCOMPARE(quiz.questionNumber(), 0);
        QVERIFY(!quiz.answerGiven());
        for (int question = 1; question <= Quiz::QuestionsPerTest; ++question) {
            const Quiz::Question asked = quiz.nextQuestion();
            QCOMPARE(quiz.questionNumber(), question);
            QCOMPARE(quiz.state().Question, question);
            QVERIFY(!quiz.answerGiven());
            // judge() closes the question: answerGiven() is false just before this call and true
            // just after it, and the next nextQuestion() opens it again.
            const Quiz::Verdict verdict =
                quiz.judge(pickedChoice(asked.choices, quiz.state().CorrectAnswer, question <= rightAnswers));
            QVERIFY(quiz.answerGiven());
            // Must be false for questions 1 to 19 as well, so a test that ends early fails here
            // too.
            QCOMPARE(verdict.finished, question == 20);
        }
        QCOMPARE(quiz.points(), finalPoints);
    }
}

void QuizRulesTest::answerIsJudgedAsAnswersCompare_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    // %1 is the number of the Spanish asked, %2 that of another one.
    QTest::newRow("the English of the pair") << u"word %1"_s << true;
    QTest::newRow("in capitals") << u"WORD %1"_s << true;
    QTest::newRow("blanks around") << u"  word %1\t"_s << true;
    QTest::newRow("blanks inside") << u"word  %1"_s << false;
    // Right by two rules at once: it is the other English text of the Spanish asked, and its
    // capital letter is ignored.
    QTest::newRow("another English of the same Spanish") << u"Term %1"_s << true;
    QTest::newRow("the English of another Spanish") << u"word %2"_s << false;
    QTest::newRow("a part of it") << u"word"_s << false;
    QTest::newRow("empty") << QString() << false;
}

// Each Spanish text of the list has two English texts, "word n" and "term n".
void QuizRulesTest::answerIsJudgedAsAnswersCompare()
{
    QFETCH(QString, answer);
    QFETCH(bool, right);

    Pairs pairs;
    for (int i = 1; i <= 30; ++i)
        pairs.append({u"term %1"_s.arg(i), u"palabra %1"_s.arg(i)});
    const auto words = wordListModel(numberedPairs(30, pairs));
    Quiz quiz;
    quiz.begin(*words);
    for (int question = 1; question <= Quiz::QuestionsPerTest; ++question) {
        // The pair is drawn at random, so the answer can only be built once the number in the
        // Spanish text is known.
        const int asked = pairNumber(quiz.nextQuestion().spanish);
        const QString given =
            QString(answer).replace(u"%1"_s, QString::number(asked)).replace(u"%2"_s, QString::number(asked % 30 + 1));
        const Quiz::Verdict verdict = quiz.judge(given);
        QVERIFY2(verdict.right == right, qPrintable(given));
        // Every answer of a row is judged alike, so the score grows evenly: after question 4 it is
        // 20 or -4.
        QCOMPARE(quiz.points(), question * (right ? 5 : -1));
        QCOMPARE(verdict.correctAnswer, quiz.state().CorrectAnswer);
        // Only the number is compared, since either "word n" or "term n" may be the correct answer
        // of the pair drawn.
        QCOMPARE(pairNumber(verdict.correctAnswer), asked);
    }
}

// Two conditions must hold for a score to enter: it is above zero, and it is above the tenth
// score. The tenth is read only once the first condition holds, which the last column records. An
// equal score stays out.
void QuizRulesTest::finalScoreAgainstTheTenthScore_data()
{
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<int>("wrongAnswers");
    QTest::addColumn<double>("tenthScore");
    QTest::addColumn<bool>("enters");
    QTest::addColumn<bool>("tenthRead");

    QTest::newRow("-20") << 0 << 20 << -30.0 << false << false;
    // Only six answers, 5 - 5 = 0, because twenty can never give zero: 6r - 20 = 0 has no whole r.
    // Zero is above the tenth score here and still does not enter.
    QTest::newRow("0, above the tenth") << 1 << 5 << -10.0 << false << false;
    QTest::newRow("-2, an empty table") << 3 << 17 << 0.0 << false << false;
    QTest::newRow("4, an empty table") << 4 << 16 << 0.0 << true << true;
    QTest::newRow("4, the tenth below zero") << 4 << 16 << -3.0 << true << true;
    QTest::newRow("34, the tenth 40") << 9 << 11 << 40.0 << false << true;
    QTest::newRow("40, the tenth 40") << 10 << 10 << 40.0 << false << true;
    QTest::newRow("46, the tenth 40") << 11 << 9 << 40.0 << true << true;
    // The tenth score is compared with its fraction: rounded up to 40 it would wrongly keep this
    // 40 out.
    QTest::newRow("40, the tenth 39.5") << 10 << 10 << 39.5 << true << true;
    QTest::newRow("40, the tenth 40.5") << 10 << 10 << 40.5 << false << true;
    QTest::newRow("100, the tenth 100") << 20 << 0 << 100.0 << false << true;
}

void QuizRulesTest::finalScoreAgainstTheTenthScore()
{
    QFETCH(int, rightAnswers);
    QFETCH(int, wrongAnswers);
    QFETCH(double, tenthScore);
    QFETCH(bool, enters);
    QFETCH(bool, tenthRead);

    const auto words = wordListModel(numberedPairs(40));
    Quiz quiz;
    quiz.begin(*words);
    for (int i = 0; i < rightAnswers + wrongAnswers; ++i)
        answerNext(quiz, i < rightAnswers);
    bool read = false;
    // The tenth score is handed over as a function, so the test can see whether checkScore() asked
    // for it at all.
    const bool entered = quiz.checkScore([&] {
        read = true;
        return tenthScore;
    });

    QCOMPARE(entered, enters);
    QCOMPARE(quiz.newHighScore(), enters);
    // The result, the accessor and the flag in the state have to agree.
    QCOMPARE(quiz.state().NewHighScoreFlag, enters);
    QCOMPARE(read, tenthRead);
    QCOMPARE(quiz.points(), 5 * rightAnswers - wrongAnswers);
    // Runs for the rows that did not enter too, so entryMade() must also be harmless when no high
    // score is waiting.
    quiz.entryMade();
    QVERIFY(!quiz.newHighScore());
}

void QuizRulesTest::workingArraysHoldThePairsNotAsked_data()
{
    QTest::addColumn<int>("pairs");

    QTest::newRow("thirty, the least a test takes") << 30;
    QTest::newRow("beyond the 5000 the arrays start with") << 6000;
}

// Each question takes its pair out of the working arrays, which keep every other pair whole, and
// offers no pair asked before; the next test starts again from the whole list.
void QuizRulesTest::workingArraysHoldThePairsNotAsked()
{
    QFETCH(int, pairs);

    const auto words = wordListModel(numberedPairs(pairs));
    Quiz quiz;
    for (int test = 0; test < 2; ++test) {
        quiz.begin(*words);
        // Z is the number of pairs still to ask: the whole list after begin(), one less after each
        // question. With 30 pairs, 10 are left after the twentieth.
        QCOMPARE(quiz.state().Z, pairs);
        QSet<QString> asked;
        QSet<QString> askedEnglish;
        for (int question = 1; question <= Quiz::QuestionsPerTest; ++question) {
            const Quiz::Question drawn = quiz.nextQuestion();
            QVERIFY2(!asked.contains(drawn.spanish), qPrintable(drawn.spanish));
            QCOMPARE(quiz.state().CorrectAnswer, englishFor(drawn.spanish));
            QVERIFY(drawn.choices.contains(quiz.state().CorrectAnswer));
            // The wrong choices may not repeat the English of an earlier question. The current
            // answer is among the choices as well, so it joins askedEnglish only after this loop.
            for (const QString& choice : drawn.choices)
                QVERIFY2(!askedEnglish.contains(choice), qPrintable(choice));
            asked.insert(drawn.spanish);
            askedEnglish.insert(quiz.state().CorrectAnswer);

            QCOMPARE(quiz.state().Z, pairs - question);
            QCOMPARE(quiz.state().WordArray.size(), quiz.state().Z);
            QCOMPARE(quiz.state().DescriptionArray.size(), quiz.state().Z);
            // NumberArray has to hold 0 to Z - 1 in order after every question, without a gap
            // where a pair was taken out.
            QList<qint32> inOrder(quiz.state().Z);
            std::iota(inOrder.begin(), inOrder.end(), 0);
            QCOMPARE(quiz.state().NumberArray, inOrder);
            // A set drops duplicates, so the count below also catches a pair that was lost while
            // another was doubled: the size of the arrays would still be right, but left would be
            // one short.
            QSet<QString> left;
            for (qsizetype i = 0; i < quiz.state().Z; ++i) {
                // The two arrays must stay in step: if a removal shifted only one of them, the
                // English would no longer match the Spanish at the same index.
                QCOMPARE(quiz.state().WordArray[i], englishFor(quiz.state().DescriptionArray[i]));
                left.insert(quiz.state().DescriptionArray[i]);
            }
            QCOMPARE(left.size() + asked.size(), pairs);
            QVERIFY(!left.intersects(asked));
            // Whether the answer is right plays no part here. It closes the question, and the
            // twentieth one ends the test before the second pass begins.
            quiz.judge(QString());
        }
    }
}

// The arrays keep the texts of the last test; a test on a list changed since then holds the list
// as it is now, also where a text changed and where another row took a row's place.
void QuizRulesTest::nextTestTakesTheListAsItIsNow()
{
    const auto words = wordListModel(numberedPairs(40));
    Quiz quiz;
    quiz.begin(*words);
    // Takes one pair out of the arrays and leaves the question unanswered, so the next begin() has
    // to replace arrays that are already shorter than the list.
    quiz.nextQuestion();
    // Four kinds of change: an English text, a Spanish text, a row removed and the order reversed.
    // Arrays refilled only when the row count differs, or only where one column differs, would not
    // pass.
    words->setCell(0, 0, u"changed"_s);
    words->setCell(5, 1, u"cambiado"_s);
    words->removeRowAt(10);
    words->sortBy(1, Qt::DescendingOrder, spanishOrder());

    quiz.begin(*words);
    // 40 rows less the one removed.
    QCOMPARE(quiz.state().Z, 39);
    // No question has been drawn since begin(), so the arrays still follow the list row by row.
    for (qint32 row = 0; row < quiz.state().Z; ++row) {
        QCOMPARE(quiz.state().WordArray[row], words->cell(row, 0));
        QCOMPARE(quiz.state().DescriptionArray[row], words->cell(row, 1));
    }
}

// A test runs from its first question's set-up until its twentieth answer, or until it is reset
// (the Quit button); a new quiz holds the start-of-program values.
void QuizRulesTest::runsFromTheFirstQuestionToTheLastAnswer()
{
    const auto words = wordListModel(numberedPairs(40));
    Quiz quiz;
    QVERIFY(!quiz.running());
    QCOMPARE(quiz.state().WordArray.size(), Module1::InitialArraySize);
    QCOMPARE(quiz.state().NumberArray.size(), Module1::InitialArraySize);

    quiz.begin(*words);
    QVERIFY(quiz.running());
    answerNext(quiz, true);
    // Stops the test after one answer, with nineteen questions still to come.
    quiz.reset();
    QVERIFY(!quiz.running());

    quiz.begin(*words);
    // Goes to question 19 only: the test must still be running after each of these, and the
    // twentieth answer is given separately below. All are wrong, so the end depends on the count
    // of answers and not on the score.
    for (int question = 1; question < Quiz::QuestionsPerTest; ++question) {
        answerNext(quiz, false);
        QVERIFY(quiz.running());
    }
    QVERIFY(answerNext(quiz, false).finished);
    QVERIFY(!quiz.running());
}
