// The random draw of one question: which pairs are offered, without copying the word list.
#pragma once

#include <QList>

#include <array>

inline constexpr int ChoiceCount = 10;

// Ten different positions below count, each order equally likely: the first ten of a uniform
// shuffle of 0 to count - 1. numbers must hold 0 to count - 1 in order and is left so; count is
// at least ten.
std::array<qint32, ChoiceCount> drawPositions(QList<qint32>& numbers, qint32 count);

// Shuffles the texts into a uniformly random order.
void shuffleTexts(QList<QString>& texts);
