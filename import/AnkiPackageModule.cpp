// The library that reads Anki packages, loaded by the game when the player first opens one: the
// zip through libzip, the collection decompressed with zstd to a private temporary file and read
// through SQLite.
#include "import/AnkiArchive.h"
#include "import/AnkiCollection.h"
#include "import/AnkiPackageLibrary.h"
#include "import/Protobuf.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The package description is a few bytes.
constexpr qint64 MetaLimit = 1024;
// How every SQLite database starts.
constexpr QByteArrayView SqliteHead("SQLite format 3\0", 16);

const QString Legacy1 = u"collection.anki2"_s;
const QString Legacy2 = u"collection.anki21"_s;
const QString Latest = u"collection.anki21b"_s;

const QString HowTo = u"in Anki (2.1.55 or later), choose File > Export, then \"Notes in Plain Text\", and load the "
                      u"file that makes"_s;

struct CollectionEntry
{
    QString entry;
    AnkiArchive::Compression compression = AnkiArchive::Compression::None;
    QString failure;
};

// The collection the package's description names; without one, the newest of the older two. Anki
// puts a collection.anki2 beside the others whose one note asks to update Anki: it is read only
// where the description or the archive names no other.
CollectionEntry chosenEntry(AnkiArchive& archive)
{
    if (!archive.holds(u"meta"_s))
        return {archive.holds(Legacy2) ? Legacy2 : Legacy1, AnkiArchive::Compression::None, {}};
    QBuffer meta;
    meta.open(QIODevice::WriteOnly);
    if (const QString failure = archive.copy(u"meta"_s, AnkiArchive::Compression::None, meta, MetaLimit);
        !failure.isEmpty())
        return {{}, {}, u"its package description cannot be read"_s};
    switch (varintField(meta.data(), 1).value_or(0)) {
    case 1:
        return {Legacy1, AnkiArchive::Compression::None, {}};
    case 2:
        return {Legacy2, AnkiArchive::Compression::None, {}};
    case 3:
        return {Latest, AnkiArchive::Compression::Zstd, {}};
    default:
        return {{}, {}, u"it comes from a newer Anki than the game reads: "_s + HowTo};
    }
}

// The copy starts as a database does, or is too short to be one.
bool markedWithoutLog(QFile& file)
{
    if (file.size() < LogModeOffset + WithoutLog.size())
        return true;
    return file.seek(LogModeOffset) && file.write(WithoutLog.data(), WithoutLog.size()) == WithoutLog.size() &&
           file.flush();
}

// The media an archive holds beside the collection: files named by their numbers.
bool holdsMedia(const AnkiArchive& archive)
{
    const QStringList names = archive.names();
    return std::any_of(names.begin(), names.end(), [](const QString& name) {
        bool number = false;
        name.toLongLong(&number);
        return number;
    });
}

// Written straight through, so that a full disk is told as such at the write that meets it:
// QFile's buffer would meet it at a flush, which reports no reason.
class CollectionCopy final : public QTemporaryFile
{
public:
    CollectionCopy() : QTemporaryFile(QDir::tempPath() + u"/lexorino-XXXXXX"_s) {}
    bool openStraightThrough() { return open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
};

QString readPackage(QIODevice& device, qint64 collectionLimit, AnkiPackageVisitor& visitor, bool& media)
{
    AnkiArchive archive(device);
    if (!archive.failure().isEmpty())
        return archive.failure();
    const CollectionEntry entry = chosenEntry(archive);
    if (!entry.failure.isEmpty())
        return entry.failure;
    if (!archive.holds(entry.entry))
        return u"it is a zip archive, but holds no Anki collection"_s;

    // Readable by the player alone, and named only until SQLite holds it open.
    CollectionCopy copy;
    if (!copy.openStraightThrough())
        return u"its collection cannot be copied out: %1"_s.arg(copy.errorString());
    if (const QString failure = archive.copy(entry.entry, entry.compression, copy, collectionLimit, SqliteHead);
        !failure.isEmpty())
        return failure;
    if (!copy.flush() || !markedWithoutLog(copy))
        return u"its collection cannot be copied out: %1"_s.arg(copy.errorString());

    AnkiCollection collection(copy.fileName());
    QFile::remove(copy.fileName());
    collection.readSchema();
    if (!collection.failure().isEmpty())
        return collection.failure();
    visitor.collection(collection.noteTypes(), collection.decks());
    if (!collection.readNotes([&](qint64 noteType, const AnkiNoteFields& fields) { visitor.note(noteType, fields); }))
        return collection.failure();
    media = holdsMedia(archive);
    return {};
}

} // namespace

extern "C" Q_DECL_EXPORT bool lexorinoHoldsAnkiCollection(QIODevice& device)
{
    const qint64 position = device.pos();
    const bool holds = [&] {
        const AnkiArchive archive(device);
        return archive.holds(Legacy1) || archive.holds(Legacy2) || archive.holds(Latest);
    }();
    return device.seek(position) && holds;
}

extern "C" Q_DECL_EXPORT void lexorinoReadAnkiPackage(QIODevice& device, qint64 collectionLimit,
                                                      AnkiPackageVisitor& visitor, AnkiPackageRead& read)
{
    read.failure = readPackage(device, collectionLimit, visitor, read.holdsMedia);
}
