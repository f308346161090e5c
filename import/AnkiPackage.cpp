// Anki's packages, .apkg and .colpkg: zip archives that hold Anki's own database.
#include "import/AnkiPackage.h"

#include "framework/Text.h"
#include "import/AnkiArchive.h"
#include "import/AnkiCollection.h"
#include "import/AnkiDeck.h"
#include "import/ImportSource.h"
#include "import/Protobuf.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryFile>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The largest collection read: a million notes with years of reviews take some hundreds of MiB,
// and beyond this a package is likelier a bomb than a deck. It bounds the disk a load borrows.
constexpr qint64 CollectionLimit = 1024LL * 1024 * 1024;
// The package description is a few bytes.
constexpr qint64 MetaLimit = 1024;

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

// Anki writes its collections in WAL mode; the copy is read alone, so it is marked as a file
// without a log, which SQLite then reads without looking for one.
bool markedWithoutLog(QFile& file)
{
    std::array<char, 20> header{};
    if (!file.seek(0) || file.read(header.data(), header.size()) != qint64(header.size()))
        return true;
    if (QByteArrayView(header.data(), 16) != QByteArrayView("SQLite format 3\0", 16))
        return true;
    return file.seek(18) && file.write("\x01\x01", 2) == 2 && file.flush();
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

PeerRows refused(QString reason)
{
    PeerRows rows;
    rows.failure = std::move(reason);
    return rows;
}

} // namespace

bool isAnkiPackage(ImportSource& source)
{
    if (!source.head().startsWith("PK\x03\x04") && !source.head().startsWith("PK\x05\x06"))
        return false;
    // A package cut short or damaged is still told as one, by its name or by the collection its
    // first entry names.
    if (hasFileType(source.fileName(), u".apkg") || hasFileType(source.fileName(), u".colpkg") ||
        source.head().contains("collection.anki2"))
        return true;
    // The other readers go on from the head: the device is left where the archive found it.
    QIODevice& device = source.device();
    const qint64 position = device.pos();
    const bool holdsCollection = [&] {
        const AnkiArchive archive(device);
        return archive.holds(Legacy1) || archive.holds(Legacy2) || archive.holds(Latest);
    }();
    return device.seek(position) && holdsCollection;
}

PeerRows readAnkiPackage(ImportSource& source)
{
    return readAnkiPackage(source, CollectionLimit);
}

PeerRows readAnkiPackage(ImportSource& source, qint64 collectionLimit)
{
    AnkiArchive archive(source.device());
    if (!archive.failure().isEmpty())
        return refused(archive.failure());
    const CollectionEntry entry = chosenEntry(archive);
    if (!entry.failure.isEmpty())
        return refused(entry.failure);
    if (!archive.holds(entry.entry))
        return refused(u"it is a zip archive, but holds no Anki collection"_s);

    // Readable by the player alone, and named only until SQLite holds it open.
    QTemporaryFile copy(QDir::tempPath() + u"/lexorino-XXXXXX"_s);
    if (!copy.open())
        return refused(u"its collection cannot be copied out: %1"_s.arg(copy.errorString()));
    if (const QString failure = archive.copy(entry.entry, entry.compression, copy, collectionLimit); !failure.isEmpty())
        return refused(failure);
    if (!copy.flush() || !markedWithoutLog(copy))
        return refused(u"its collection cannot be copied out: %1"_s.arg(copy.errorString()));

    AnkiCollection collection(copy.fileName());
    QFile::remove(copy.fileName());
    collection.readSchema();
    if (!collection.failure().isEmpty())
        return refused(collection.failure());
    AnkiDeck deck(collection.noteTypes());
    if (!collection.readNotes([&](qint64 noteType, const QStringList& fields) { deck.addNote(noteType, fields); }))
        return refused(collection.failure());
    return deck.pairs(collection.decks(), holdsMedia(archive));
}
