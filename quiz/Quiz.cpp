// The rules of a test, without a widget: the pairs not asked yet, each question and its choices,
// the judging and the score. The state lives in Module1, and only this class writes it.
#include "quiz/Quiz.h"

#include "base/Module1.h"
#include "framework/ListModel.h"
#include "quiz/ChoiceDraw.h"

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
    return Module1::Points;
}

qint32 Quiz::questionNumber() const
{
    return Module1::Question;
}

bool Quiz::answerGiven() const
{
    return Module1::AnswerGivenFlag;
}

bool Quiz::newHighScore() const
{
    return Module1::NewHighScoreFlag;
}

void Quiz::reset()
{
    Module1::Points = 0;
    Module1::Question = 0;
    Module1::AnswerGivenFlag = false;
}

// The arrays take the whole list, also beyond the 5000 pairs they start with. The index of right
// answers reads the list in the same pass.
void Quiz::begin(const ListModel& words)
{
    Q_ASSERT(words.rowCount() >= MinimumPairs);
    reset();
    Module1::Z = words.rowCount();
    const qsizetype count = Module1::Z;
    Module1::WordArray.resize(count);
    Module1::DescriptionArray.resize(count);
    Module1::NumberArray.resize(count);
    QString* english = Module1::WordArray.data();
    QString* spanish = Module1::DescriptionArray.data();
    qint32* numbers = Module1::NumberArray.data();
    rightAnswers_.build(words, [=](qint32 row, const QString& rowEnglish, const QString& rowSpanish) {
        copyText(english[row], rowEnglish);
        copyText(spanish[row], rowSpanish);
        numbers[row] = row;
    });
}

Quiz::Question Quiz::nextQuestion()
{
    Q_ASSERT(Module1::Question < QuestionsPerTest && Module1::Z >= 1);
    Module1::Question += 1;
    Module1::AnswerGivenFlag = false;
    QuestionDraw draw =
        drawQuestion(Module1::NumberArray, Module1::WordArray, Module1::DescriptionArray, Module1::Z, rightAnswers_);
    askedSpanish_ = Module1::DescriptionArray[draw.asked];
    Module1::CorrectAnswer = Module1::WordArray[draw.asked];
    shuffleTexts(draw.choices);
    removePair(draw.asked);
    return {askedSpanish_, std::move(draw.choices)};
}

// The pair's place goes to the last pair, so nothing is moved: the arrays' order is never used,
// since every draw is uniform. NumberArray keeps 0 to Z - 1 in order.
void Quiz::removePair(qint32 index)
{
    const qint32 last = Module1::Z - 1;
    Module1::WordArray[index].swap(Module1::WordArray[last]);
    Module1::DescriptionArray[index].swap(Module1::DescriptionArray[last]);
    Module1::WordArray.removeLast();
    Module1::DescriptionArray.removeLast();
    Module1::NumberArray.removeLast();
    Module1::Z -= 1;
}

Quiz::Verdict Quiz::judge(const QString& answer)
{
    Q_ASSERT(Module1::Question >= 1);
    Module1::AnswerGivenFlag = true;
    const bool right = rightAnswers_.isRight(AnswerText(askedSpanish_), AnswerText(answer));
    Module1::Points += right ? RightPoints : WrongPoints;
    return {right, Module1::Question >= QuestionsPerTest, Module1::CorrectAnswer};
}

bool Quiz::checkScore(const std::function<double()>& tenthScore)
{
    Module1::NewHighScoreFlag = Module1::Points > 0 && tenthScore() < Module1::Points;
    return Module1::NewHighScoreFlag;
}

// The answer flag stays: clearing it here would let the last answer, or one of a test started
// meanwhile, be given twice. The next question or test clears it.
void Quiz::entryMade()
{
    Module1::NewHighScoreFlag = false;
}
