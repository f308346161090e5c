// The word list: the pairs the quiz asks, read from their file at start-up and written at the quit.
#pragma once

#include "base/DefaultWordList.h"
#include "base/PlayerFile.h"
#include "framework/core/ListModel.h"

#include <QObject>

#include <optional>
#include <vector>

// Column 0 of each row is the English word or phrase, column 1 its Spanish translation. The
// application makes the one list and gives it to the windows that show it.
class WordList final : public QObject
{
    Q_OBJECT

public:
    const ListModel& rows() const { return rows_; }
    ListModel& rows() { return rows_; }
    int count() const { return rows_.rowCount(); }

    // Reads the word-list file, or takes the default list when there is none. A file that cannot
    // be read leaves the list empty and is kept until the list changes (readFailed).
    void load();
    // Writes the list to its file (saveFailed when that fails).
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

Q_SIGNALS:
    void readFailed(const QString& path, const QString& reason);
    // Raised when a run of failed saves starts, not again until a save has succeeded.
    void saveFailed(const QString& path, const QString& reason);

private:
    void write(TextOutputStream& stream, bool kvtml) const;
    void keepUnreadFile();

    PlayerFile file_{QStringLiteral("lexorinomaintenance3.txt")};
    ListModel rows_{nullptr, 2};
    std::optional<QList<WordPair>> defaultPairs_;
    // A failed save is told once, not again by the second save of the same quit.
    FailureNotice saveFailure_;
    // While the word-list file could not be read and the list is unchanged since, the quit must
    // not replace the player's file with the empty list.
    bool unreadFileKept_ = false;
};
