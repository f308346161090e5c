// The Maintenance window, which shows the word list and lets the player edit it.
#pragma once

#include "framework/widgets/Controls.h"
#include "framework/widgets/Listbox.h"
#include "framework/widgets/Window.h"

class SpanishVoice;
class WordList;

class Maintenance final : public Window
{
    Q_OBJECT

public:
    // Shows and edits words; voice speaks its Spanish.
    Maintenance(WordList& words, SpanishVoice& voice);
    static Maintenance& instance() { return implicitInstance<Maintenance>(); }

    // Writes the word list to its file.
    void savePlist1();

    // Shows the word list.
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
    // Shows the default word list; it lies below the window's visible area.
    Listbox* Wordwell1;
    PushButton* UseDefaultList;
    Label* StaticText4;
    Label* StaticText5;
    PushButton* CloseWindow;
    TextField* EditField1;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    // Replaces the list with a file's rows; what to tell the player once the list is sorted.
    QString getNewFileData();
    void saveFileData();
    void showRowCount();

    void Wordwell_CellClick();
    void Wordwell_CellTooLongToEdit(int row, int column);
    void NewWord_TextChange();
    void AddRow_Action();
    void DeleteRow_Action();
    void SortTable_Action();
    void LoadFile_Action();
    void SaveFile_Action();
    void ClearTable_Action();
    void UseDefaultList_Action();
    void CloseWindow_Action();
    bool _SoundSpeakSpanish_Action();

    WordList& words_;
    SpanishVoice& voice_;
};
