// Rules for rows as they go into the word list: two cells to a row, and the list's order of them.
#include "fuzz/ListRowChecks.h"

#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "wordlist/SpanishOrder.h"
#include "wordlist/WordList.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// The cells of one column, and their sort keys, whose bytes order each cell and the next as the
// comparison of the texts does.
struct Column
{
    Column(const std::vector<QString>& cells, size_t column)
    {
        for (size_t i = column; i < cells.size(); i += 2) {
            texts.push_back(cells[i]);
            keys.push_back(spanishSortKey(cells[i]));
        }
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            FUZZ_REQUIRE(sign(compareSpanishSortKeys(texts[i], texts[i + 1])) == sign(keys[i].compare(keys[i + 1])));
    }

    std::vector<QStringView> texts;
    std::vector<std::string> keys;
};

// The list sorts as a stable sort by the keys' bytes would: a few rows by comparing texts, many
// by their keys, so both must give the one order.
void checkSortedBy(size_t column, const std::vector<QString>& cells)
{
    const Column sorted(cells, column);
    std::vector<size_t> expected(sorted.keys.size());
    std::iota(expected.begin(), expected.end(), size_t(0));
    std::stable_sort(expected.begin(), expected.end(),
                     [&sorted](size_t a, size_t b) { return sorted.keys[a] < sorted.keys[b]; });
    WordList list;
    list.replaceRows(cells);
    list.sortBy(int(column));
    FUZZ_REQUIRE(list.count() == int(expected.size()));
    for (int row = 0; row < list.count(); ++row) {
        const size_t from = expected[size_t(row)];
        FUZZ_REQUIRE(list.rows().cell(row, 0) == cells[2 * from] && list.rows().cell(row, 1) == cells[2 * from + 1]);
    }
}

} // namespace

void checkListRows(const std::vector<QString>& cells)
{
    checkPairCells(cells);
    checkSortedBy(cells.size() / 2 % 2, cells);
}
