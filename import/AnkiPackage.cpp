// Anki's packages, .apkg and .colpkg: zip archives that hold Anki's own database.
#include "import/AnkiPackage.h"

#include "framework/core/Text.h"
#include "import/AnkiDeck.h"
#include "import/AnkiPackagePlugin.h"
#include "import/ImportSource.h"

#include <optional>

namespace {

// The largest collection read: a million notes with years of reviews take some hundreds of MiB,
// and beyond this a package is likelier a bomb than a deck. It bounds the disk a load borrows.
constexpr qint64 CollectionLimit = 1024LL * 1024 * 1024;

// The pairs of the notes as the package hands them over.
class DeckVisitor final : public AnkiPackageVisitor
{
public:
    void collection(const std::vector<AnkiNoteType>& noteTypes, const QStringList& decks) override
    {
        deck_.emplace(noteTypes);
        decks_ = decks;
    }
    void note(qint64 noteType, const AnkiNoteFields& fields) override { deck_->addNote(noteType, fields); }

    PeerRows pairs(bool holdsMedia) { return deck_->pairs(decks_, holdsMedia); }

private:
    std::optional<AnkiDeck> deck_;
    QStringList decks_;
};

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
    const AnkiPackagePlugin& plugin = ankiPackagePlugin();
    return plugin.failure.isEmpty() && plugin.holdsCollection(source.device());
}

PeerRows readAnkiPackage(ImportSource& source)
{
    return readAnkiPackage(source, CollectionLimit);
}

PeerRows readAnkiPackage(ImportSource& source, qint64 collectionLimit)
{
    const AnkiPackagePlugin& plugin = ankiPackagePlugin();
    if (!plugin.failure.isEmpty())
        return refused(plugin.failure);
    DeckVisitor visitor;
    AnkiPackageRead read;
    plugin.readPackage(source.device(), collectionLimit, visitor, read);
    if (!read.failure.isEmpty())
        return refused(read.failure);
    return visitor.pairs(read.holdsMedia);
}
