// Row lines: the format of the word-list file and of imported and exported text files.
#include "import/RowLines.h"

#include "import/ImportSource.h"

// Rows pass between text lines and a flat list of cells here. Reading adds exactly two cells a
// line, so that rows stay aligned, and stops at an empty line.
std::vector<QString> readRowLines(TextInputStream& stream)
{
    std::vector<QString> cells;
    for (QStringView line = stream.nextLine(); !line.isEmpty(); line = stream.nextLine()) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            cells.push_back(line.toString());
            cells.emplace_back();
            continue;
        }
        const qsizetype secondTab = line.indexOf(u'\t', tab + 1);
        cells.push_back(line.first(tab).toString());
        // A length of -1 takes the rest of the line.
        cells.push_back(line.mid(tab + 1, secondTab < 0 ? -1 : secondTab - tab - 1).toString());
    }
    return cells;
}

void writeRowLines(TextOutputStream& stream, int rows, const std::function<const QString&(int, int)>& cell)
{
    for (int row = 0; row < rows; ++row) {
        // A row with two empty cells still writes its TAB, so reading does not stop there.
        stream.Write(cell(row, 0));
        stream.Write(u"\t");
        stream.WriteLine(cell(row, 1));
    }
}

bool isRowLines(ImportSource& source)
{
    return source.text() != nullptr;
}

PeerRows readRowLines(ImportSource& source)
{
    PeerRows rows;
    // Set directly, not through addRow, so one-sided rows are kept.
    rows.cells = readRowLines(*source.text());
    return rows;
}
