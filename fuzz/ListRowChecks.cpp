// Rules for rows as they go into the word list: two cells to a row, their sort keys, and the list's
// order of them.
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

// The sort keys of every step cell from first on, whose bytes order each and the next as the
// comparison of the texts does.
std::vector<std::string> checkedSortKeys(const std::vector<QString>& cells, size_t first, size_t step)
{
    std::vector<std::string> keys;
    keys.reserve(cells.size() / step + 1);
    for (size_t i = first; i < cells.size(); i += step) {
        keys.push_back(spanishSortKey(cells[i]));
        if (keys.size() > 1)
            FUZZ_REQUIRE(sign(compareSpanishSortKeys(cells[i - step], cells[i])) ==
                         sign(keys[keys.size() - 2].compare(keys.back())));
    }
    return keys;
}

// English for an even number of rows, else Spanish.
size_t sortColumn(const std::vector<QString>& cells)
{
    return cells.size() / 2 % 2;
}

} // namespace

void checkListRows(const std::vector<QString>& cells)
{
    checkPairCells(cells);
    checkedSortKeys(cells, sortColumn(cells), 2);
}

void checkSortedListRows(WordList& list, const std::vector<QString>& cells)
{
    checkPairCells(cells);
    // A few rows are sorted by comparing texts, many by their keys, so both must give the one order.
    const size_t column = sortColumn(cells);
    const std::vector<std::string> keys = checkedSortKeys(cells, column, 2);
    std::vector<size_t> expected(keys.size());
    std::iota(expected.begin(), expected.end(), size_t(0));
    std::stable_sort(expected.begin(), expected.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    list.replaceRows(cells);
    list.sortBy(int(column));
    FUZZ_REQUIRE(list.count() == int(expected.size()));
    for (int row = 0; row < list.count(); ++row) {
        const size_t from = expected[size_t(row)];
        FUZZ_REQUIRE(list.rows().cell(row, 0) == cells[2 * from] && list.rows().cell(row, 1) == cells[2 * from + 1]);
    }
}
