// The Scores window, which shows the high-score table.
#include "scores/GameScores.h"

#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "scores/HighScoreTable.h"

using namespace Qt::StringLiterals;

GameScores::GameScores(HighScoreTable& table)
    : Window({.title = u"High Scores"_s, .width = 250, .height = 236}), table_(table)
{
    HighScores = add<Listbox>(u"HighScores"_s, Place{20, 20, 210, 158}, QList<int>{65, 35}, Style{});
    ClearScores = add<PushButton>(u"ClearScores"_s, Place{75, 196, 100, 20}, u"Clear Scores"_s, Style{.bold = true});

    HighScores->showModel(table_.rows());
    HighScores->setHeadings({u"Name"_s, u"Score"_s});
    HighScores->setAccessibleName(u"High scores"_s);
    // Without scroll bars all ten places must be in sight.
    HighScores->fitRows(int(ScoreTableSize));
    HighScores->setGridStyle(Qt::SolidLine);
    HighScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HighScores->setDragEnabled(false);
    connect(HighScores, &Listbox::cellTextChange, this, &GameScores::HighScores_CellTextChange);
    connect(ClearScores, &PushButton::action, this, &GameScores::ClearScores_Action);
}

// The table was read at start-up; a window made after a closed one reads the file again.
void GameScores::Event_Open()
{
    HighScores->setColumnAlignment(0, Qt::AlignHCenter);
    HighScores->setColumnAlignment(1, Qt::AlignHCenter);
    HighScores->setColumnType(0, Listbox::Editable);
    table_.prepareForWindow();
}

void GameScores::Event_Close()
{
    table_.readAgainForNextWindow();
}

// Every keystroke of a rename saves, so the name as finally typed is on file when the edit ends.
void GameScores::HighScores_CellTextChange()
{
    table_.save();
}

void GameScores::ClearScores_Action()
{
    if (MsgBox(u"Last chance - I'm going to clear the scores!"_s, MsgBoxCode::ConfirmLoss) != MsgBoxOK)
        return;
    table_.clear();
}
