// The built-in default word list: 1840 English–Spanish pairs compiled into the program.
#include "base/DefaultWordList.h"

#include "framework/core/Files.h"
#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

// Reads the tab-separated word list from the program's resources, and flattens pairs into cells
// for a list model.
QList<WordPair> defaultWordList()
{
    QList<WordPair> pairs;
    const TextFileRead file = SpecialFolder::Resources().Child(u"default_wordlist.tsv"_s).OpenAsTextFile();
    Q_ASSERT(file.stream);
    pairs.reserve(1840);
    // The first empty line ends the list, so a blank line in the middle would drop every pair
    // after it.
    for (QString line = file.stream->ReadLine(); !line.isEmpty(); line = file.stream->ReadLine())
        pairs.append({NthField(line, Chr(9), 1), NthField(line, Chr(9), 2)});
    return pairs;
}

std::vector<QString> rowCells(const QList<WordPair>& pairs)
{
    std::vector<QString> cells;
    // Two cells a pair: 1840 pairs give 3680 cells, pair i at 2i and 2i + 1.
    cells.reserve(size_t(pairs.size()) * 2);
    for (const WordPair& pair : pairs) {
        cells.push_back(pair.english);
        cells.push_back(pair.spanish);
    }
    return cells;
}
