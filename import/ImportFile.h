// Load File's reading: the form of the chosen file told by its content, and read as that form.
#pragma once

#include "import/FileForm.h"
#include "import/PeerRows.h"

#include <QString>
#include <QStringView>

#include <vector>

class FolderItem;
class QIODevice;

// The rows of a file the player chose to load, or why it gives none worth taking.
struct ImportedRows
{
    // English, Spanish, row after row.
    std::vector<QString> cells;
    QString refusal;
    FileForm form = FileForm::RowLines;
    // What another program's form left out or changed.
    PeerRows peer;
    // The rows read Spanish first. Another program's rows are swapped at once; row lines only
    // when the player says so, as a file saved by Save File must load as it was.
    bool spanishFirst = false;
    bool swapped = false;
};

// Reads the file: UTF-16, UTF-8 or Windows-1252, told apart by its bytes, or XML in its declared
// encoding. A file that cannot be read, is not text, is an Anki package or gives no rows is refused.
ImportedRows readImportedRows(const FolderItem& file);
// The same from a device; fileName only breaks a tie between forms.
ImportedRows readImportedRows(QIODevice& device, QStringView fileName);

// Swaps the two cells of every row.
void swapColumns(ImportedRows& imported);
