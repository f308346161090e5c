// The pairs that another program's file gives, and what was left out or changed on the way.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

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
    // Fields whose formatting or sound references were taken out.
    int fieldsCleaned = 0;

    // Takes a record's first two fields as a row, counting the columns past them; a record with
    // neither word is left out.
    void addRecord(std::vector<QString>& fields);
    void addRow(QString first, QString second);
};
