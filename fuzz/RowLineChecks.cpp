// Rules for the cells read from any file of row lines, whatever its encoding.
#include "fuzz/RowLineChecks.h"

#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"
#include "wordlist/WordListFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

void checkRowCells(const std::vector<QString>& cells)
{
    FUZZ_REQUIRE(cells.size() % 2 == 0);
    for (const QString& cell : cells)
        FUZZ_REQUIRE(!holdsTabOrLineEnd(cell));

    // What was read must survive the save at quit and the read at the next start.
    const FolderItem file(QDir(scratchFolder()).filePath(u"rows.txt"_s));
    const auto out = file.CreateTextFile();
    writeRowLines(*out, int(cells.size() / 2),
                  [&cells](int row, int column) -> const QString& { return cells[size_t(row) * 2 + size_t(column)]; });
    FUZZ_REQUIRE(!out->Close().has_value());
    const TextFileRead in = file.OpenAsTextFile(TextEncoding::Guess);
    FUZZ_REQUIRE(in.stream != nullptr);
    FUZZ_REQUIRE(readRowLines(*in.stream) == cells);
}
