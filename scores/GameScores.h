// The Scores window, which holds the high-score table.
#pragma once

#include "framework/Dialogs.h"
#include "framework/Window.h"

class Listbox;
class PushButton;

class GameScores final : public Window
{
    Q_OBJECT

public:
    GameScores();
    static GameScores& instance(Made made = Made::AsDesigned) { return implicitInstance<GameScores>(made); }

    // Rows 0 to 9 are the table, best first: column 0 the name, column 1 the score text.
    Listbox* HighScores;
    PushButton* ClearScores;

    // Writes rows 0 to 9 to the high-score file; tells the player when that fails.
    void saveScoresPlist();

protected:
    void Event_Open() override;

private:
    void HighScores_CellTextChange();
    void ClearScores_Action();
    void getScoresPlist();

    // A rename saves at every keystroke.
    FailureNotice saveFailure_;
};
