// The word list: the pairs the quiz asks, read from their file at start-up and written at the quit.
#include "wordlist/WordList.h"

#include "wordlist/Kvtml.h"
#include "wordlist/WordListFile.h"

using namespace Qt::StringLiterals;

namespace {

FolderItem wordListFile()
{
    return SpecialFolder::Preferences().Child(u"lexorinomaintenance3.txt"_s);
}

} // namespace

void WordList::load()
{
    const FolderItem file = wordListFile();
    removeUnfinishedSaves(file);
    if (!file.Exists()) {
        useDefaultList();
        return;
    }
    // Read as an imported file is: a list edited by hand in Windows-1252 keeps its accents.
    const TextFileRead read = file.OpenAsTextFile(TextEncoding::Guess);
    if (read.stream) {
        rows_.appendRows(readRowLines(*read.stream));
        return;
    }
    keepUnreadFile();
    MsgBoxLater(u"Your word list could not be read from the file \"%1\": %2. The list starts empty, and the file "
                u"is left as it is unless you change the list, which then replaces it when you quit."_s.arg(
                    file.path(), read.failure),
                MsgBoxCode::StopIcon);
}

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
    if (unreadFileKept_)
        return;
    const FolderItem file = wordListFile();
    const std::optional<QString> failure = exportTo(file);
    if (saveFailure_.toTell(failure.has_value()))
        MsgBox(u"Your word list could not be saved to the file \"%1\": %2"_s.arg(file.path(), *failure),
               MsgBoxCode::StopIcon);
}

std::optional<QString> WordList::exportTo(const FolderItem& file) const
{
    const auto stream = file.CreateTextFile();
    const auto cell = [this](int row, int column) -> const QString& { return rows_.cell(row, column); };
    if (file.path().endsWith(u".kvtml"_s, Qt::CaseInsensitive))
        writeKvtml(*stream, count(), cell);
    else
        writeRowLines(*stream, count(), cell);
    return stream->Close();
}

void WordList::sortBy(int column)
{
    rows_.sortBy(column, Qt::AscendingOrder);
}

void WordList::useDefaultList()
{
    replaceRows(rowCells(defaultPairs()));
}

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

const QList<WordPair>& WordList::defaultPairs()
{
    if (!defaultPairs_)
        defaultPairs_ = defaultWordList();
    return *defaultPairs_;
}
