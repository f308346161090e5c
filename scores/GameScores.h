// The Scores window, which holds the high-score table.
#pragma once

#include "framework/Window.h"

class GameScores final : public Window
{
    Q_OBJECT

public:
    GameScores();
    static GameScores& instance() { return implicitInstance<GameScores>(); }
};
