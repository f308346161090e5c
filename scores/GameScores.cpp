// The Scores window, which holds the high-score table.
#include "scores/GameScores.h"

using namespace Qt::StringLiterals;

GameScores::GameScores() : Window({.title = u"High Scores"_s, .width = 250, .height = 236}) {}
