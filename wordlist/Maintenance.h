// The Maintenance window, which holds the word list and lets the player edit it.
#pragma once

#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Listbox.h"
#include "framework/Window.h"

class Maintenance final : public Window
{
    Q_OBJECT

public:
    Maintenance();
    static Maintenance& instance() { return implicitInstance<Maintenance>(); }

    // Writes the word list to its file; tells the player when that fails.
    void savePlist1();

    Listbox* Wordwell;
    Label* StaticText1;
    Label* NumRows;
    PushButton* DeleteRow;
    PushButton* AddRow;
    TextField* NewWord;
    TextField* NewDescription;
    PushButton* SortTable;
    Separator* Separator2;
    Label* StaticText2;
    Label* StaticText3;
    PushButton* LoadFile;
    PushButton* SaveFile;
    PushButton* ClearTable;
    Listbox* Wordwell1;
    PushButton* UseDefaultList;
    Label* StaticText4;
    Label* StaticText5;
    PushButton* CloseWindow;
    TextField* EditField1;

    qint32 NoRows = 0;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void getPlist1();
    void keepUnreadFile();
    void getNewFileData();
    void saveFileData();
    void showRowCount();

    void Wordwell_CellClick();
    void NewWord_TextChange();
    void AddRow_Action();
    void DeleteRow_Action();
    void SortTable_Action();
    void LoadFile_Action();
    void SaveFile_Action();
    void ClearTable_Action();
    void UseDefaultList_Action();
    void CloseWindow_Action();

    // A failed save is told once, not again by the second save of the same quit.
    FailureNotice saveFailure_;
    // While the word-list file could not be read and the list is unchanged since, the quit must
    // not replace the player's file with the empty list.
    bool unreadFileKept_ = false;
};
