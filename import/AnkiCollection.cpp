// Anki's collection, an SQLite database from a stranger's package: opened read-only and
// immutable, with SQLite bounded so that nothing in the file runs code the game did not write,
// and read only by the game's own SELECTs.
#include "import/AnkiCollection.h"

#include "import/Protobuf.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// However large or strange the file, reading it ends within this time.
constexpr qint64 ReadingMilliseconds = 30'000;
// Anki's field separator within a note.
constexpr char FieldSeparator = '\x1f';
// The deck id that readDecks leaves out.
constexpr qint64 DefaultDeck = 1;

const QString Unreadable = u"its collection cannot be read"_s;

// The bounds a statement works within: enough for the game's SELECTs and Anki's notes.
constexpr std::array<std::pair<int, int>, 11> Limits = {{{SQLITE_LIMIT_LENGTH, 64 * 1024 * 1024},
                                                         {SQLITE_LIMIT_SQL_LENGTH, 10'000},
                                                         {SQLITE_LIMIT_COLUMN, 100},
                                                         {SQLITE_LIMIT_EXPR_DEPTH, 50},
                                                         {SQLITE_LIMIT_COMPOUND_SELECT, 2},
                                                         {SQLITE_LIMIT_VDBE_OP, 25'000},
                                                         {SQLITE_LIMIT_FUNCTION_ARG, 8},
                                                         {SQLITE_LIMIT_ATTACHED, 0},
                                                         {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50},
                                                         {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
                                                         {SQLITE_LIMIT_TRIGGER_DEPTH, 1}}};

// sqlite3_close_v2 accepts null and puts off the real closing while statements are unfinished, so
// the order in which a Database and a Statement go does not matter.
struct CloseDatabase
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// SQLite passes lengths in bytes and no terminating null, so both sizes go to fromUtf8. "Verbs"
// and "VERBS" compare as 0, that is, equal.
int compareUnicase(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    return QString::fromUtf8(static_cast<const char*>(left), leftSize)
        .compare(QString::fromUtf8(static_cast<const char*>(right), rightSize), Qt::CaseInsensitive);
}

// Only reading: no statement of the game's writes, and none may reach anything else.
int authorize(void*, int action, const char*, const char*, const char*, const char*)
{
    // SQLite asks this while it compiles a statement. A denied action makes prepare return null,
    // which forEachRow reports as false. SQL functions are denied as well, so a SELECT that calls
    // count() would not compile.
    return action == SQLITE_SELECT || action == SQLITE_READ ? SQLITE_OK : SQLITE_DENY;
}

// Interrupts a statement once the reading has taken too long.
int pastDeadline(void* timer)
{
    // A result other than 0 makes the running sqlite3_step fail, which ends forEachRow with false.
    return static_cast<QElapsedTimer*>(timer)->hasExpired(ReadingMilliseconds) ? 1 : 0;
}

QString textOf(sqlite3_stmt* statement, int column)
{
    // The text is asked for before its length, because the call may convert the value and the
    // length must be that of the converted UTF-8. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// The view points into SQLite's own memory for the current row: use or copy it before the next
// step and before the statement is finalized.
QByteArrayView bytesOf(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(statement, column));
}

} // namespace

void addUnicaseCollation(sqlite3* db)
{
    // The registration belongs to the connection and is not stored in the file, so each newly
    // opened db needs it before a statement that compares by unicase is prepared.
    sqlite3_create_collation_v2(db, "unicase", SQLITE_UTF8, nullptr, compareUnicase, nullptr);
}

// Keeps one connection open from construction through readSchema and readNotes, and puts the note
// types and decks it finds into the owner.
struct AnkiCollection::Reader
{
    Reader(AnkiCollection& owner, const QString& path) : owner_(owner)
    {
        // Started before the database is opened, since bound() hands this timer to the progress
        // handler. The time allowed thus covers opening, schema, notes and whatever the caller
        // does in between.
        timer_.start();
        open(path);
    }
    Reader(AnkiCollection& owner, QByteArray bytes) : owner_(owner), bytes_(std::move(bytes))
    {
        timer_.start();
        openBytes();
    }

    void readSchema();
    bool readNotes(const std::function<void(qint64, const AnkiNoteFields&)>& visit);

private:
    void open(const QString& path);
    void openBytes();
    // Bounds what SQLite may do with the database just opened.
    void bound();
    bool execute(const char* sql);
    Statement prepare(const char* sql);
    // Steps through the rows, handing each to row; false when a step fails.
    bool forEachRow(sqlite3_stmt* statement, const std::function<void(sqlite3_stmt*)>& row);
    bool checked();
    bool holdsOrdinaryTables(const QStringList& names);
    std::optional<int> schemaVersion();
    void readSchema11();
    void readSchema18();
    // Each schema brings its own lookup from deck id to name, while the search for decks with
    // cards is the same for both.
    void readDecks(const std::function<QString(qint64)>& nameOf);
    bool fail(const QString& reason);

    AnkiCollection& owner_;
    QElapsedTimer timer_;
    // The database's bytes, where it is read in memory.
    QByteArray bytes_;
    // Declared after bytes_ and timer_ so that it is destroyed before them: SQLite reads the bytes
    // in place and its progress handler points at the timer.
    Database db_;
};

// Keeps the first reason; false, for a reader that stops there.
bool AnkiCollection::Reader::fail(const QString& reason)
{
    if (owner_.failure_.isEmpty())
        owner_.failure_ = reason;
    return false;
}

void AnkiCollection::Reader::open(const QString& path)
{
    // Encoding keeps a ? or # in the path from being read as part of the URI: /tmp/a?b becomes
    // file:/tmp/a%3Fb?immutable=1. With immutable=1 SQLite takes no locks and looks for no
    // journal.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(uri.constData(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_PRIVATECACHE, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must still be closed,
    // so db_ takes it before the result is looked at.
    db_.reset(db);
    if (opened != SQLITE_OK) {
        fail(Unreadable);
        return;
    }
    bound();
}

void AnkiCollection::Reader::openBytes()
{
    // Bytes 18 and 19 exist only from a length of 20 on; a shorter array is left as it is.
    if (bytes_.size() >= LogModeOffset + WithoutLog.size())
        bytes_.replace(LogModeOffset, WithoutLog.size(), WithoutLog);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE, nullptr);
    db_.reset(db);
    // SQLite neither copies nor frees these bytes, as no flag asks it to, so bytes_ must stay
    // unchanged while db_ is open. The connection is opened for writing, but the flag makes the
    // database in it read-only.
    if (opened != SQLITE_OK ||
        sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(bytes_.data()), bytes_.size(), bytes_.size(),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        fail(Unreadable);
        return;
    }
    bound();
}

void AnkiCollection::Reader::bound()
{
    sqlite3* db = db_.get();
    // The limits belong to the connection and come before the game's first statement, so they also
    // hold while SQLite parses the file's schema.
    for (const auto& [limit, value] : Limits)
        sqlite3_limit(db, limit, value);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // With this off, expressions stored in the schema, such as defaults and checks, cannot call
    // SQL functions that are not marked as innocuous.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    addUnicaseCollation(db);
    // Called about every 10,000 steps of SQLite's virtual machine. SQLite keeps the pointer to
    // timer_, so a Reader must stay at its address, as it does behind the owner's unique_ptr.
    sqlite3_progress_handler(db, 10'000, pastDeadline, &timer_);
    if (!execute("PRAGMA mmap_size = 0") || !execute("PRAGMA cell_size_check = ON"))
        fail(Unreadable);
}

bool AnkiCollection::Reader::execute(const char* sql)
{
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement AnkiCollection::Reader::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // On an error the statement stays null. Callers pass it on unchecked, because forEachRow
    // answers null with false.
    sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool AnkiCollection::Reader::forEachRow(sqlite3_stmt* statement, const std::function<void(sqlite3_stmt*)>& row)
{
    if (!statement)
        return false;
    for (;;) {
        const int stepped = sqlite3_step(statement);
        if (stepped == SQLITE_DONE)
            return true;
        // Damage, an interrupt at the deadline and any other error end here. Rows handed out
        // earlier have already taken effect, so callers look at the result before they rely on
        // what they gathered.
        if (stepped != SQLITE_ROW)
            return false;
        row(statement);
    }
}

// SQLite's quick check of every page before anything is read from them.
bool AnkiCollection::Reader::checked()
{
    QString result;
    // The argument 1 stops the check at the first problem; a sound file gives the single row "ok".
    // The unnamed statement lives until the whole expression ends, so it outlasts the loop over
    // its rows.
    const bool stepped =
        forEachRow(prepare("PRAGMA quick_check(1)").get(), [&](sqlite3_stmt* row) { result = textOf(row, 0); });
    return stepped && result == u"ok";
}

// The tables read are tables: not views, nor virtual tables whose module would run.
bool AnkiCollection::Reader::holdsOrdinaryTables(const QStringList& names)
{
    QStringList found;
    const Statement statement = prepare("SELECT name, sql FROM sqlite_schema WHERE type = 'table'");
    const bool stepped = forEachRow(statement.get(), [&](sqlite3_stmt* row) {
        // Virtual tables are also listed with type 'table', so only their SQL tells them apart.
        // Views have a type of their own and never reach this row.
        if (!textOf(row, 1).trimmed().startsWith(u"CREATE VIRTUAL", Qt::CaseInsensitive))
            found.append(textOf(row, 0));
    });
    return stepped &&
           std::all_of(names.begin(), names.end(), [&](const QString& name) { return found.contains(name); });
}

// Empty when a table is missing, col has no row or the step fails. A ver that is not a number
// reads as 0, which readSchema refuses as an unknown schema.
std::optional<int> AnkiCollection::Reader::schemaVersion()
{
    std::optional<int> version;
    if (!holdsOrdinaryTables({u"col"_s, u"notes"_s}))
        return std::nullopt;
    forEachRow(prepare("SELECT ver FROM col LIMIT 1").get(),
               [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    return version;
}

void AnkiCollection::Reader::readSchema()
{
    if (!owner_.failure_.isEmpty())
        return;
    if (!checked()) {
        fail(u"its collection is damaged"_s);
        return;
    }
    sqlite3_set_authorizer(db_.get(), authorize, nullptr);
    const std::optional<int> version = schemaVersion();
    if (!version)
        fail(u"its collection is missing Anki's tables"_s);
    else if (*version == 11)
        readSchema11();
    else if (*version == 18)
        readSchema18();
    else
        fail(u"its collection is of a kind the game does not read (schema %1)"_s.arg(*version));
}

// Schema 11: the note types and decks as JSON in the col table.
void AnkiCollection::Reader::readSchema11()
{
    QJsonObject models;
    QJsonObject decks;
    const bool stepped = forEachRow(prepare("SELECT models, decks FROM col LIMIT 1").get(), [&](sqlite3_stmt* row) {
        // JSON that cannot be parsed gives an empty object, and so no note types, without a
        // failure.
        models = QJsonDocument::fromJson(bytesOf(row, 0).toByteArray()).object();
        decks = QJsonDocument::fromJson(bytesOf(row, 1).toByteArray()).object();
    });
    if (!stepped) {
        fail(Unreadable);
        return;
    }
    for (auto model = models.begin(); model != models.end(); ++model) {
        const QJsonObject type = model.value().toObject();
        // The object's key is the note type's id as text. A type of 1 marks cloze, as in schema
        // 18.
        AnkiNoteType noteType{
            model.key().toLongLong(), type.value(u"name").toString(), type.value(u"type").toInt() == 1, {}};
        QJsonArray fields = type.value(u"flds").toArray();
        std::vector<std::pair<int, QString>> ordered;
        for (const QJsonValue field : std::as_const(fields))
            ordered.emplace_back(field[u"ord"].toInt(), field[u"name"].toString());
        // A note's values go by position, so the names must follow ord, not their place in the
        // array: Back with 1 and Front with 0 become Front, Back. The stable sort keeps the
        // array's order where ord is equal or missing.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [ord, name] : ordered)
            noteType.fields.append(name);
        owner_.noteTypes_.push_back(std::move(noteType));
    }
    readDecks([&](qint64 id) { return decks.value(QString::number(id))[u"name"].toString(); });
}

// Schema 18: note types, their fields and decks in tables of their own; a note type's kind is
// field 1 of its configuration, 1 for cloze.
void AnkiCollection::Reader::readSchema18()
{
    if (!holdsOrdinaryTables({u"notetypes"_s, u"fields"_s, u"decks"_s})) {
        fail(u"its collection is missing Anki's tables"_s);
        return;
    }
    bool configRead = true;
    // Where each note type is, for its fields: a stranger's file may hold very many.
    QHash<qint64, std::size_t> typeAt;
    bool stepped =
        forEachRow(prepare("SELECT id, name, config FROM notetypes ORDER BY id").get(), [&](sqlite3_stmt* row) {
            // An empty result means the configuration could not be read. It compares unequal to 1
            // below, and configRead then stays false, which fails the whole collection after the
            // queries.
            const std::optional<quint64> kind = varintField(bytesOf(row, 2), 1);
            configRead = configRead && kind.has_value();
            // Noted before the push, when the size is still the index the new type will get. An
            // index stays good when the vector grows, where a pointer would not.
            typeAt.insert(sqlite3_column_int64(row, 0), owner_.noteTypes_.size());
            owner_.noteTypes_.push_back({sqlite3_column_int64(row, 0), textOf(row, 1), kind == 1u, {}});
        });
    stepped = stepped &&
              forEachRow(prepare("SELECT ntid, name FROM fields ORDER BY ntid, ord").get(), [&](sqlite3_stmt* row) {
                  // The query's order by ord puts the names in the order of a note's values.
                  // Fields of a note type that is not in the table are skipped.
                  if (const auto type = typeAt.constFind(sqlite3_column_int64(row, 0)); type != typeAt.cend())
                      owner_.noteTypes_[*type].fields.append(textOf(row, 1));
              });
    QHash<qint64, QString> names;
    // Schema 18 parts the levels of a deck name with the character 0x1F; it becomes "::", the form
    // schema 11 already has, so both give "Spanish::Verbs".
    stepped = stepped && forEachRow(prepare("SELECT id, name FROM decks").get(), [&](sqlite3_stmt* row) {
                  names.insert(sqlite3_column_int64(row, 0), textOf(row, 1).replace(u'\x1f', u"::"_s));
              });
    if (!stepped || !configRead) {
        fail(Unreadable);
        return;
    }
    readDecks([&](qint64 id) { return names.value(id); });
}

// The decks that hold cards, besides Default.
void AnkiCollection::Reader::readDecks(const std::function<QString(qint64)>& nameOf)
{
    // Without an ordinary cards table the deck list stays empty, and that is no failure.
    if (!holdsOrdinaryTables({u"cards"_s}))
        return;
    // Cards in decks 1, 1, 5 and 5 give one entry, for deck 5. A deck id without a known name adds
    // an empty string.
    const bool stepped =
        forEachRow(prepare("SELECT DISTINCT did FROM cards ORDER BY did").get(), [&](sqlite3_stmt* row) {
            const qint64 deck = sqlite3_column_int64(row, 0);
            if (deck != DefaultDeck)
                owner_.decks_.append(nameOf(deck));
        });
    if (!stepped)
        fail(Unreadable);
}

bool AnkiCollection::Reader::readNotes(const std::function<void(qint64, const AnkiNoteFields&)>& visit)
{
    if (!owner_.failure_.isEmpty())
        return false;
    // One container serves all notes and is refilled for each row, so visit must copy whatever it
    // needs after it returns.
    AnkiNoteFields fields;
    const bool stepped = forEachRow(prepare("SELECT mid, flds FROM notes ORDER BY id").get(), [&](sqlite3_stmt* row) {
        QByteArrayView text(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)), sqlite3_column_bytes(row, 1));
        fields.clear();
        // Splitting at n separators gives n + 1 fields, empty ones included: "Hola", a separator
        // and "hello" give two, and an empty text gives one empty field.
        for (qsizetype end = text.indexOf(FieldSeparator); end >= 0; end = text.indexOf(FieldSeparator)) {
            fields.append(text.first(end));
            text = text.sliced(end + 1);
        }
        fields.append(text);
        visit(sqlite3_column_int64(row, 0), fields);
    });
    // An interrupted step does not say why it stopped, so the timer tells a timeout from other
    // errors. Notes visited before that have already been handed over, so on false the caller must
    // discard them.
    if (!stepped)
        return fail(timer_.hasExpired(ReadingMilliseconds) ? u"its collection takes too long to read"_s : Unreadable);
    return true;
}

AnkiCollection::AnkiCollection(const QString& path) : reader_(std::make_unique<Reader>(*this, path)) {}

AnkiCollection::AnkiCollection(QByteArray bytes) : reader_(std::make_unique<Reader>(*this, std::move(bytes))) {}

void AnkiCollection::readSchema()
{
    reader_->readSchema();
}

// Defined here because the unique_ptr needs the complete Reader to delete it, and the header only
// declares it.
AnkiCollection::~AnkiCollection() = default;

// Call readSchema() first: the page check and the authorizer are applied there, and a failure it
// records makes this return false before any note is read.
bool AnkiCollection::readNotes(const std::function<void(qint64 noteType, const AnkiNoteFields& fields)>& visit)
{
    return reader_->readNotes(visit);
}
