// The new-entry window: takes the name for a new high score and ranks it into the table.
#pragma once

#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

#include <functional>

class GameScores;
class HighScoreTable;

class Congratulations final : public Window
{
    Q_OBJECT

public:
    // Enters scores into table and shows each entry in the Scores window that scoresWindow gives,
    // made if need be. The name field starts with lastName, and each name entered is handed to
    // nameEntered, which keeps it for the next window.
    Congratulations(HighScoreTable& table, QString lastName, std::function<void(const QString&)> nameEntered,
                    std::function<GameScores&()> scoresWindow);
    static Congratulations& instance() { return implicitInstance<Congratulations>(); }

    // Shows the window for a test's final score, which Enter enters. A window still open from an
    // earlier test takes the new score.
    void offer(qint32 score);
    // When the system ends the program, nobody may be there to press Enter: a score on offer is
    // entered with the name as typed so far rather than lost.
    void enterBeforeSystemEnd();

    Label* StaticText1;
    Label* StaticText2;
    TextField* NameField;
    PushButton* Enter;

Q_SIGNALS:
    // The entry is in the table and saved; the main window hides its "Test Over!" label.
    void entryMade();

protected:
    void Event_Open() override;

private:
    void NameField_TextChange();
    void Enter_Action();

    // The final score of the test the window was last offered for; a test started meanwhile does
    // not change what enters the table.
    qint32 score_ = 0;
    HighScoreTable& table_;
    QString lastName_;
    std::function<void(const QString&)> nameEntered_;
    std::function<GameScores&()> scoresWindow_;
};
