// The random draw of one question: which pairs are offered, without copying the word list.
#include "quiz/ChoiceDraw.h"

#include "framework/core/Random.h"
#include "quiz/RightAnswers.h"

#include <algorithm>

namespace {

// In a list whose pairs mostly may not stand beside the question (most share its English, say),
// looking for nine would read the whole list for every question: past this many draws, a
// question with two choices is shown as it is.
constexpr qint32 DrawsForAFullChoice = 1000;

bool alreadyOffered(const QList<AnswerText>& offered, const AnswerText& english)
{
    return std::any_of(offered.cbegin(), offered.cend(),
                       [&english](const AnswerText& choice) { return sameAnswer(choice, english); });
}

} // namespace

PositionDraw::PositionDraw(QList<qint32>& numbers, qint32 count) : slots_(numbers.data()), count_(count)
{
    Q_ASSERT(count >= 1 && numbers.size() >= count);
    swappedWith_.reserve(ChoiceCount);
}

PositionDraw::~PositionDraw()
{
    for (qint32 i = drawn() - 1; i >= 0; --i)
        std::swap(slots_[i], slots_[swappedWith_[i]]);
}

qint32 PositionDraw::next()
{
    Q_ASSERT(!atEnd());
    std::uniform_int_distribution<qint32> pick(drawn(), count_ - 1);
    return drawFromSlot(pick(randomSource()));
}

// Before the first draw every position is in its own slot.
qint32 PositionDraw::take(qint32 position)
{
    Q_ASSERT(drawn() == 0 && position >= 0 && position < count_);
    return drawFromSlot(position);
}

qint32 PositionDraw::drawFromSlot(qint32 slot)
{
    const qint32 i = drawn();
    swappedWith_.append(slot);
    std::swap(slots_[i], slots_[slot]);
    return slots_[i];
}

QuestionDraw drawQuestion(QList<qint32>& numbers, const QList<QString>& english, const QList<QString>& spanish,
                          qint32 count, const RightAnswers& rightAnswers, std::optional<qint32> asked)
{
    PositionDraw draw(numbers, count);
    const qint32 pair = asked ? draw.take(*asked) : draw.next();
    QuestionDraw question{pair, {english[pair]}};
    const AnswerText askedSpanish(spanish[pair]);
    QList<AnswerText> offered{AnswerText(english[pair])};
    while (offered.size() < ChoiceCount && !draw.atEnd()) {
        if (draw.drawn() >= DrawsForAFullChoice && offered.size() >= 2)
            break;
        const QString& candidate = english[draw.next()];
        const AnswerText candidateAnswer(candidate);
        if (!alreadyOffered(offered, candidateAnswer) && !rightAnswers.isRight(askedSpanish, candidateAnswer)) {
            question.choices.append(candidate);
            offered.append(candidateAnswer);
        }
    }
    return question;
}

void shuffleTexts(QList<QString>& texts)
{
    std::shuffle(texts.begin(), texts.end(), randomSource());
}
