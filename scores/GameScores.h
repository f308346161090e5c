// The Scores window, which shows the high-score table.
#pragma once

#include "framework/widgets/Window.h"

class HighScoreTable;
class Listbox;
class PushButton;

class GameScores final : public Window
{
    Q_OBJECT

public:
    explicit GameScores(HighScoreTable& table);
    static GameScores& instance() { return implicitInstance<GameScores>(); }

    // Shows the high-score table: rows 0 to 9, best first, column 0 the name, column 1 the score.
    Listbox* HighScores;
    PushButton* ClearScores;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void HighScores_CellTextChange();
    void ClearScores_Action();

    HighScoreTable& table_;
};
