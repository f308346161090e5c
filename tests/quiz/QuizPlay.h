// Playing tests through the main window's widgets, as a player would.
#pragma once

#include "tests/quiz/WordPairs.h"

#include <QString>
#include <QStringList>

#include <functional>

class Window1;

inline const QString WordListFile = QStringLiteral("lexorinomaintenance3.txt");
inline const QString ScoreFile = QStringLiteral("lexorinohighscores.txt");

// The choices of the drop-down, in order, whole: a row shows only the start of a very long one.
QStringList choicesOf(const Window1& window);
// Picks from the drop-down the English of the pair asked, or the first other choice.
void pickChoice(Window1& window, bool right);
// Picks a choice and presses "My Answer".
void answer(Window1& window, bool right);
// Moves on after an answer: the one-second timer after a right one, "Next" after a wrong one.
void moveOn(Window1& window);
// Starts a test and hands each of its twenty questions, by number, to a step that answers it;
// moves on after each answer but the last. Stops at the first failure.
void playQuestions(Window1& window, const std::function<void(int)>& answerQuestion);
// Starts a test and answers all twenty questions: the first rightAnswers right, the rest wrong.
void playTest(Window1& window, int rightAnswers);
