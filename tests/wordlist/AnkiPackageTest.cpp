// Anki's packages as Load File reads them: which collection, which fields, what the player is
// told, and every package from a stranger that cannot be read refused with its reason and
// nothing left behind.
#include "tests/wordlist/AnkiPackageTest.h"

#include "import/AnkiCollection.h"
#include "import/AnkiDeck.h"
#include "import/AnkiPackage.h"
#include "import/ImportReport.h"
#include "import/ImportSource.h"
#include "samples/AnkiPackages.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/wordlist/ImportedBytes.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Builds Anki packages in memory from made-up note types and notes, and loads them through
// importBytes() to compare the rows, the report or the refusal. Damaged packages start as good
// ones whose bytes are then cut, overwritten or mislabelled, so that one thing is wrong at a time.
// Loading tests also list the temporary folder before and after, as an import may leave no file
// behind. Two tests go below importBytes(): one passes a small size limit to the package reader,
// the other reads a collection straight from memory.
const MadeNoteType Basic{1, u"Basic"_s, {u"Front"_s, u"Back"_s}};
// Notes refer to a note type by its number and give their values in this field order. English
// stands third here, so taking the first two fields would give wrong pairs.
const MadeNoteType Named{2, u"Spanish/English"_s, {u"Spanish"_s, u"Audio"_s, u"English"_s, u"Notes"_s}};
// The last value marks a type whose notes are sentences with gaps; they give no pair and are
// counted in the report.
const MadeNoteType Cloze{3, u"Cloze"_s, {u"Text"_s, u"Back Extra"_s}, true};

// Two notes of a named type.
MadeCollection namedDeck(int schema)
{
    MadeCollection deck;
    deck.schema = schema;
    deck.noteTypes = {Named};
    // The leading 2 is the number of Named. The sound and the empty notes must not show up in the
    // rows.
    deck.notes = {{2, {u"el perro"_s, u"[sound:perro.mp3]"_s, u"the dog"_s, QString()}},
                  {2, {u"la casa"_s, QString(), u"the house"_s, QString()}}};
    return deck;
}

// Rows hold English first, whatever the order of the fields: a note starting with el perro becomes
// the dog, el perro.
const Rows NamedRows{{u"the dog"_s, u"el perro"_s}, {u"the house"_s, u"la casa"_s}};

// The files the game leaves in the temporary folder.
QStringList leftInTemp()
{
    // Hidden and system files are listed too, so none goes unnoticed. Callers compare two listings
    // and do not expect an empty one, as the folder may hold files from elsewhere.
    return QDir(QDir::tempPath()).entryList({u"lexorino-*"_s}, QDir::Files | QDir::Hidden | QDir::System);
}

// Without a meta entry the reader has just the entry names to go by, and must prefer
// collection.anki21 to the dummy beside it.
QByteArray withoutMeta(const QByteArray& collection)
{
    return zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()}, {u"collection.anki21"_s, collection}});
}

// The package's bytes with its zip headers' uncompressed size of the entry replaced.
QByteArray withSizeOf(QByteArray package, const QByteArray& name, quint32 size)
{
    // A zip archive states an entry's size twice, in the local header before its data and in the
    // central directory at the end. Both are changed, so that they agree with each other and
    // disagree with the data.
    const char local[] = {'P', 'K', '\x03', '\x04'};
    const char central[] = {'P', 'K', '\x01', '\x02'};
    // Zip stores numbers with the lowest byte first, so 100 becomes 64 00 00 00 in hex.
    const char little[] = {char(size & 0xFF), char((size >> 8) & 0xFF), char((size >> 16) & 0xFF),
                           char((size >> 24) & 0xFF)};
    const QByteArray sizeBytes(little, 4);
    for (qsizetype at = package.indexOf(QByteArrayView(local, 4)); at >= 0;
         at = package.indexOf(QByteArrayView(local, 4), at + 4)) {
        // In a local header the uncompressed size is at offset 22 and the name at 30. The name is
        // compared as a prefix, so collection.anki21 would match collection.anki21b as well. Four
        // bytes replace four, so nothing behind them moves.
        if (package.sliced(at + 30).startsWith(name))
            package.replace(at + 22, 4, sizeBytes);
    }
    for (qsizetype at = package.indexOf(QByteArrayView(central, 4)); at >= 0;
         at = package.indexOf(QByteArrayView(central, 4), at + 4)) {
        // In the central directory the same two are at offsets 24 and 46.
        if (package.sliced(at + 46).startsWith(name))
            package.replace(at + 24, 4, sizeBytes);
    }
    return package;
}

QByteArray withPageDamaged(QByteArray collection)
{
    // Overwrites bytes 4104 to 4495 and leaves the first 4096 alone, so the file still starts as a
    // proper SQLite database and the damage shows only when its contents are read. The second
    // bound covers shorter collections.
    for (qsizetype i = 4096 + 8; i < 4096 + 400 && i < collection.size(); ++i)
        collection[i] = char(0xA5);
    return collection;
}

} // namespace

// The same two notes come in every wrapping the game reads and must give the same rows; the last
// row mixes note types instead.
void AnkiPackageTest::packagesAreRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("legacy, schema 11, no description")
        << u"deck.apkg"_s << zipBytes({{u"collection.anki2"_s, collectionBytes(namedDeck(11))}}) << NamedRows;
    QTest::newRow("current, schema 18 in WAL mode, the dummy beside it")
        << u"deck.apkg"_s << currentPackage(namedDeck(18)) << NamedRows;
    // The name says nothing of Anki, so the package has to be recognised by its contents.
    QTest::newRow("a collection package, named as any zip")
        << u"backup.zip"_s << currentPackage(namedDeck(18)) << NamedRows;
    QTest::newRow("no description, collection.anki21 beside the dummy")
        << u"deck.colpkg"_s << withoutMeta(collectionBytes(namedDeck(11))) << NamedRows;
    QTest::newRow("description saying version 2") << u"deck.apkg"_s
                                                  << zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()},
                                                               {u"collection.anki21"_s, collectionBytes(namedDeck(11))},
                                                               {u"meta"_s, metaBytes(2)}})
                                                  << NamedRows;
    // The deflated data says where it ends, whatever size the headers declare.
    QTest::newRow("an entry whose declared size lies")
        << u"deck.apkg"_s << withSizeOf(withoutMeta(collectionBytes(namedDeck(11))), "collection.anki21", 100)
        << NamedRows;
    // Differs from the other schema 18 packages in its journal mode alone.
    MadeCollection rollback = namedDeck(18);
    rollback.wal = false;
    QTest::newRow("a collection not in WAL mode") << u"deck.apkg"_s << currentPackage(rollback) << NamedRows;

    MadeCollection mixed;
    mixed.noteTypes = {Basic, Named, Cloze};
    // Seven notes give three rows. The two plain Basic notes and the book count. The picture
    // leaves no Spanish word, the fifth note is empty, the sixth has one side, and the last is a
    // cloze.
    mixed.notes = {{1, {u"el gato"_s, u"the cat"_s}},
                   {1, {u"la mesa"_s, u"the table"_s}},
                   {1, {u"<img src=\"perro.jpg\">"_s, u"the dog"_s}},
                   {2, {u"<b>el libro</b>"_s, u"[sound:libro.mp3]"_s, u"the&nbsp;book"_s, u"un libro"_s}},
                   {2, {QString(), QString(), QString(), QString()}},
                   {2, {u"el agua"_s}},
                   {3, {u"{{c1::La casa}} es grande."_s, QString()}}};
    QTest::newRow("note types, each its own")
        << u"deck.apkg"_s << currentPackage(mixed)
        << Rows{{u"the cat"_s, u"el gato"_s}, {u"the table"_s, u"la mesa"_s}, {u"the book"_s, u"el libro"_s}};
}

void AnkiPackageTest::packagesAreRead()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, package);
    QFETCH(Rows, rows);
    const QStringList before = leftInTemp();
    const ImportedRows imported = importBytes(package, fileName);
    // Compared first, so that a package wrongly refused fails with its reason in the output.
    QCOMPARE(imported.refusal, QString());
    QCOMPARE(imported.form, FileForm::AnkiPackage);
    QCOMPARE(rowsOfCells(imported.cells), rows);
    QCOMPARE(leftInTemp(), before);
}

// The full text is compared, so the order of the sections, the counts and the singular forms are
// all fixed here. Each of the seven notes accounts for one pair or for one line under what was
// left out.
void AnkiPackageTest::reportSaysWhatEachNoteTypeGave()
{
    MadeCollection deck;
    deck.noteTypes = {Basic, Named, Cloze};
    deck.decks = {{5, u"Spanish::Animals"_s}};
    // Basic's names do not tell the languages, so its words decide: el gato and grande are in
    // Front, and the report says that the fields were swapped.
    deck.notes = {{1, {u"el gato"_s, u"the cat"_s}, 5},
                  {1, {u"grande"_s, u"big"_s}, 5},
                  {1, {u"<img src=\"perro.jpg\">"_s, u"the dog"_s}, 5},
                  {2, {u"<b>el libro</b>"_s, QString(), u"the book"_s, QString()}, 5},
                  {2, {QString(), QString(), QString(), QString()}, 5},
                  {3, {u"{{c1::La casa}} es grande."_s, QString()}, 5},
                  {99, {u"uno"_s, u"one"_s}, 5}};
    const ImportedRows imported = importBytes(currentPackage(deck), u"animals.apkg"_s);
    QCOMPARE(imported.refusal, QString());
    QCOMPARE(
        importReport(imported, u"animals.apkg"_s),
        u"The file \"animals.apkg\" was read as an Anki package, the deck \"Spanish::Animals\": 3 pairs loaded.\n\n"
        u"Taken:\n• Basic: Back as English and Front as Spanish\n"
        u"• Spanish/English: English as English and Spanish as Spanish\n\n"
        u"Left out:\n• 1 row without either word\n• 1 row with a word on one side only\n"
        u"• 1 cloze note, a sentence with gaps\n• the Audio and Notes fields\n"
        u"• 1 note of a note type the package does not hold\n"
        u"• pictures and sounds, which the game does not import\n\n"
        u"Changed:\n• formatting and sound references taken out of 1 word\n"
        u"• the fields of Basic swapped, as its notes have the Spanish first"_s);
}

// The two numbers are positions in the list, counted from 0; named tells whether a field's name
// gave away its language.
void AnkiPackageTest::fieldsAreChosenByTheirNames_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<qsizetype>("english");
    QTest::addColumn<qsizetype>("spanish");
    QTest::addColumn<bool>("named");
    // Neither name tells a language, so English falls to the first field and Spanish to the
    // second. This is only a first guess, which the notes' words can turn round later.
    QTest::newRow("Front and Back") << QStringList{u"Front"_s, u"Back"_s} << qsizetype(0) << qsizetype(1) << false;
    QTest::newRow("named in English") << QStringList{u"Spanish"_s, u"English"_s} << qsizetype(1) << qsizetype(0)
                                      << true;
    // The Spanish names, with their accents, work as well as the English ones.
    QTest::newRow("named in Spanish") << QStringList{u"Español"_s, u"Imagen"_s, u"Inglés"_s} << qsizetype(2)
                                      << qsizetype(0) << true;
    // The lower-case spanish is found at 2. Audio is passed over, so English gets Word at 1, and
    // one telling name is enough for named.
    QTest::newRow("one named, the other the first left")
        << QStringList{u"Audio"_s, u"Word"_s, u"spanish"_s} << qsizetype(1) << qsizetype(2) << true;
    // Of eight fields, just Term at 4 and Definition at 6 can hold a word; the others are passed
    // over by name.
    QTest::newRow("sounds, pictures and notes never taken")
        << QStringList{u"Picture"_s, u"Sound"_s,         u"IPA"_s,        u"Example sentence"_s,
                       u"Term"_s,    u"Pronunciation"_s, u"Definition"_s, u"Notes"_s}
        << qsizetype(4) << qsizetype(6) << false;
}

void AnkiPackageTest::fieldsAreChosenByTheirNames()
{
    QFETCH(QStringList, fields);
    QFETCH(qsizetype, english);
    QFETCH(qsizetype, spanish);
    QFETCH(bool, named);
    const AnkiFieldChoice choice = chooseAnkiFields(fields);
    QCOMPARE(choice.english, english);
    QCOMPARE(choice.spanish, spanish);
    QCOMPARE(choice.named, named);
    // Two fields are chosen and all others must be listed as left out: six of the eight in the
    // longest row.
    QCOMPARE(choice.leftOut.size(), fields.size() - 2);
}

// The expected reasons are complete, so a package refused on other grounds than the intended ones
// fails too.
void AnkiPackageTest::packagesThatCannotBeReadAreRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("reason");
    // Shared by the rows whose description gives a version the game does not read or cannot be
    // parsed: the player gets the same way out in each case.
    const QString newer = u"it comes from a newer Anki than the game reads: in Anki (2.1.55 or later), choose File > "
                          u"Export, then \"Notes in Plain Text\", and load the file that makes"_s;
    const QByteArray collection = collectionBytes(namedDeck(18));
    const QByteArray current = currentPackage(namedDeck(18));
    QTest::newRow("a newer version") << u"deck.apkg"_s
                                     << zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()},
                                                  {u"collection.anki21b"_s, zstdBytes(collection)},
                                                  {u"meta"_s, metaBytes(4)}})
                                     << newer;
    QTest::newRow("an empty description, version 0")
        << u"deck.apkg"_s << zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()}, {u"meta"_s, metaBytes(0)}})
        << newer;
    // In protobuf, 08 announces a number, and the high bit of FF promises a further byte that
    // never comes.
    QTest::newRow("a description that breaks protobuf")
        << u"deck.apkg"_s
        << zipBytes({{u"collection.anki2"_s, dummyCollectionBytes()}, {u"meta"_s, QByteArray("\x08\xFF", 2)}}) << newer;
    // 15 lies between the two schemas used elsewhere, 11 and 18, so a reader that merely checked a
    // range would let it through.
    MadeCollection otherSchema = namedDeck(18);
    otherSchema.schema = 15;
    QTest::newRow("a schema of another kind") << u"deck.apkg"_s << withoutMeta(collectionBytes(otherSchema))
                                              << u"its collection is of a kind the game does not read (schema 15)"_s;
    QTest::newRow("a zip without a collection") << u"deck.apkg"_s << zipBytes({{u"readme.txt"_s, "hello"}})
                                                << u"it is a zip archive, but holds no Anki collection"_s;
    // A stored entry's two sizes must agree, as nothing else says where it ends.
    QTest::newRow("a stored entry whose declared size lies")
        << u"deck.apkg"_s << withSizeOf(current, "collection.anki21b", 100)
        << u"its zip archive is damaged (Zip archive inconsistent)"_s;
    // A zip archive has its directory at the end, so the first half has lost it.
    QTest::newRow("cut short") << u"deck.apkg"_s << current.first(current.size() / 2)
                               << u"its zip archive is cut short or damaged"_s;
    QTest::newRow("encrypted") << u"deck.apkg"_s
                               << zipBytes({{u"collection.anki21"_s, collection, QByteArray("secret")}})
                               << u"it is encrypted"_s;
    // The database opens, as its beginning is untouched, and is refused once the damaged part is
    // read.
    QTest::newRow("a damaged page") << u"deck.apkg"_s << withoutMeta(withPageDamaged(collection))
                                    << u"its collection is damaged"_s;
    // The first bytes decompress to a proper database, so the missing ten show only at the end of
    // the stream.
    QTest::newRow("a zstd stream cut short")
        << u"deck.apkg"_s
        << zipBytes({{u"collection.anki21b"_s, zstdBytes(collection).chopped(10)}, {u"meta"_s, metaBytes(3)}})
        << u"its collection is cut short"_s;
    QTest::newRow("not SQLite") << u"deck.apkg"_s << withoutMeta("not a database at all")
                                << u"its collection is not an SQLite database"_s;
    // Refused at its first bytes, before it borrows any disk.
    QTest::newRow("a bomb of zeros") << u"deck.apkg"_s
                                     << zipBytes(
                                            {{u"collection.anki21b"_s, zstdBytes(QByteArray(64 * 1024 * 1024, '\0'))},
                                             {u"meta"_s, metaBytes(3)}})
                                     << u"its collection is not an SQLite database"_s;
    // The version table is there and names schema 11, so the collection gets past that check and
    // fails for lack of the notes.
    QTest::newRow("missing the notes") << u"deck.apkg"_s
                                       << withoutMeta(databaseBytes(
                                              "CREATE TABLE col (ver integer); INSERT INTO col VALUES (11);"))
                                       << u"its collection is missing Anki's tables"_s;
    // Nothing in the file runs: not a view, a trigger or a virtual table in place of a table.
    QTest::newRow("a view in place of the notes")
        << u"deck.apkg"_s
        << withoutMeta(databaseBytes("CREATE TABLE col (ver integer, models text, decks text);"
                                     "INSERT INTO col VALUES (11, '{}', '{}');"
                                     "CREATE VIEW notes AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                     "FROM n) SELECT x AS id, x AS mid, 'a' AS flds FROM n;"))
        << u"its collection is missing Anki's tables"_s;
    // SQLite lists a virtual table in its schema as a table, so the name and that type are not
    // enough to tell it from an ordinary one.
    QTest::newRow("a virtual table in place of the notes")
        << u"deck.apkg"_s
        << withoutMeta(databaseBytes("CREATE TABLE col (ver integer, models text, decks text);"
                                     "INSERT INTO col VALUES (11, '{}', '{}');"
                                     "CREATE VIRTUAL TABLE notes USING fts5(id, mid, flds);"))
        << u"its collection is missing Anki's tables"_s;
}

void AnkiPackageTest::packagesThatCannotBeReadAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, package);
    QFETCH(QString, reason);
    const QStringList before = leftInTemp();
    const ImportedRows imported = importBytes(package, fileName);
    QCOMPARE(imported.refusal, reason);
    // A refusal comes without any rows, so nothing half read can reach the player.
    QCOMPARE(rowsOfCells(imported.cells), Rows());
    QCOMPARE(leftInTemp(), before);
}

// A bomb that starts as a database does: a few KiB that decompress to far more than any deck.
void AnkiPackageTest::collectionLargerThanTheLimitIsRefused()
{
    // Passed to the reader in place of its usual limit, so the bomb needs to unpack to just over 8
    // MiB.
    constexpr qint64 Limit = 1024 * 1024;
    // An SQLite header is 100 bytes long. With a genuine one in front, the data passes the check
    // of its first bytes that stops the bomb of plain zeros, and the size limit has to stop it.
    const QByteArray head = collectionBytes(namedDeck(18)).first(100);
    const QByteArray bomb =
        zipBytes({{u"collection.anki21b"_s, zstdBytes(head + QByteArray(8 * Limit, '\0'))}, {u"meta"_s, metaBytes(3)}});
    // Confirms that the package is tiny, so its own size cannot be what gets it refused.
    QVERIFY(bomb.size() < 4096);
    QBuffer device;
    device.setData(bomb);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ImportSource source(device, u"bomb.apkg");
    const QStringList before = leftInTemp();
    // Calls the reader directly, as importBytes() takes no limit. The 1 MiB in the message is the
    // Limit given here.
    QCOMPARE(readAnkiPackage(source, Limit).failure, u"its collection is larger than the 1 MiB the game reads"_s);
    QCOMPARE(leftInTemp(), before);
}

// The copy meets a full disk where the temporary folder is: the player reads why, and nothing of
// the copy is left there.
void AnkiPackageTest::fullTemporaryFolderIsTold()
{
    // Built while the temporary folder is still the usual one, so the full disk affects the import
    // alone.
    const QByteArray package = currentPackage(namedDeck(18));
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it, while the folder it sits on still
    // exists.
    const SmallFileSystem disk(folder.path(), 64 * 1024);
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(u"no small file system can be mounted here: "_s + disk.failure()));
    QVERIFY(disk.fill(u"filler"_s));
    // Keeps an unset TMPDIR apart from an empty one, so that the old state can be restored
    // exactly.
    const std::optional<QByteArray> temporary =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // On Unix, Qt looks up the temporary folder in TMPDIR each time it is asked, so the change
    // takes effect at once.
    qputenv("TMPDIR", folder.path().toUtf8());
    const ImportedRows imported = importBytes(package, u"deck.apkg"_s);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // later tests with the full disk as their temporary folder.
    if (temporary)
        qputenv("TMPDIR", *temporary);
    else
        qunsetenv("TMPDIR");
    QCOMPARE(imported.refusal, u"its collection cannot be copied out: No space left on device"_s);
    // The filler was there before the import, so it must be the one file left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"filler"_s});
}

// The fuzz target reads collections in memory: a collection in WAL mode reads there as its file
// does in a package.
void AnkiPackageTest::collectionIsReadInMemoryAsInAPackage()
{
    // Goes around the package and the temporary file: the bytes are handed over as they are, still
    // marked as WAL.
    AnkiCollection collection(collectionBytes(namedDeck(18)));
    // Must come first, as the note types used below are read here.
    collection.readSchema();
    QCOMPARE(collection.failure(), QString());
    QCOMPARE(collection.noteTypes().size(), std::size_t(1));
    // The deck needs the note types up front to know which fields of a note are the words.
    AnkiDeck deck(collection.noteTypes());
    QVERIFY(
        collection.readNotes([&](qint64 noteType, const AnkiNoteFields& fields) { deck.addNote(noteType, fields); }));
    // The result is the same as that of packagesAreRead() for this deck, which ties the two ways
    // of reading together.
    QCOMPARE(rowsOfCells(deck.pairs(collection.decks(), false).cells), NamedRows);
}
