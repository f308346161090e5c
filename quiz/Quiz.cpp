// The rules of a test, without a widget: the pairs not asked yet, each question and its choices,
// the judging and the score. The quiz owns the game's Module1 values, and only it writes those of a test.
#include "quiz/Quiz.h"

#include "framework/core/ListModel.h"
#include "framework/core/Random.h"
#include "quiz/ChoiceDraw.h"

#include <algorithm>

namespace {

constexpr qint32 RightPoints = 5;
constexpr qint32 WrongPoints = -1;

// A test after a test on the same list finds nearly every text already in its place (the same
// characters at the same address), where copying it over itself would still count its references up
// and down: two locked writes to memory that a million-pair list does not hold in the cache.
void copyText(QString& to, const QString& text)
{
    if (to.constData() != text.constData() || to.size() != text.size())
        to = text;
}

} // namespace

qint32 Quiz::points() const
{
    return module1_.Points;
}

qint32 Quiz::questionNumber() const
{
    return module1_.Question;
}

bool Quiz::answerGiven() const
{
    return module1_.AnswerGivenFlag;
}

bool Quiz::newHighScore() const
{
    return module1_.NewHighScoreFlag;
}

void Quiz::reset()
{
    running_ = false;
    repeating_ = false;
    repeatedPairs_.clear();
    answered_.clear();
    module1_.Points = 0;
    module1_.Question = 0;
    module1_.AnswerGivenFlag = false;
}

void Quiz::releaseTexts()
{
    if (running_)
        return;
    std::fill(module1_.WordArray.begin(), module1_.WordArray.end(), QString());
    std::fill(module1_.DescriptionArray.begin(), module1_.DescriptionArray.end(), QString());
}

// The arrays take the whole list, also beyond the 5000 pairs they start with. The index of right
// answers reads the list in the same pass.
void Quiz::begin(const ListModel& words, QList<WordPair> repeatedPairs)
{
    Q_ASSERT(words.rowCount() >= MinimumPairs);
    reset();
    running_ = true;
    repeating_ = !repeatedPairs.isEmpty();
    repeatedPairs_ = std::move(repeatedPairs);
    std::shuffle(repeatedPairs_.begin(), repeatedPairs_.end(), randomSource());
    module1_.Z = words.rowCount();
    const qsizetype count = module1_.Z;
    module1_.WordArray.resize(count);
    module1_.DescriptionArray.resize(count);
    module1_.NumberArray.resize(count);
    QString* english = module1_.WordArray.data();
    QString* spanish = module1_.DescriptionArray.data();
    qint32* numbers = module1_.NumberArray.data();
    rightAnswers_.build(words, [=](qint32 row, const QString& rowEnglish, const QString& rowSpanish) {
        copyText(english[row], rowEnglish);
        copyText(spanish[row], rowSpanish);
        numbers[row] = row;
    });
}

Quiz::Question Quiz::nextQuestion()
{
    Q_ASSERT(module1_.Question < QuestionsPerTest && module1_.Z >= 1);
    module1_.Question += 1;
    module1_.AnswerGivenFlag = false;
    QuestionDraw draw = drawQuestion(module1_.NumberArray, module1_.WordArray, module1_.DescriptionArray, module1_.Z,
                                     rightAnswers_, nextRepeatedPair());
    askedSpanish_ = module1_.DescriptionArray[draw.asked];
    module1_.CorrectAnswer = module1_.WordArray[draw.asked];
    shuffleTexts(draw.choices);
    removePair(draw.asked);
    return {askedSpanish_, std::move(draw.choices)};
}

// Asked pairs leave the arrays and others take their places, so a pair is looked for at its turn.
std::optional<qint32> Quiz::nextRepeatedPair()
{
    while (!repeatedPairs_.isEmpty()) {
        const WordPair pair = repeatedPairs_.takeFirst();
        for (qint32 i = 0; i < module1_.Z; ++i) {
            if (module1_.WordArray[i] == pair.english && module1_.DescriptionArray[i] == pair.spanish)
                return i;
        }
    }
    return std::nullopt;
}

// The pair's place goes to the last pair, so nothing is moved: the arrays' order is never used,
// since every draw is uniform. NumberArray keeps 0 to Z - 1 in order.
void Quiz::removePair(qint32 index)
{
    const qint32 last = module1_.Z - 1;
    module1_.WordArray[index].swap(module1_.WordArray[last]);
    module1_.DescriptionArray[index].swap(module1_.DescriptionArray[last]);
    module1_.WordArray.removeLast();
    module1_.DescriptionArray.removeLast();
    module1_.NumberArray.removeLast();
    module1_.Z -= 1;
}

Quiz::Verdict Quiz::judge(const QString& answer)
{
    Q_ASSERT(module1_.Question >= 1);
    module1_.AnswerGivenFlag = true;
    const bool right = rightAnswers_.isRight(AnswerText(askedSpanish_), AnswerText(answer));
    module1_.Points += right ? RightPoints : WrongPoints;
    answered_.append({askedSpanish_, module1_.CorrectAnswer, answer, right});
    const bool finished = module1_.Question >= QuestionsPerTest;
    if (finished)
        running_ = false;
    return {right, finished, module1_.CorrectAnswer};
}

TestRecord Quiz::finishedTest(const QDateTime& ended) const
{
    return {ended, module1_.Points, repeating_, answered_};
}

// The player chose a Repeat Mistakes test's words just after seeing them.
bool Quiz::checkScore(const std::function<double()>& tenthScore)
{
    module1_.NewHighScoreFlag = !repeating_ && module1_.Points > 0 && tenthScore() < module1_.Points;
    return module1_.NewHighScoreFlag;
}

// The answer flag stays: clearing it here would let the last answer, or one of a test started
// meanwhile, be given twice. The next question or test clears it.
void Quiz::entryMade()
{
    module1_.NewHighScoreFlag = false;
}
