// Made-up word lists in the forms the benchmarks load: the game's own file, KVTML, Anki's notes in
// plain text and a current Anki package.
#include "samples/WordListFiles.h"

#include "framework/core/Files.h"
#include "samples/AnkiPackages.h"
#include "samples/FileBytes.h"
#include "wordlist/KvtmlWriter.h"

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Anki keeps the formatting its editor made: one field in 11 is bold and one in 25 ends in the
// "&nbsp;" a typed trailing blank becomes, so about one field in eight carries HTML.
QString ankiField(const QString& text, int field)
{
    // Field 0 meets both conditions and becomes "<b>text</b>&nbsp;", with the blank outside the
    // bold.
    QString html = field % 11 == 0 ? u"<b>"_s + text + u"</b>"_s : text;
    if (field % 25 == 0)
        html += u"&nbsp;"_s;
    return html;
}

// Closes the stream, so it has to be a writer's last step. A failure ends the program through
// qFatal, so no caller goes on with a file that was not fully written.
void commit(TextOutputStream& stream, const QString& path)
{
    if (const std::optional<FileFailure> failure = stream.Close())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(failure->reason));
}

} // namespace

void writeWordListFile(const QString& path, const RowOptions& rows)
{
    if (!writeFile(path, rowLines(rows, "\n")))
        qFatal("cannot write %s", qPrintable(path));
}

void writeKvtmlFile(const QString& path, const RowOptions& rows)
{
    const std::vector<WordPair> pairs = madeRows(rows);
    TextOutputStream stream(path);
    // The accessor hands out references into pairs, which must stay unchanged until writeKvtml
    // returns. The spelled-out return type matters: a deduced one would copy each string.
    writeKvtml(stream, int(pairs.size()), [&pairs](int row, int column) -> const QString& {
        const WordPair& pair = pairs[size_t(row)];
        return column == 0 ? pair.english : pair.spanish;
    });
    commit(stream, path);
}

void writeAnkiNotesFile(const QString& path, const RowOptions& rows)
{
    const std::vector<WordPair> pairs = madeRows(rows);
    TextOutputStream stream(path);
    stream.WriteLine(u"#separator:tab"_s);
    stream.WriteLine(u"#html:true"_s);
    // Columns count from 1 here, so 3 is the field after the English and Spanish.
    stream.WriteLine(u"#tags column:3"_s);
    for (int row = 0; row < int(pairs.size()); ++row) {
        const WordPair& pair = pairs[size_t(row)];
        // Fields are numbered through the whole file, two a row: row 5 holds fields 10 and 11, so
        // only its Spanish is bold. The lesson tag runs from 1 to 30 and starts over at row 30.
        stream.WriteLine(ankiField(pair.english, 2 * row) + u'\t' + ankiField(pair.spanish, 2 * row + 1) +
                         u"\tspanish lesson%1"_s.arg(row % 30 + 1));
    }
    commit(stream, path);
}

qint64 writeAnkiPackageFile(const QString& path, const RowOptions& rows)
{
    const std::vector<WordPair> pairs = madeRows(rows);
    MadeCollection collection;
    collection.noteTypes = {{1, u"Basic"_s, {u"Front"_s, u"Back"_s}},
                            {2, u"Basic (Spanish front)"_s, {u"Front"_s, u"Back"_s}},
                            {3, u"Vocabulary"_s, {u"English"_s, u"Spanish"_s, u"Audio"_s}}};
    // Deck 1 is the Default, so this one takes 2, the deck id each note below is given.
    collection.decks = {{2, u"Spanish lessons"_s}};
    collection.notes.reserve(pairs.size());
    for (int row = 0; row < int(pairs.size()); ++row) {
        const WordPair& pair = pairs[size_t(row)];
        const QString front = ankiField(pair.english, 2 * row);
        const QString back = ankiField(pair.spanish, 2 * row + 1);
        // Rows 0, 1 and 2 get types 1, 2 and 3, the ids declared above. The fields must follow the
        // order of their type's names, hence the swap for type 2 and the third field for type 3.
        const int type = row % 3 + 1;
        QStringList fields = type == 2 ? QStringList{back, front} : QStringList{front, back};
        if (type == 3)
            fields.append(u"[sound:word%1.mp3]"_s.arg(row));
        collection.notes.push_back({type, fields, 2});
    }
    const QByteArray bytes = collectionBytes(collection);
    if (!writeFile(path, currentPackage(bytes)))
        qFatal("cannot write %s", qPrintable(path));
    return bytes.size();
}
