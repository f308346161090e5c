// The pairs that another program's file gives, and what was left out or changed on the way.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Swaps the two cells of every row.
void swapPairs(std::vector<QString>& cells);
// Swaps the two cells of the rows with the given numbers.
void swapPairs(std::vector<QString>& cells, const std::vector<std::size_t>& rows);

struct PeerRows
{
    // The first and the second column taken, row after row.
    std::vector<QString> cells;
    // Why the file cannot be read; empty when it was read.
    QString failure;
    // Whether the file said which column holds English and which Spanish, and the cells follow it.
    bool languagesNamed = false;

    // What the player is told was left out or changed.
    int headerLines = 0;
    // Columns left out that the file names: "GUID", "deck", a third language's name...
    QStringList namedColumnsLeftOut;
    // How many columns were left out beyond the named ones and the two taken.
    int otherColumnsLeftOut = 0;
    int rowsWithoutWords = 0;
    // Rows with a word on one side only, the other empty or holding only a picture or a sound.
    int rowsWithOneSide = 0;
    // Anki's cloze notes: sentences with gaps, not pairs.
    int clozeNotes = 0;
    // What a reader tells in its own words: where the pairs came from, told after the form's
    // name ("the deck \"Spanish\""); what each part of the file gave; more left out or changed.
    QString from;
    QStringList taken;
    QStringList otherLeftOut;
    QStringList otherChanged;
    // Whether the game wrote the file, which keeps its rows as they are, empty sides and all.
    bool ownFile = false;
    // Fields whose formatting or sound references were taken out.
    int fieldsCleaned = 0;

    // The rows read and left out, each counted once.
    int rowsLeftOut() const { return rowsWithoutWords + rowsWithOneSide + clozeNotes; }

    // Takes a record's first two fields as a row, counting the columns past them.
    void addRecord(std::vector<QString>& fields);
    // A row with an empty side is no pair: it is left out and counted.
    void addRow(QString first, QString second);
};
