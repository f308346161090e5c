// The word list: the pairs the quiz asks, read from their file at start-up and written at the quit.
#pragma once

#include "framework/Dialogs.h"
#include "framework/Files.h"
#include "framework/ListModel.h"
#include "framework/SharedInstance.h"
#include "wordlist/DefaultWordList.h"

#include <QObject>

#include <optional>
#include <vector>

// Column 0 of each row is the English word or phrase, column 1 its Spanish translation. One list
// is made at start-up, reached by instance(), and shared by the windows that show it.
class WordList final : public QObject, public SharedInstance<WordList>
{
    Q_OBJECT

public:
    const ListModel& rows() const { return rows_; }
    ListModel& rows() { return rows_; }
    int count() const { return rows_.rowCount(); }

    // Reads the word-list file, or takes the default list when there is none. A file that cannot
    // be read leaves the list empty and is kept until the list changes; the player is told.
    void load();
    // Writes the list to its file; tells the player when that fails.
    void save();
    // Writes the list to a file the player chose: KVTML when its name ends in ".kvtml", else row
    // lines. Why it failed when it did.
    std::optional<QString> exportTo(const FolderItem& file) const;

    // Orders the rows by one column, ascending; a stable sort.
    void sortBy(int column);
    // Replaces every row with the default list.
    void useDefaultList();
    // Replaces every row: cells row after row, two to a row.
    void replaceRows(std::vector<QString> cells);
    // Appends a row at the end.
    void add(const QString& english, const QString& spanish);
    void removeRow(int row);
    void clear();

    // The built-in default list, read from the program's resources on first use and kept.
    const QList<WordPair>& defaultPairs();

private:
    void keepUnreadFile();

    ListModel rows_{nullptr, 2};
    std::optional<QList<WordPair>> defaultPairs_;
    // A failed save is told once, not again by the second save of the same quit.
    FailureNotice saveFailure_;
    // While the word-list file could not be read and the list is unchanged since, the quit must
    // not replace the player's file with the empty list.
    bool unreadFileKept_ = false;
};
