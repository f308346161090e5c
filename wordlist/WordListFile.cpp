// Row lines: the format of the word-list file and of imported and exported text files.
#include "wordlist/WordListFile.h"

using namespace Qt::StringLiterals;

namespace {

// Program files and pictures hold NUL characters early on; text does not.
constexpr qsizetype TextProbe = 64 * 1024;

} // namespace

// Reading stops at the first empty line or at the end of the stream. Every line gives exactly two
// cells, so a line without a tab gets an empty Spanish cell.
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
        // Text after a second tab is dropped: "a", tab, "b", tab, "c" has its tabs at 1 and 3, so
        // one character from 2 is taken, "b". Without a second tab, -1 takes the rest.
        cells.push_back(line.mid(tab + 1, secondTab < 0 ? -1 : secondTab - tab - 1).toString());
    }
    return cells;
}

ImportedRows readImportedRows(const FolderItem& file)
{
    const TextFileRead read = file.OpenAsTextFile(TextEncoding::Guess);
    if (!read.stream)
        return {{}, read.failure};
    if (read.stream->holdsNulWithin(TextProbe))
        return {{}, u"it is not a text file, as it holds NUL characters"_s};
    std::vector<QString> cells = readRowLines(*read.stream);
    if (cells.empty())
        return {{}, u"it holds no rows, as it is empty or its first line is empty"_s};
    return {std::move(cells), {}};
}

void writeRowLines(TextOutputStream& stream, int rows, const std::function<const QString&(int, int)>& cell)
{
    for (int row = 0; row < rows; ++row) {
        stream.Write(cell(row, 0));
        // The tab is written even between two empty cells. The line is then not empty, and
        // readRowLines does not take it for the end of the list.
        stream.Write(u"\t");
        stream.WriteLine(cell(row, 1));
    }
}
