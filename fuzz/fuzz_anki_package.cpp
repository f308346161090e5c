// Fuzzes the reading of Anki's packages. The first byte's lowest bit says what the rest is: a
// package as Load File meets it, its archive, description and collection read by the game's
// module, or a collection alone, opened in memory, whose note types and notes give pairs as a
// package's would. Whatever they hold, what comes in is pairs, every note is a pair or counted as
// left out, and nothing is left in the temporary folder.
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "import/AnkiCollection.h"
#include "import/AnkiDeck.h"
#include "import/AnkiPackage.h"
#include "import/ImportSource.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Small, so that a bomb is met within the run's time; the bound is what is checked.
constexpr qint64 CollectionLimit = 4 * 1024 * 1024;

void checkPairs(const PeerRows& rows)
{
    checkPeerCells(rows.cells);
    FUZZ_REQUIRE(rows.failure.isEmpty() || rows.cells.empty());
}

// A note type's two fields are two, and every other field is named as left out.
void checkFieldChoice(const AnkiNoteType& type)
{
    const AnkiFieldChoice choice = chooseAnkiFields(type.fields);
    FUZZ_REQUIRE(!choice.english || !choice.spanish || *choice.english != *choice.spanish);
    const qsizetype taken = (choice.english ? 1 : 0) + (choice.spanish ? 1 : 0);
    FUZZ_REQUIRE(choice.leftOut.size() == type.fields.size() - taken);
}

void readPackage(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly));
    ImportSource source(device, u"deck.apkg");
    checkPairs(readAnkiPackage(source, CollectionLimit));
    // The collection's copy goes as soon as SQLite holds it open, refused or not.
    FUZZ_REQUIRE(QDir::temp().entryList({u"lexorino-*"_s}, QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

void readCollection(const QByteArray& bytes)
{
    AnkiCollection collection(bytes);
    collection.readSchema();
    if (!collection.failure().isEmpty())
        return;
    const std::vector<AnkiNoteType>& types = collection.noteTypes();
    std::for_each(types.begin(), types.end(), checkFieldChoice);
    AnkiDeck deck(types);
    int notes = 0;
    int withoutType = 0;
    const bool read = collection.readNotes([&](qint64 noteType, const AnkiNoteFields& fields) {
        ++notes;
        withoutType += std::none_of(types.begin(), types.end(), [&](const auto& type) { return type.id == noteType; });
        deck.addNote(noteType, fields);
    });
    FUZZ_REQUIRE(read == collection.failure().isEmpty());
    const PeerRows pairs = deck.pairs(collection.decks(), false);
    checkPairs(pairs);
    if (read)
        FUZZ_REQUIRE(qsizetype(pairs.cells.size() / 2) + pairs.rowsLeftOut() + withoutType == notes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = inputBytes(data + 1, size - 1);
    if (data[0] & 1)
        readCollection(bytes);
    else
        readPackage(bytes);
    return 0;
}
