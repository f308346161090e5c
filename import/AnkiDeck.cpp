// The pairs of an Anki package's notes, note type by note type: which two fields each type's
// notes give, and what is told of it.
#include "import/AnkiDeck.h"

#include "framework/core/Text.h"
#include "import/HtmlText.h"
#include "import/LanguageJudge.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Words in a field's name that say it holds no word of a pair.
constexpr std::array<QStringView, 15> NotWords = {u"audio",         u"sound",    u"sounds",   u"image",  u"images",
                                                  u"picture",       u"pictures", u"photo",    u"photos", u"ipa",
                                                  u"pronunciation", u"example",  u"examples", u"note",   u"notes"};

// Compares whole words, lower-cased and stripped of non-letters at both ends: "Audio_1" and
// "(Example 2)" match, "Soundtrack" does not. A word without letters shrinks to nothing and
// matches nothing.
bool holdsNoWords(const QString& name)
{
    const QString lower = name.toLower();
    for (const QStringView word : QStringView(lower).tokenize(u' ', Qt::SkipEmptyParts)) {
        QStringView letters = word;
        while (!letters.isEmpty() && !letters.front().isLetter())
            letters = letters.sliced(1);
        while (!letters.isEmpty() && !letters.back().isLetter())
            letters.chop(1);
        if (std::find(NotWords.begin(), NotWords.end(), letters) != NotWords.end())
            return true;
    }
    return false;
}

// The first match wins; a later field named for the same language ends up among those left out.
std::optional<qsizetype> fieldNamed(const QStringList& fields, Language language)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (languageNamed(fields[i]) == language)
            return i;
    }
    return std::nullopt;
}

// Empty when the type has no such field or the note has fewer fields than its type. cleaned goes
// up by one only if making the text plain changed it.
QString fieldText(const AnkiNoteFields& fields, std::optional<qsizetype> index, int& cleaned)
{
    if (!index || *index >= fields.size())
        return {};
    const QString text = QString::fromUtf8(fields[*index]);
    QString plain = plainTextOfHtml(text);
    cleaned += plain != text ? 1 : 0;
    return plain;
}

} // namespace

AnkiFieldChoice chooseAnkiFields(const QStringList& fields)
{
    AnkiFieldChoice choice;
    choice.english = fieldNamed(fields, Language::English);
    choice.spanish = fieldNamed(fields, Language::Spanish);
    choice.named = choice.english || choice.spanish;
    // Fills the sides still open, English before Spanish: Front, Back gives 0 and 1. With Spanish
    // named at 0, the next usable field becomes English. An empty choice equals no index, so the
    // comparisons hold before either side is set.
    for (qsizetype i = 0; i < fields.size() && !(choice.english && choice.spanish); ++i) {
        if (i == choice.english || i == choice.spanish || holdsNoWords(fields[i]) ||
            languageNamed(fields[i]) != Language::Unknown)
            continue;
        (choice.english ? choice.spanish : choice.english) = i;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i != choice.english && i != choice.spanish)
            choice.leftOut.append(fields[i]);
    }
    return choice;
}

AnkiDeck::AnkiDeck(std::vector<AnkiNoteType> noteTypes) : noteTypes_(std::move(noteTypes))
{
    // Each entry points into noteTypes_, which must therefore stay unchanged while the deck lives.
    // If two types share an id, emplace keeps the first.
    for (const AnkiNoteType& type : noteTypes_)
        rowsByType_.emplace(type.id, TypeRows{&type, chooseAnkiFields(type.fields), {}});
}

void AnkiDeck::addNote(qint64 noteType, const AnkiNoteFields& fields)
{
    const auto found = rowsByType_.find(noteType);
    if (found == rowsByType_.end()) {
        ++notesWithoutType_;
        return;
    }
    TypeRows& typeRows = found->second;
    // Counted before the cloze check and whether or not a pair results; pairs() passes over types
    // whose count is still 0.
    ++typeRows.notes;
    if (typeRows.type->cloze) {
        ++clozeNotes_;
        return;
    }
    int cleaned = 0;
    QString english = fieldText(fields, typeRows.choice.english, cleaned);
    QString spanish = fieldText(fields, typeRows.choice.spanish, cleaned);
    // A side that held only a picture or a sound leaves no pair.
    if (!english.isEmpty() && !spanish.isEmpty()) {
        rows_.fieldsCleaned += cleaned;
        // A pair is two cells, so with 6 cells stored the next pair is number 3. The number has to
        // be taken before addRow adds the cells.
        typeRows.rows.push_back(rows_.cells.size() / 2);
    }
    rows_.addRow(std::move(english), std::move(spanish));
}

PeerRows AnkiDeck::pairs(const QStringList& decks, bool holdsMedia)
{
    // The rows are moved out, so a second call could not give them again.
    PeerRows pairs = std::move(rows_);
    // The reader decides each type's columns itself.
    pairs.languagesNamed = true;
    QStringList fieldsLeftOut;
    for (const auto& [id, typeRows] : rowsByType_) {
        if (typeRows.notes == 0 || typeRows.type->cloze)
            continue;
        const std::vector<std::size_t>& rows = typeRows.rows;
        const AnkiFieldChoice& choice = typeRows.choice;
        const QString& name = typeRows.type->name;
        const QStringList& fields = typeRows.type->fields;
        const QString english = choice.english ? fields[*choice.english] : u"no field"_s;
        const QString spanish = choice.spanish ? fields[*choice.spanish] : u"no field"_s;
        // Judged on this type's own pairs, so one type can be swapped while another stays as it
        // is. A single field named for a language is enough to rule the swap out.
        const bool swapped = !choice.named && readsSpanishFirst(pairs.cells, rows);
        if (swapped) {
            swapPairs(pairs.cells, rows);
            pairs.otherChanged.append(u"the fields of %1 swapped, as its notes have the Spanish first"_s.arg(name));
        }
        // english and spanish still hold the names as first chosen, so a swap is told by
        // exchanging them: Front and Back become "Back as English and Front as Spanish".
        pairs.taken.append(u"%1: %2 as English and %3 as Spanish"_s.arg(name, swapped ? spanish : english,
                                                                        swapped ? english : spanish));
        // Types often share field names; each name is told once, where it first appears.
        for (const QString& field : choice.leftOut) {
            if (!fieldsLeftOut.contains(field))
                fieldsLeftOut.append(field);
        }
    }
    pairs.clozeNotes = clozeNotes_;
    if (!fieldsLeftOut.isEmpty())
        pairs.otherLeftOut.append(
            u"the %1 %2"_s.arg(inProse(fieldsLeftOut), fieldsLeftOut.size() == 1 ? u"field"_s : u"fields"_s));
    if (notesWithoutType_ > 0)
        pairs.otherLeftOut.append(u"%1 of a note type the package does not hold"_s.arg(
            notesWithoutType_ == 1 ? u"1 note"_s : u"%1 notes"_s.arg(notesWithoutType_)));
    if (holdsMedia)
        pairs.otherLeftOut.append(u"pictures and sounds, which the game does not import"_s);
    // Without decks, from is left as it was.
    if (decks.size() == 1)
        pairs.from = u"the deck \"%1\""_s.arg(decks.first());
    else if (decks.size() > 1)
        pairs.from = u"%1 decks"_s.arg(decks.size());
    return pairs;
}
