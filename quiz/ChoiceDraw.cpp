// The random draw of one question: which pairs are offered, without copying the word list.
#include "quiz/ChoiceDraw.h"

#include "framework/Random.h"

#include <algorithm>

// A Fisher-Yates shuffle stopped after ten steps, then undone, so a question costs the same on
// a list of thirty pairs as on a million.
std::array<qint32, ChoiceCount> drawPositions(QList<qint32>& numbers, qint32 count)
{
    Q_ASSERT(count >= ChoiceCount && numbers.size() >= count);
    qint32* slots = numbers.data();
    std::array<qint32, ChoiceCount> swappedWith{};
    std::array<qint32, ChoiceCount> drawn{};
    for (qint32 i = 0; i < ChoiceCount; ++i) {
        std::uniform_int_distribution<qint32> pick(i, count - 1);
        swappedWith[size_t(i)] = pick(randomSource());
        std::swap(slots[i], slots[swappedWith[size_t(i)]]);
        drawn[size_t(i)] = slots[i];
    }
    for (qint32 i = ChoiceCount - 1; i >= 0; --i)
        std::swap(slots[i], slots[swappedWith[size_t(i)]]);
    return drawn;
}

void shuffleTexts(QList<QString>& texts)
{
    std::shuffle(texts.begin(), texts.end(), randomSource());
}
