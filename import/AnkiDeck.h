// The pairs of an Anki package's notes, note type by note type: which two fields each type's
// notes give, and what is told of it.
#pragma once

#include "import/AnkiPackageLibrary.h"
#include "import/PeerRows.h"

#include <QStringList>

#include <map>
#include <optional>

// The two fields a note type's notes give, by position.
struct AnkiFieldChoice
{
    std::optional<qsizetype> english;
    std::optional<qsizetype> spanish;
    // Whether a field named for a language decided, rather than the words.
    bool named = false;
    // The fields not taken, by name.
    QStringList leftOut;
};

// A field named for a language takes that language's column; a field whose name says it holds
// sounds, pictures, pronunciation, examples or notes is never taken; otherwise the first two
// fields left, in order.
AnkiFieldChoice chooseAnkiFields(const QStringList& fields);

class AnkiDeck final
{
public:
    explicit AnkiDeck(std::vector<AnkiNoteType> noteTypes);
    AnkiDeck(const AnkiDeck&) = delete;
    AnkiDeck& operator=(const AnkiDeck&) = delete;

    // A note's fields, made plain as Anki's notes in plain text are.
    void addNote(qint64 noteType, const AnkiNoteFields& fields);
    // The pairs of every note type, each swapped where its fields name no language and its words
    // read Spanish first, with what the player is told: the decks, what each type gave, and
    // what was left out. Called once, when every note was added.
    PeerRows pairs(const QStringList& decks, bool holdsMedia);

private:
    struct TypeRows
    {
        const AnkiNoteType* type;
        AnkiFieldChoice choice;
        // The numbers of the pairs its notes gave.
        std::vector<std::size_t> rows;
        int notes = 0;
    };

    std::vector<AnkiNoteType> noteTypes_;
    std::map<qint64, TypeRows> rowsByType_;
    // Every note type's pairs, in the order of their notes.
    PeerRows rows_;
    int clozeNotes_ = 0;
    int notesWithoutType_ = 0;
};
