// The Maintenance window, which shows the word list and lets the player edit it.
#include "wordlist/Maintenance.h"

#include "base/SpanishVoice.h"
#include "framework/core/Text.h"
#include "framework/widgets/Desktop.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/FileDialogs.h"
#include "import/ImportFile.h"
#include "import/ImportReport.h"
#include "wordlist/WordList.h"

using namespace Qt::StringLiterals;

namespace {

// Groups the digits by thousands, for the row count and for the cell lengths in messages.
const QString CountPattern = u"###,###,###"_s;

// Where both the open and the save dialog start.
FolderItem documentsOnStartupVolume()
{
    return Volume(0).Child(u"Documents"_s);
}

// A tab-delimited file saved by Save File loads as it was; one that reads Spanish first is
// swapped only when the player asks for it.
bool playerSwapsColumns(const QString& path)
{
    MessageDialog question;
    question.Message = u"The file \"%1\" seems to hold the Spanish in its first column and the English in its "
                       u"second. Swap the columns, so that the English comes first? Keep the file as it is if its "
                       u"first column is English."_s.arg(path);
    question.IconCode = MessageDialog::Question;
    question.ActionButton = {u"Keep as It Is"_s, true};
    question.AlternateActionButton = {u"Swap Columns"_s, true};
    // Only the Swap Columns button gives true; any other result leaves the columns as the file has
    // them.
    return question.ShowModal() == MessageDialog::Pressed::Alternate;
}

// The default word list as rows, for a list box to show.
ListModel* defaultListModel(QObject* parent, WordList& words)
{
    // The model belongs to parent, which deletes it with its other children. Its two columns must
    // match the cells that rowCells gives, English then Spanish.
    auto* model = new ListModel(parent, 2);
    model->appendRows(rowCells(words.defaultPairs()));
    return model;
}

} // namespace

// Keeps references to words and voice, so both must outlive the window. The window starts hidden
// and has no close box; the Close Window button hides it.
Maintenance::Maintenance(WordList& words, SpanishVoice& voice)
    : Window({.title = u"Lexorino Maintenance"_s, .width = 586, .height = 445, .closeBox = false, .visible = false}),
      words_(words), voice_(voice)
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
    // At 461 in a window 445 high, the button is out of sight, but it is still needed:
    // AddRow_Action and LoadFile_Action push it to sort the list.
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

    // The list box shows the word list's own model, not a copy. Rows added, removed or sorted
    // through words_ therefore appear without a call here, and only the count in NumRows has to be
    // refreshed by hand.
    Wordwell->showModel(words_.rows());
    Wordwell1->showModel(*defaultListModel(Wordwell1, words_));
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

    connect(Wordwell, &Listbox::cellClick, this, &Maintenance::Wordwell_CellClick);
    connect(Wordwell, &Listbox::cellTooLongToEdit, this, &Maintenance::Wordwell_CellTooLongToEdit);
    connect(NewWord, &TextField::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(AddRow, &PushButton::action, this, &Maintenance::AddRow_Action);
    connect(DeleteRow, &PushButton::action, this, &Maintenance::DeleteRow_Action);
    connect(SortTable, &PushButton::action, this, &Maintenance::SortTable_Action);
    connect(LoadFile, &PushButton::action, this, &Maintenance::LoadFile_Action);
    connect(SaveFile, &PushButton::action, this, &Maintenance::SaveFile_Action);
    connect(ClearTable, &PushButton::action, this, &Maintenance::ClearTable_Action);
    connect(UseDefaultList, &PushButton::action, this, &Maintenance::UseDefaultList_Action);
    connect(CloseWindow, &PushButton::action, this, &Maintenance::CloseWindow_Action);

    // The handler's result tells whether there was something to speak.
    addMenuHandler(u"SoundSpeakSpanish"_s, [this] { return _SoundSpeakSpanish_Action(); });
}

// The word list was read at start-up.
void Maintenance::Event_Open()
{
    Wordwell->setColumnType(0, Listbox::Editable);
    Wordwell->setColumnType(1, Listbox::Editable);
    showRowCount();
}

// Saves as the window closes. CloseWindow_Action only hides the window and does not save.
void Maintenance::Event_Close()
{
    savePlist1();
}

// Gets no result to check: WordList::save reports a failure through its saveFailed signal.
void Maintenance::savePlist1()
{
    words_.save();
}

// Deliberately grouped (1,840), unlike the counts that Use Default List and Clear Table show.
void Maintenance::showRowCount()
{
    NumRows->setText(Format(words_.count(), CountPattern));
}

// Gives an empty text when the player cancels or the file is refused, and in both cases returns
// before words_ is touched. Otherwise the rows are swapped if asked for, reported on and then put
// in place of the old list.
QString Maintenance::getNewFileData()
{
    const OpenDialog dialog{.InitialDirectory = documentsOnStartupVolume(), .Title = u"Select a Text file"_s};
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return {};
    ImportedRows imported = readImportedRows(*chosen);
    // A file that gives nothing to practise must not cost the player the list they have.
    if (!imported.refusal.isEmpty()) {
        MsgBox(u"The file \"%1\" could not be loaded: %2. Your word list is unchanged."_s.arg(chosen->path(),
                                                                                              imported.refusal),
               MsgBoxCode::StopIcon);
        return {};
    }
    // The tests run from left to right, so the question appears only for a file of row lines that
    // seems to have Spanish first.
    if (imported.form == FileForm::RowLines && imported.spanishFirst && playerSwapsColumns(chosen->path()))
        swapColumns(imported);
    // Made after the swap, so that it describes the rows as loaded, and before the next line,
    // which moves the cells out of imported.
    QString report = importReport(imported, chosen->path());
    words_.replaceRows(std::move(imported.cells));
    return report;
}

void Maintenance::saveFileData()
{
    // Held once because the dialog takes the same filter in two lists, where the texts have to
    // agree.
    const QString kvtml = u"KWordQuiz and Parley (*.kvtml)"_s;
    const SaveAsDialog dialog{.InitialDirectory = documentsOnStartupVolume(),
                              .Title = QString(),
                              .Filters = {u"All files (*)"_s, u"Text files (*.txt)"_s, kvtml},
                              .TypedFilters = {kvtml}};
    const std::optional<FolderItem> chosen = dialog.ShowModal();
    if (!chosen)
        return;
    // The chosen name decides the format: exportTo writes KVTML for a .kvtml file and row lines
    // for any other. It returns a text only on failure, so a successful save shows no message.
    if (const std::optional<QString> failure = words_.exportTo(*chosen))
        MsgBox(u"The word list could not be saved to the file \"%1\": %2"_s.arg(chosen->path(), *failure),
               MsgBoxCode::StopIcon);
}

// Clicking a cell makes Delete Selected Row the default button, and typing a new word gives that
// role back to Add Row. The old default is cleared first, so that the two never hold it together.
void Maintenance::Wordwell_CellClick()
{
    AddRow->setDefault(false);
    DeleteRow->setDefault(true);
}

void Maintenance::Wordwell_CellTooLongToEdit(int row, int column)
{
    // Read from the model, which holds the whole text of the cell.
    const qsizetype length = words_.rows().cell(row, column).size();
    MsgBox(u"This cell is too long to edit in the list: it holds %1 characters, and a cell edited here can hold "
           u"at most %2. It is kept whole as it is. To change it, save the list with Save File, edit the file in "
           u"a text editor and load it again with Load File."_s.arg(Format(length, CountPattern),
                                                                    Format(Listbox::EditableCellLimit, CountPattern)),
           MsgBoxCode::NoteIcon);
}

void Maintenance::NewWord_TextChange()
{
    DeleteRow->setDefault(false);
    AddRow->setDefault(true);
}

// Only the English is required: a pair with an empty translation is added, while an empty word
// adds nothing and leaves both fields as they are.
void Maintenance::AddRow_Action()
{
    if (!NewWord->text().isEmpty()) {
        words_.add(NewWord->text(), NewDescription->text());
        showRowCount();
        NewWord->clear();
        NewDescription->clear();
        NewWord->setFocus();
        // Sorting goes through the button, so the Shift key counts here as well. The new pair
        // moves from the end of the list to its place in the order.
        SortTable->Push();
    }
    // Has to come last: clearing NewWord above changes its text, and NewWord_TextChange answers
    // that by making this button the default again.
    AddRow->setDefault(false);
}

void Maintenance::DeleteRow_Action()
{
    // The index is negative when no row is selected; then nothing is removed, but the button still
    // stops being the default.
    if (Wordwell->ListIndex() >= 0) {
        words_.removeRow(Wordwell->ListIndex());
        showRowCount();
    }
    DeleteRow->setDefault(false);
}

// Sorts by the English, column 0, or by the Spanish, column 1, while Shift is held. The key is
// read at this moment, also when the button is pushed from code.
void Maintenance::SortTable_Action()
{
    words_.sortBy(Keyboard::AsyncKeyDown(Keyboard::Shift) ? 1 : 0);
}

void Maintenance::LoadFile_Action()
{
    const QString report = getNewFileData();
    SortTable->Push();
    showRowCount();
    // Shown last, so that the list behind the box is already sorted and counted. The report is
    // empty after a cancelled dialog or a refused file, which has had its own message.
    if (!report.isEmpty())
        MsgBox(report, MsgBoxCode::NoteIcon);
}

void Maintenance::SaveFile_Action()
{
    saveFileData();
}

void Maintenance::ClearTable_Action()
{
    // Any answer but OK leaves the list as it is.
    if (MsgBox(u"Last chance - I'm going to clear the table!"_s, MsgBoxCode::ConfirmLoss, u""_s) != MsgBoxOK)
        return;
    words_.clear();
    // Deliberately the plain "0", not the grouped count: the window has always shown it so.
    NumRows->setText(u"0"_s);
}

// No sort is needed after this, as the default pairs are stored in alphabetical order by English.
void Maintenance::UseDefaultList_Action()
{
    words_.useDefaultList();
    // Deliberately plain digits (1840), not the grouped count: the window has always shown it so.
    NumRows->setText(Str(words_.count()));
}

void Maintenance::CloseWindow_Action()
{
    // The window keeps its contents and selection while hidden.
    Hide();
}

// The new pair's Spanish while its field has the focus, else the selected row's.
bool Maintenance::_SoundSpeakSpanish_Action()
{
    // The focus is tested first because a row may still be selected in the list while the player
    // types a new pair.
    if (NewDescription->hasFocus()) {
        voice_.speak(NewDescription->text());
        return true;
    }
    const int row = Wordwell->ListIndex();
    if (row < 0)
        return false;
    voice_.speak(words_.rows().cell(row, 1));
    return true;
}
