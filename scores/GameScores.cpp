// The Scores window, which holds the high-score table.
#include "scores/GameScores.h"

#include "framework/Dialogs.h"
#include "framework/Listbox.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreRows.h"

#include <algorithm>

using namespace Qt::StringLiterals;

GameScores::GameScores() : Window({.title = u"High Scores"_s, .width = 250, .height = 236})
{
    HighScores = add<Listbox>(u"HighScores"_s, Place{20, 20, 210, 158}, QList<int>{65, 35}, Style{});
    ClearScores = add<PushButton>(u"ClearScores"_s, Place{75, 196, 100, 20}, u"Clear Scores"_s, Style{.bold = true});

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

void GameScores::Event_Open()
{
    HighScores->setColumnAlignment(0, Qt::AlignHCenter);
    HighScores->setColumnAlignment(1, Qt::AlignHCenter);
    HighScores->setColumnType(0, Listbox::Editable);
    getScoresPlist();
}

void GameScores::getScoresPlist()
{
    const FolderItem file = highScoreFile();
    const ScoreFileRead read = readScoreFile(file);
    for (const ScoreEntry& entry : read.entries) {
        HighScores->AddRow(entry.name);
        HighScores->setCell(HighScores->LastIndex(), 1, entry.score);
    }
    // The file is written only when the table changes, so it stays as it is until the player
    // enters, renames or clears a score.
    if (!read.failure.isEmpty())
        MsgBoxLater(
            u"Your high scores could not be read from the file \"%1\": %2. The table starts empty, and the "
            u"file is left as it is until a score is entered, renamed or cleared."_s.arg(file.path(), read.failure),
            MsgBoxCode::StopIcon);
}

void GameScores::saveScoresPlist()
{
    const int rows = std::min(HighScores->ListCount(), int(ScoreTableSize));
    const FolderItem file = highScoreFile();
    const std::optional<QString> failure = writeScoreFile(file, scoreEntries(*HighScores, rows));
    if (saveFailure_.toTell(failure.has_value()))
        MsgBox(u"Your high scores could not be saved to the file \"%1\": %2"_s.arg(file.path(), *failure),
               MsgBoxCode::StopIcon);
}

// Every keystroke of a rename saves, so the name as finally typed is on file when the edit ends.
void GameScores::HighScores_CellTextChange()
{
    saveScoresPlist();
}

void GameScores::ClearScores_Action()
{
    if (MsgBox(u"Last chance - I'm going to clear the scores!"_s, MsgBoxCode::ConfirmLoss) != MsgBoxOK)
        return;
    for (int row = 0; row < int(ScoreTableSize); ++row) {
        HighScores->setCell(row, 0, QString());
        HighScores->setCell(row, 1, u"0"_s);
    }
    saveScoresPlist();
}
