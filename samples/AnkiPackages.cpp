// Anki packages built for the tests and benchmarks from what is known of Anki's format: SQLite
// collections of schema 11 and 18, zstd, a protobuf package description and the zip archive
// around them.
#include "samples/AnkiPackages.h"

#include "import/AnkiCollection.h"
#include "samples/FileBytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Made for every collection, also one of schema 18, which adds its own tables beside these. Note
// types and decks have no tables here: they are JSON texts in the models and decks columns of col.
const char* const Schema11 =
    "CREATE TABLE col (id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL, scm integer NOT NULL,"
    " ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL, ls integer NOT NULL, conf text NOT NULL,"
    " models text NOT NULL, decks text NOT NULL, dconf text NOT NULL, tags text NOT NULL);"
    "CREATE TABLE notes (id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL, mod integer NOT NULL,"
    " usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL, sfld integer NOT NULL, csum integer NOT NULL,"
    " flags integer NOT NULL, data text NOT NULL);"
    "CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL, ord integer NOT NULL,"
    " mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL, queue integer NOT NULL,"
    " due integer NOT NULL, ivl integer NOT NULL, factor integer NOT NULL, reps integer NOT NULL,"
    " lapses integer NOT NULL, left integer NOT NULL, odue integer NOT NULL, odid integer NOT NULL,"
    " flags integer NOT NULL, data text NOT NULL);";

// Anki's indexes, made after the rows as a collection that has seen use holds them.
const char* const Indexes = "CREATE INDEX ix_notes_usn ON notes (usn);"
                            "CREATE INDEX ix_cards_usn ON cards (usn);"
                            "CREATE INDEX ix_cards_nid ON cards (nid);"
                            "CREATE INDEX ix_cards_sched ON cards (did, queue, due);"
                            "CREATE INDEX ix_notes_csum ON notes (csum);";

// The name columns use the unicase collation, which SQLite does not have built in, so these
// statements need a connection on which Writer's constructor has added it.
const char* const Schema18Tables =
    "CREATE TABLE notetypes (id integer NOT NULL PRIMARY KEY, name text NOT NULL COLLATE unicase,"
    " mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);"
    "CREATE TABLE fields (ntid integer NOT NULL, ord integer NOT NULL, name text NOT NULL COLLATE unicase,"
    " config blob NOT NULL, PRIMARY KEY (ntid, ord)) without rowid;"
    "CREATE TABLE decks (id integer PRIMARY KEY NOT NULL, name text NOT NULL COLLATE unicase,"
    " mtime_secs integer NOT NULL, usn integer NOT NULL, common blob NOT NULL, kind blob NOT NULL);";

// Throws rather than asserts, so a failed step also stops a release build. For SQL the message is
// the statement itself.
void require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

// A database connection with its prepared statements, closed on destruction. Whoever reads the
// file's bytes must let the Writer go first.
class Writer final
{
public:
    explicit Writer(const QString& path)
    {
        require(sqlite3_open(path.toUtf8().constData(), &db_) == SQLITE_OK, "open");
        addUnicaseCollation(db_);
    }
    ~Writer()
    {
        // Statements go before the connection: sqlite3_close refuses to close while one is still
        // prepared.
        for (const auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    // Takes several statements separated by semicolons, as the schema texts are; run() prepares
    // only the first of its text.
    void execute(const char* sql) { require(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql); }

    // Runs the statement once with the values bound in order. Each statement is prepared once,
    // as a benchmark's collection runs the same two a million times.
    void run(const char* sql, const QVariantList& values)
    {
        // The key is the pointer, not the characters, so callers pass string literals, whose
        // address stays valid. The same text at another address would merely be prepared again.
        sqlite3_stmt*& statement = statements_[sql];
        if (statement == nullptr)
            require(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK, sql);
        // SQLite numbers its parameters from 1. Byte arrays become blobs and strings become text;
        // everything else, such as ids and field positions, is bound as a 64-bit integer.
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& value = values[i];
            if (value.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = value.toByteArray();
                // SQLite has to take its own copy, because bytes is gone before the statement is
                // stepped. An empty array still gives a blob of length zero, not NULL, which the
                // NOT NULL columns need.
                sqlite3_bind_blob(statement, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            } else if (value.typeId() == QMetaType::QString) {
                const QByteArray text = value.toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(statement, i + 1, value.toLongLong());
            }
        }
        // Only statements that return no rows pass: a row would give SQLITE_ROW and throw.
        require(sqlite3_step(statement) == SQLITE_DONE, sql);
        // Makes the statement ready for its next run; the old values stay bound until the next
        // call overwrites them.
        sqlite3_reset(statement);
    }

private:
    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

// An object keyed by the note type's id as text. Type 1 with the fields Front and Back lists Back
// with ord 1 first, then Front with ord 0.
QString modelsJson(const MadeCollection& collection)
{
    QJsonObject models;
    for (const MadeNoteType& type : collection.noteTypes) {
        QJsonArray fields;
        // Written out of order: the reader follows "ord".
        for (qsizetype i = type.fields.size() - 1; i >= 0; --i)
            fields.append(QJsonObject{{u"name"_s, type.fields[i]}, {u"ord"_s, int(i)}});
        models.insert(QString::number(type.id),
                      QJsonObject{{u"name"_s, type.name}, {u"type"_s, type.cloze ? 1 : 0}, {u"flds"_s, fields}});
    }
    return QString::fromUtf8(QJsonDocument(models).toJson(QJsonDocument::Compact));
}

QString decksJson(const MadeCollection& collection)
{
    // The Default deck is there even when the collection names none. A made deck with id 1
    // replaces it here, but in schema 18 the second row with that id fails and throws.
    QJsonObject decks{{u"1"_s, QJsonObject{{u"name"_s, u"Default"_s}}}};
    for (const auto& [id, name] : collection.decks)
        decks.insert(QString::number(id), QJsonObject{{u"name"_s, name}});
    return QString::fromUtf8(QJsonDocument(decks).toJson(QJsonDocument::Compact));
}

// Writes the note types and decks as rows, where schema 11 has JSON. Fields go in with their
// position as ord, and the empty blobs satisfy the NOT NULL columns.
void writeSchema18(Writer& db, const MadeCollection& collection)
{
    db.execute(Schema18Tables);
    for (const MadeNoteType& type : collection.noteTypes) {
        db.run("INSERT INTO notetypes VALUES (?, ?, 0, 0, ?)",
               {type.id, type.name, type.cloze ? QByteArray("\x08\x01\x10\x02", 4) : QByteArray("\x10\x02", 2)});
        for (qsizetype i = 0; i < type.fields.size(); ++i)
            db.run("INSERT INTO fields VALUES (?, ?, ?, ?)", {type.id, i, type.fields[i], QByteArray()});
    }
    db.run("INSERT INTO decks VALUES (1, 'Default', 0, 0, x'', x'')", {});
    // Schema 18 separates the levels of a deck's name with the character 0x1f, so Spanish::Verbs
    // is stored with that character in place of the two colons. The JSON of schema 11 keeps the
    // colons.
    for (const auto& [id, name] : collection.decks)
        db.run("INSERT INTO decks VALUES (?, ?, 0, 0, x'', x'')", {id, QString(name).replace(u"::"_s, u"\x1f"_s)});
}

} // namespace

QByteArray collectionBytes(const MadeCollection& collection)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"collection"_s);
    {
        // The inner block closes the database before the file is read. In WAL mode the rows may
        // lie in a second file until the last connection closes and moves them into this one.
        Writer db(path);
        // Set before BEGIN, as SQLite cannot switch to WAL inside a transaction. The mode is
        // stored in the file, so the bytes returned still carry it.
        if (collection.wal)
            db.execute("PRAGMA journal_mode = WAL");
        db.execute(Schema11);
        // One transaction for all rows; otherwise each insert would be committed to disk on its
        // own, far too slow for a million notes.
        db.execute("BEGIN");
        // Any schema but 11 leaves models and decks as empty text; for 18 the tables hold them
        // instead.
        const bool legacy = collection.schema == 11;
        db.run("INSERT INTO col VALUES (1, 0, 0, 0, ?, 0, 0, 0, '{}', ?, ?, '{}', '{}')",
               {collection.schema, legacy ? modelsJson(collection) : QString(),
                legacy ? decksJson(collection) : QString()});
        if (collection.schema == 18)
            writeSchema18(db, collection);
        for (std::size_t i = 0; i < collection.notes.size(); ++i) {
            const MadeNote& note = collection.notes[i];
            // Ids start at 1, and each note gets one card with the same id: the first note is id 1
            // with guid1 and card 1. Its fields are joined into one text by 0x1f.
            const qint64 id = qint64(i) + 1;
            db.run("INSERT INTO notes VALUES (?, ?, ?, 0, 0, '', ?, '', 0, 0, '')",
                   {id, u"guid%1"_s.arg(id), note.noteType, note.fields.join(u'\x1f')});
            db.run("INSERT INTO cards VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '')",
                   {id, id, note.deck});
        }
        db.execute(Indexes);
        db.execute("COMMIT");
    }
    return readFile(path);
}

// A database made by any SQL, for files that need not be an Anki collection.
QByteArray databaseBytes(const char* sql)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"database"_s);
    {
        Writer db(path);
        db.execute(sql);
    }
    return readFile(path);
}

// A collection whose single note asks for an update. currentPackage stores it as collection.anki2,
// so a reader that knows only that entry finds this note instead of the real ones.
QByteArray dummyCollectionBytes()
{
    MadeCollection dummy;
    dummy.schema = 11;
    dummy.noteTypes = {{1, u"Basic"_s, {u"Front"_s, u"Back"_s}}};
    dummy.notes = {
        {1, {u"Please update to the latest Anki version, then import the .colpkg/.apkg file again."_s, QString()}}};
    return collectionBytes(dummy);
}

QByteArray zstdBytes(const QByteArray& bytes)
{
    // The bound covers the worst case, so the output always fits; the unused rest is cut off
    // below.
    QByteArray compressed(qsizetype(ZSTD_compressBound(std::size_t(bytes.size()))), Qt::Uninitialized);
    const std::size_t size = ZSTD_compress(compressed.data(), std::size_t(compressed.size()), bytes.constData(),
                                           std::size_t(bytes.size()), 3);
    // Checked before truncating, since zstd reports an error as a very large size.
    require(!ZSTD_isError(size), "zstd");
    compressed.truncate(qsizetype(size));
    return compressed;
}

// Version 3 gives the bytes 08 03. One byte for the version is enough up to 127 in protobuf's
// coding, and version 0 gives an empty message, as protobuf leaves out default values.
QByteArray metaBytes(int version)
{
    const char message[] = {'\x08', char(version)};
    return version == 0 ? QByteArray() : QByteArray(message, 2);
}

QByteArray zipBytes(const std::vector<MadeEntry>& entries)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"package.zip"_s);
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    require(archive != nullptr, "zip");
    for (const MadeEntry& entry : entries) {
        // libzip does not copy the buffer and reads it only in zip_close, so the entries must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        require(index >= 0, "zip entry");
        if (entry.stored)
            require(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0, "zip stored");
        if (!entry.password.isEmpty())
            require(zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, entry.password.constData()) ==
                        0,
                    "zip encryption");
    }
    // The archive is written here, not as entries are added, so reading the file has to wait for
    // it, and a failed write shows up only now.
    require(zip_close(archive) == 0, "zip close");
    return readFile(path);
}

QByteArray currentPackage(const MadeCollection& collection)
{
    return currentPackage(collectionBytes(collection));
}

// Takes finished bytes, so a package can also be built around a database that is no proper
// collection. The compressed collection and the meta entry are stored as they are; the others are
// left to the zip's own compression.
QByteArray currentPackage(const QByteArray& collection)
{
    return zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()},
                     {u"collection.anki21b"_s, zstdBytes(collection), {}, true},
                     {u"meta"_s, metaBytes(3), {}, true},
                     {u"media"_s, zstdBytes(QByteArray())},
                     {u"0"_s, QByteArray("\x89PNG\r\n\x1a\n", 8)}});
}
