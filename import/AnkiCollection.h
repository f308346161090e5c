// Anki's collection, an SQLite database from a stranger's package: opened read-only and
// immutable, with SQLite bounded so that nothing in the file runs code the game did not write,
// and read only by the game's own SELECTs.
#pragma once

#include "import/AnkiPackageLibrary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

// Anki writes its collections in WAL mode. A copy is read alone, so it is marked as a file without
// a log, which SQLite then reads without looking for one: its header's read and write versions,
// bytes 18 and 19, say 1 rather than WAL's 2.
constexpr qint64 LogModeOffset = 18;
constexpr QByteArrayView WithoutLog("\x01\x01", 2);

// Schema 18 declares its names in the collation unicase, registered on db as a plain case fold.
void addUnicaseCollation(sqlite3* db);

// The collection in the file at path. Schema 11 keeps note types and decks as JSON in the col
// table, schema 18 in tables of their own; other schemas are refused.
class AnkiCollection final
{
public:
    // Opens the file, which SQLite then holds open: its name may go at once. failure() says why it
    // cannot be opened. A file Anki wrote in WAL mode is read only once marked without a log.
    explicit AnkiCollection(const QString& path);
    // The same with the file's bytes, read in memory and marked without a log here.
    explicit AnkiCollection(QByteArray bytes);
    ~AnkiCollection();
    AnkiCollection(const AnkiCollection&) = delete;
    AnkiCollection& operator=(const AnkiCollection&) = delete;

    const QString& failure() const { return failure_; }
    // Checks the file and reads its note types and decks; failure() says why they cannot be read.
    void readSchema();
    const std::vector<AnkiNoteType>& noteTypes() const { return noteTypes_; }
    // The decks that hold cards, besides the Default deck, by their full names ("Spanish::Verbs").
    const QStringList& decks() const { return decks_; }

    // Hands each note's note type and fields to visit, in the order the notes were added; false,
    // with failure() saying why, when they cannot all be read.
    bool readNotes(const std::function<void(qint64 noteType, const AnkiNoteFields& fields)>& visit);

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    QString failure_;
    std::vector<AnkiNoteType> noteTypes_;
    QStringList decks_;
};
