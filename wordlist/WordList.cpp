// The word list: the pairs the quiz asks, read from their file at start-up and written at the quit.
#include "wordlist/WordList.h"

#include "framework/core/Text.h"
#include "import/RowLines.h"
#include "wordlist/KvtmlWriter.h"
#include "wordlist/SpanishOrder.h"

using namespace Qt::StringLiterals;

// Three outcomes: a stream gives the file's rows; neither a stream nor a failure gives the default
// list; a failure leaves the list empty and is signalled.
void WordList::load()
{
    const TextFileRead read = file_.read(WordListEncoding);
    if (read.stream) {
        rows_.appendRows(readRowLines(*read.stream));
        return;
    }
    if (read.failure.isEmpty()) {
        useDefaultList();
        return;
    }
    // Set before the signal, so that a receiver that changes the list already lifts the guard.
    keepUnreadFile();
    Q_EMIT readFailed(file_.item().path(), read.failure);
}

// Blocks save until the rows change in some way; from then on the list is worth writing.
void WordList::keepUnreadFile()
{
    unreadFileKept_ = true;
    const auto changed = [this] { unreadFileKept_ = false; };
    connect(&rows_, &ListModel::rowsInserted, this, changed);
    connect(&rows_, &ListModel::rowsRemoved, this, changed);
    connect(&rows_, &ListModel::dataChanged, this, changed);
    connect(&rows_, &ListModel::layoutChanged, this, changed);
    connect(&rows_, &ListModel::modelReset, this, changed);
}

void WordList::save()
{
    // The list is empty only because reading failed, and writing it would wipe out the player's
    // file.
    if (unreadFileKept_)
        return;
    const std::optional<QString> failure = file_.save([this](TextOutputStream& stream) { write(stream, false); });
    // toTell must give true only for a failure, since *failure is read next.
    if (saveFailure_.toTell(failure.has_value()))
        Q_EMIT saveFailed(file_.item().path(), *failure);
}

std::optional<QString> WordList::exportTo(const FolderItem& file) const
{
    const bool kvtml = hasFileType(file.path(), u".kvtml");
    return file.WriteTextFile([this, kvtml](TextOutputStream& stream) { write(stream, kvtml); });
}

void WordList::write(TextOutputStream& stream, bool kvtml) const
{
    // The return type is spelled out so that the lambda returns a reference; otherwise it would
    // copy each cell.
    const auto cell = [this](int row, int column) -> const QString& { return rows_.cell(row, column); };
    if (kvtml)
        writeKvtml(stream, count(), cell);
    else
        writeRowLines(stream, count(), cell);
}

void WordList::sortBy(int column)
{
    rows_.sortBy(column, Qt::AscendingOrder, spanishOrder());
}

void WordList::useDefaultList()
{
    replaceRows(rowCells(defaultPairs()));
}

// Takes the cells by value, so that a caller can move a long list in.
void WordList::replaceRows(std::vector<QString> cells)
{
    rows_.clear();
    rows_.appendRows(std::move(cells));
}

void WordList::add(const QString& english, const QString& spanish)
{
    rows_.appendRows({english, spanish});
}

void WordList::removeRow(int row)
{
    rows_.removeRowAt(row);
}

void WordList::clear()
{
    rows_.clear();
}

// Built on first use and then kept, so the returned reference stays valid as long as this object.
const QList<WordPair>& WordList::defaultPairs()
{
    if (!defaultPairs_)
        defaultPairs_ = defaultWordList();
    return *defaultPairs_;
}
