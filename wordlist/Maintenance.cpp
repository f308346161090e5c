// The Maintenance window, which holds the word list and lets the player edit it.
#include "wordlist/Maintenance.h"

#include "base/Module1.h"
#include "framework/Desktop.h"
#include "framework/Dialogs.h"
#include "framework/FileDialogs.h"
#include "framework/Text.h"
#include "wordlist/DefaultWordList.h"
#include "wordlist/WordListFile.h"

using namespace Qt::StringLiterals;

namespace {

const QString CountPattern = u"###,###,###"_s;

FolderItem wordListFile()
{
    return SpecialFolder::Preferences().Child(u"lexorinomaintenance3.txt"_s);
}

FolderItem documentsOnStartupVolume()
{
    return Volume(0).Child(u"Documents"_s);
}

std::vector<QString> defaultCells()
{
    std::vector<QString> cells;
    for (const WordPair& pair : defaultWordList()) {
        cells.push_back(pair.english);
        cells.push_back(pair.spanish);
    }
    return cells;
}

void writeList(const Listbox& list, TextOutputStream& stream)
{
    writeRowLines(stream, list.ListCount(),
                  [&list](int row, int column) -> const QString& { return list.model().cell(row, column); });
}

} // namespace

Maintenance::Maintenance()
    : Window({.title = u"Lexorino Maintenance"_s, .width = 586, .height = 445, .closeBox = false, .visible = false})
{
    const Style bold{.bold = true};
    const Style plain;
    const Style centred{.bold = true, .align = Qt::AlignHCenter};
    Wordwell = add<Listbox>(u"Wordwell"_s, Place{18, 36, 550, 169}, QList<int>{50, 50}, plain);
    StaticText1 = add<Label>(u"StaticText1"_s, Place{18, 226, 122, 20}, u"Number of rows:"_s,
                             Style{.bold = true, .align = Qt::AlignRight});
    NumRows = add<Label>(u"NumRows"_s, Place{149, 226, 65, 20}, u""_s, bold);
    DeleteRow = add<PushButton>(u"DeleteRow"_s, Place{208, 327, 157, 20}, u"Delete Selected Row"_s, bold);
    AddRow = add<PushButton>(u"AddRow"_s, Place{34, 327, 104, 20}, u"Add Row"_s, bold);
    NewWord = add<TextField>(u"NewWord"_s, Place{18, 288, 267, 22}, u""_s, plain);
    NewDescription = add<TextField>(u"NewDescription"_s, Place{287, 288, 281, 22}, u""_s, plain);
    SortTable = add<PushButton>(u"SortTable"_s, Place{448, 461, 104, 20}, u"Sort Table"_s, bold);
    Separator2 = add<Separator>(u"Separator2"_s, Place{18, 256, 550, 10});
    StaticText2 = add<Label>(u"StaticText2"_s, Place{21, 266, 264, 20}, u"Word or Phrase"_s, centred);
    StaticText3 = add<Label>(u"StaticText3"_s, Place{287, 266, 279, 20}, u"Spanish Translation"_s, centred);
    LoadFile = add<PushButton>(u"LoadFile"_s, Place{34, 405, 104, 20}, u"Load File"_s, bold);
    SaveFile = add<PushButton>(u"SaveFile"_s, Place{448, 405, 104, 20}, u"Save File"_s, bold);
    ClearTable = add<PushButton>(u"ClearTable"_s, Place{448, 226, 96, 20}, u"Clear Table"_s, bold);
    Wordwell1 = add<Listbox>(u"Wordwell1"_s, Place{12, 493, 562, 178}, QList<int>{20, 80}, plain);
    UseDefaultList = add<PushButton>(u"UseDefaultList"_s, Place{236, 226, 120, 20}, u"Use Default List"_s, bold);
    StaticText4 = add<Label>(u"StaticText4"_s, Place{15, 16, 270, 20}, u"Word or Phrase"_s, centred);
    StaticText5 = add<Label>(u"StaticText5"_s, Place{287, 16, 265, 20}, u"Spanish Translation"_s, centred);
    CloseWindow = add<PushButton>(u"CloseWindow"_s, Place{448, 327, 104, 20}, u"Close Window"_s, bold);
    EditField1 = add<TextField>(u"EditField1"_s, Place{135, 366, 317, 22},
                                u"Unusual characters (f/u/w copy/paste): ’ ¡ ! ¿ ? á é í ñ ó ü "_s,
                                Style{.align = Qt::AlignHCenter});

    Wordwell->setGridStyle(Qt::DotLine);
    Wordwell->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditField1->setReadOnly(true);
    Wordwell->setAccessibleName(u"Word list"_s);
    Wordwell1->setAccessibleName(u"Default word list"_s);
    labelControl(StaticText2, NewWord);
    labelControl(StaticText3, NewDescription);
    EditField1->setAccessibleName(u"Unusual characters to copy"_s);
    // Both lie below the window's visible area: the Tab key must not lead there.
    SortTable->setFocusPolicy(Qt::NoFocus);
    Wordwell1->setFocusPolicy(Qt::NoFocus);
    Wordwell1->AddRows(defaultCells());

    connect(Wordwell, &Listbox::cellClick, this, &Maintenance::Wordwell_CellClick);
    connect(NewWord, &TextField::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(AddRow, &PushButton::action, this, &Maintenance::AddRow_Action);
    connect(DeleteRow, &PushButton::action, this, &Maintenance::DeleteRow_Action);
    connect(SortTable, &PushButton::action, this, &Maintenance::SortTable_Action);
    connect(LoadFile, &PushButton::action, this, &Maintenance::LoadFile_Action);
    connect(SaveFile, &PushButton::action, this, &Maintenance::SaveFile_Action);
    connect(ClearTable, &PushButton::action, this, &Maintenance::ClearTable_Action);
    connect(UseDefaultList, &PushButton::action, this, &Maintenance::UseDefaultList_Action);
    connect(CloseWindow, &PushButton::action, this, &Maintenance::CloseWindow_Action);
}

void Maintenance::Event_Open()
{
    Wordwell->setColumnType(0, Listbox::Editable);
    Wordwell->setColumnType(1, Listbox::Editable);
    getPlist1();
    showRowCount();
    Wordwell->setColumnSortDirection(0, Listbox::Ascending);
}

void Maintenance::Event_Close()
{
    savePlist1();
}

void Maintenance::showRowCount()
{
    NoRows = Wordwell->ListCount();
    NumRows->setText(Format(NoRows, CountPattern));
}

void Maintenance::getPlist1()
{
    const FolderItem file = wordListFile();
    removeUnfinishedSaves(file);
    if (!file.Exists()) {
        UseDefaultList->Push();
        return;
    }
    // Read as an imported file is: a list edited by hand in Windows-1252 keeps its accents.
    const TextFileRead read = file.OpenAsTextFile(TextEncoding::Guess);
    if (read.stream) {
        Wordwell->AddRows(readRowLines(*read.stream));
        return;
    }
    keepUnreadFile();
    MsgBoxLater(u"Your word list could not be read from the file \"%1\": %2. The list starts empty, and the file "
                u"is left as it is unless you change the list, which then replaces it when you quit."_s.arg(
                    file.path(), read.failure),
                MsgBoxCode::StopIcon);
}

void Maintenance::keepUnreadFile()
{
    unreadFileKept_ = true;
    const ListModel& model = Wordwell->model();
    const auto changed = [this] { unreadFileKept_ = false; };
    connect(&model, &ListModel::rowsInserted, this, changed);
    connect(&model, &ListModel::rowsRemoved, this, changed);
    connect(&model, &ListModel::dataChanged, this, changed);
    connect(&model, &ListModel::layoutChanged, this, changed);
    connect(&model, &ListModel::modelReset, this, changed);
}

void Maintenance::savePlist1()
{
    if (unreadFileKept_)
        return;
    const FolderItem file = wordListFile();
    const auto stream = file.CreateTextFile();
    writeList(*Wordwell, *stream);
    const std::optional<QString> failure = stream->Close();
    if (saveFailure_.toTell(failure.has_value()))
        MsgBox(u"Your word list could not be saved to the file \"%1\": %2"_s.arg(file.path(), *failure),
               MsgBoxCode::StopIcon);
}

void Maintenance::getNewFileData()
{
    const OpenDialog dialog{.InitialDirectory = documentsOnStartupVolume(), .Title = u"Select a Text file"_s};
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return;
    ImportedRows imported = readImportedRows(*chosen);
    // A file that gives nothing to practise must not cost the player the list they have.
    if (!imported.refusal.isEmpty()) {
        MsgBox(u"The file \"%1\" could not be loaded: %2. Your word list is unchanged."_s.arg(chosen->path(),
                                                                                              imported.refusal),
               MsgBoxCode::StopIcon);
        return;
    }
    Wordwell->DeleteAllRows();
    Wordwell->AddRows(std::move(imported.cells));
}

void Maintenance::saveFileData()
{
    const SaveAsDialog dialog{.InitialDirectory = documentsOnStartupVolume(), .Title = QString()};
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return;
    const auto stream = chosen->CreateTextFile();
    writeList(*Wordwell, *stream);
    if (const std::optional<QString> failure = stream->Close())
        MsgBox(u"The word list could not be saved to the file \"%1\": %2"_s.arg(chosen->path(), *failure),
               MsgBoxCode::StopIcon);
}

void Maintenance::Wordwell_CellClick()
{
    AddRow->setDefault(false);
    DeleteRow->setDefault(true);
}

void Maintenance::NewWord_TextChange()
{
    DeleteRow->setDefault(false);
    AddRow->setDefault(true);
}

void Maintenance::AddRow_Action()
{
    if (!NewWord->text().isEmpty()) {
        Wordwell->AddRow(NewWord->text());
        Wordwell->setCell(Wordwell->LastIndex(), 1, NewDescription->text());
        showRowCount();
        NewWord->clear();
        NewDescription->clear();
        NewWord->setFocus();
        SortTable->Push();
    }
    AddRow->setDefault(false);
}

void Maintenance::DeleteRow_Action()
{
    if (Wordwell->ListIndex() >= 0) {
        Wordwell->RemoveRow(Wordwell->ListIndex());
        showRowCount();
    }
    DeleteRow->setDefault(false);
}

void Maintenance::SortTable_Action()
{
    Wordwell->setSortedColumn(Keyboard::AsyncKeyDown(Keyboard::Shift) ? 1 : 0);
    Wordwell->Sort();
}

void Maintenance::LoadFile_Action()
{
    getNewFileData();
    SortTable->Push();
    showRowCount();
}

void Maintenance::SaveFile_Action()
{
    saveFileData();
}

void Maintenance::ClearTable_Action()
{
    if (MsgBox(u"Last chance - I'm going to clear the table!"_s, MsgBoxCode::ConfirmLoss, u""_s) != MsgBoxOK)
        return;
    Wordwell->DeleteAllRows();
    NumRows->setText(u"0"_s);
}

void Maintenance::UseDefaultList_Action()
{
    Wordwell->DeleteAllRows();
    std::vector<QString> cells;
    cells.reserve(size_t(Wordwell1->ListCount()) * 2);
    for (int row = 0; row < Wordwell1->ListCount(); ++row) {
        Module1::WordName = Wordwell1->Cell(row, 0);
        Module1::Description = Wordwell1->Cell(row, 1);
        cells.push_back(Module1::WordName);
        cells.push_back(Module1::Description);
    }
    Wordwell->AddRows(std::move(cells));
    NumRows->setText(Str(Wordwell->ListCount()));
}

void Maintenance::CloseWindow_Action()
{
    Hide();
}
