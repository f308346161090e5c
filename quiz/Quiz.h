// The rules of a test, without a widget: the pairs not asked yet, each question and its choices,
// the judging and the score. The quiz owns the game's Module1 values, and only it writes those of a test.
#pragma once

#include "quiz/Module1.h"
#include "base/WordPair.h"
#include "progress/TestRecord.h"
#include "quiz/RightAnswers.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Quiz final
{
public:
    static constexpr qint32 MinimumPairs = 30;
    static constexpr qint32 QuestionsPerTest = 20;

    // The Spanish text asked, and the English choices in the order they are offered.
    struct Question
    {
        QString spanish;
        QList<QString> choices;
    };

    struct Verdict
    {
        bool right = false;
        // The answer was the last of the test.
        bool finished = false;
        // The English of the pair asked, shown after a wrong answer.
        QString correctAnswer;
    };

    // The values by their names in the game's rules.
    const Module1& state() const { return module1_; }
    // Keeps the name last entered for a high score, which the next entry offers again.
    void rememberName(const QString& name) { module1_.Name = name; }

    qint32 points() const;
    // 1 to 20 while a test runs; 0 before its first question.
    qint32 questionNumber() const;
    bool answerGiven() const;
    bool newHighScore() const;
    // From the set-up of a test's first question until its last answer or a reset: the time the
    // player must not see the word list, and a question is on show.
    bool running() const { return running_; }
    // The Spanish of the question last drawn.
    const QString& askedSpanish() const { return askedSpanish_; }
    // The test asks the words last missed first, and its score enters no table.
    bool repeating() const { return repeating_; }

    // No points, no question, nothing answered: the idle state and the start of a test. A finished
    // test leaves its last answer given; the next test's first question must take one.
    void reset();
    // Lets go of the texts of a word list the player replaced, which the working arrays would
    // otherwise keep alive until the next test; the arrays keep their size. Nothing while a test
    // runs, whose list stays as it is.
    void releaseTexts();
    // Starts a test on the pairs of a word list (column 0 the English, column 1 the Spanish): at
    // least MinimumPairs, unchanged until the test ends. A Repeat Mistakes test asks its pairs
    // first, in a random order, each found by its texts when its turn comes and skipped when the
    // list no longer holds it; then random pairs, up to a full test.
    void begin(const ListModel& words, QList<WordPair> repeatedPairs = {});
    // Puts the next question: a pair not asked yet in this test, and choices that hold one right
    // answer and no English twice.
    Question nextQuestion();
    // Judges an answer to the question on show, as typed or picked, and scores it.
    Verdict judge(const QString& answer);
    // The test whose last answer was judged, as the record keeps it.
    TestRecord finishedTest(const QDateTime& ended) const;
    // Whether the final score enters the high-score table: above 0 and above the tenth score, and
    // not that of a Repeat Mistakes test. The tenth score is asked for only when it may enter.
    bool checkScore(const std::function<double()>& tenthScore);
    // The score has been entered into the table.
    void entryMade();

private:
    // The place in the working arrays of the next repeated pair the list still holds.
    std::optional<qint32> nextRepeatedPair();
    void removePair(qint32 index);

    // Built when a test begins; judges every answer of the test.
    RightAnswers rightAnswers_;
    QString askedSpanish_;
    Module1 module1_;
    bool running_ = false;
    bool repeating_ = false;
    QList<WordPair> repeatedPairs_;
    QList<AskedQuestion> answered_;
};
