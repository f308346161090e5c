// Load File's reading: the form of the chosen file told by its content, and read as that form.
#include "wordlist/ImportFile.h"

#include "framework/Files.h"
#include "framework/Text.h"
#include "wordlist/AnkiNotes.h"
#include "wordlist/CsvText.h"
#include "wordlist/Kvtml.h"
#include "wordlist/LanguageJudge.h"
#include "wordlist/WordListFile.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// The first bytes, enough to tell the forms apart; programs and pictures hold NUL characters
// within them, text does not.
constexpr qsizetype HeadSize = 64 * 1024;

// A zip archive with Anki's collection inside, or a zip named as Anki names its packages.
bool isAnkiPackage(QByteArrayView head, QStringView fileName)
{
    // These four bytes open a zip archive's first entry. Zip keeps entry names uncompressed, so
    // the collection's name can be found in the head even when a package was renamed to
    // "deck.zip".
    if (!head.startsWith("PK\x03\x04"))
        return false;
    const bool named =
        fileName.endsWith(u".apkg", Qt::CaseInsensitive) || fileName.endsWith(u".colpkg", Qt::CaseInsensitive);
    return named || head.contains("collection.anki2");
}

// Tells the forms apart from the most specific to the least: Anki's header line, KWordQuiz's two
// title lines, then a comma or semicolon split, with plain rows as what remains. The separator is
// set only when the first two tests have failed.
FileForm formOfText(TextInputStream& stream, QStringView fileName, std::optional<QChar>& separator)
{
    const bool ankiHeader = isAnkiHeaderLine(stream.nextLine());
    // The header test used up the first line; the tests and readers that follow must start from
    // the top again.
    stream.rewind();
    if (ankiHeader)
        return FileForm::AnkiNotes;
    if (isKWordQuizCsv(stream, fileName))
        return FileForm::KWordQuizCsv;
    separator = commaSeparator(stream.utf8(), fileName);
    if (separator)
        return *separator == u';' ? FileForm::SemicolonSeparated : FileForm::CommaSeparated;
    return FileForm::RowLines;
}

// Takes only forms found by formOfText other than RowLines, which has its own reader; KVTML is
// read before a text stream exists. The separator matters in the default case alone.
PeerRows readPeerForm(FileForm form, TextInputStream& stream, QChar separator)
{
    switch (form) {
    case FileForm::AnkiNotes:
        return readAnkiNotes(stream);
    case FileForm::KWordQuizCsv:
        return readKWordQuizCsv(stream);
    default:
        return readCommaSeparated(stream, separator);
    }
}

// Another program's rows: refused when they are broken or hold no pair, else swapped when they
// read Spanish first and the file did not say which column is which.
ImportedRows fromPeer(FileForm form, PeerRows peer)
{
    ImportedRows imported;
    imported.form = form;
    // A reader's own failure goes before the empty test, so a file broken before its first pair is
    // refused for its fault and not for holding no words.
    if (!peer.failure.isEmpty())
        imported.refusal = peer.failure;
    else if (peer.cells.empty())
        imported.refusal = u"it holds no pair of words"_s;
    // A broken file gives nothing, not the rows before its fault.
    if (imported.refusal.isEmpty())
        imported.cells = std::move(peer.cells);
    // Kept even after a refusal, and needed by importReport for its counts of what was left out or
    // cleaned.
    imported.peer = std::move(peer);
    // spanishFirst stays true after the swap: it tells what the file had, while swapped tells what
    // was done to the cells.
    if (imported.refusal.isEmpty() && !imported.peer.languagesNamed && readsSpanishFirst(imported.cells)) {
        imported.spanishFirst = true;
        swapColumns(imported);
    }
    return imported;
}

ImportedRows fromText(TextInputStream& stream, QStringView fileName)
{
    std::optional<QChar> separator;
    const FileForm form = formOfText(stream, fileName, separator);
    // The comma is only a filler for the Anki and KWordQuiz forms, which leave the separator unset
    // and never use it.
    if (form != FileForm::RowLines)
        return fromPeer(form, readPeerForm(form, stream, separator.value_or(u',')));
    // Plain rows are not swapped here, unlike those of other programs: spanishFirst is only noted,
    // and the cells stay in the file's order.
    ImportedRows imported;
    imported.cells = readRowLines(stream);
    if (imported.cells.empty())
        imported.refusal = u"it holds no rows, as it is empty or its first line is empty"_s;
    else
        imported.spanishFirst = readsSpanishFirst(imported.cells);
    return imported;
}

ImportedRows refused(QString reason)
{
    ImportedRows imported;
    imported.refusal = std::move(reason);
    return imported;
}

// Grouped as the Maintenance window counts its rows (1,840).
QString counted(qsizetype count, const QString& one, const QString& many)
{
    // One is spelled out to take the singular: 1 gives "1 pair" and 1840 gives "1,840 pairs".
    if (count == 1)
        return u"1 "_s + one;
    return Format(count, u"###,###,###"_s) + u' ' + many;
}

QString formName(FileForm form)
{
    switch (form) {
    case FileForm::AnkiNotes:
        return u"an Anki export (Notes in Plain Text)"_s;
    case FileForm::Kvtml:
        return u"a KWordQuiz or Parley file (KVTML)"_s;
    case FileForm::KWordQuizCsv:
        return u"a KWordQuiz CSV file"_s;
    case FileForm::CommaSeparated:
        return u"comma-separated text, as Quizlet and spreadsheets export it"_s;
    case FileForm::SemicolonSeparated:
        return u"semicolon-separated text, as spreadsheets export it"_s;
    case FileForm::RowLines:
        break;
    }
    return u"tab-delimited text"_s;
}

QString joinedNames(const QStringList& names)
{
    // Without this, a single name would get a leading " and ". Three names A, B, C become "A, B
    // and C".
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(u", "_s) + u" and "_s + names.last();
}

QStringList leftOut(const PeerRows& peer)
{
    QStringList lines;
    if (peer.headerLines > 0)
        lines.append(counted(peer.headerLines, u"header line"_s, u"header lines"_s));
    QStringList named;
    // A nameless column still gets an entry, so the list shows no gap and the choice between
    // "column" and "columns" counts it.
    for (const QString& name : peer.namedColumnsLeftOut)
        named.append(name.isEmpty() ? u"one without a name"_s : name);
    if (!named.isEmpty())
        lines.append(u"the "_s + joinedNames(named) + (named.size() == 1 ? u" column"_s : u" columns"_s));
    if (peer.otherColumnsLeftOut > 0)
        lines.append(counted(peer.otherColumnsLeftOut, u"more column"_s, u"more columns"_s));
    if (peer.rowsWithoutWords > 0)
        lines.append(counted(peer.rowsWithoutWords, u"row without either word"_s, u"rows without either word"_s));
    return lines;
}

QStringList changed(const ImportedRows& imported)
{
    QStringList lines;
    if (imported.peer.fieldsCleaned > 0)
        lines.append(u"formatting and sound references taken out of "_s +
                     counted(imported.peer.fieldsCleaned, u"word"_s, u"words"_s));
    if (imported.swapped)
        lines.append(u"the columns swapped, as the file has the Spanish first"_s);
    return lines;
}

QString bulleted(const QString& heading, const QStringList& lines)
{
    // With nothing to list the heading goes too, so the report has no empty section.
    if (lines.isEmpty())
        return {};
    return u"\n\n"_s + heading + u"\n• "_s + lines.join(u"\n• "_s);
}

} // namespace

ImportedRows readImportedRows(const FolderItem& file)
{
    const ByteFileRead opened = file.OpenAsByteFile();
    if (!opened.device)
        return refused(opened.failure);
    // The path goes along because several form tests also look at the name's ending.
    return readImportedRows(*opened.device, file.path());
}

ImportedRows readImportedRows(QIODevice& device, QStringView fileName)
{
    // Only the head is read at first, as the package and KVTML tests need no more. Each later step
    // is handed these bytes together with the device, which has already moved past them.
    std::optional<QByteArray> head = readFirstBytes(device, HeadSize);
    if (!head)
        return refused(device.errorString());
    // This must come before the NUL test below, which would at best refuse a package as not being
    // text, without telling the player how to export the notes.
    if (isAnkiPackage(*head, fileName))
        return refused(u"it is an Anki package, which holds Anki's own database: in Anki (2.1.55 or later), choose "
                       u"File > Export, then \"Notes in Plain Text\", and load the file that makes"_s);
    if (looksLikeKvtml(*head, fileName))
        return fromPeer(FileForm::Kvtml, readKvtml(*head, device));
    // The head is moved in and joined with the rest, so it must not be used after this line.
    std::optional<QByteArray> bytes = readRemainingBytes(device, std::move(*head));
    if (!bytes)
        return refused(device.errorString());
    TextInputStream stream(std::move(*bytes), TextEncoding::Guess);
    if (stream.holdsNulWithin(HeadSize))
        return refused(u"it is not a text file, as it holds NUL characters"_s);
    return fromText(stream, fileName);
}

// Exchanges the two cells of each row in place: perro, dog, gato, cat becomes dog, perro, cat,
// gato. A second call restores the order and clears the flag, so the flag always tells whether the
// cells differ from the file's order. The bound i + 1 leaves an odd last cell alone and copes with
// an empty list.
void swapColumns(ImportedRows& imported)
{
    for (std::size_t i = 0; i + 1 < imported.cells.size(); i += 2)
        std::swap(imported.cells[i], imported.cells[i + 1]);
    imported.swapped = !imported.swapped;
}

QString importReport(const ImportedRows& imported, const QString& path)
{
    // Tab-delimited rows taken as they stand need no report, and the empty text says so; once
    // their columns have been swapped there is something to tell.
    if (imported.form == FileForm::RowLines && !imported.swapped)
        return {};
    // Cells lie flat, two to a row, so 3680 cells are reported as 1,840 pairs.
    const QString pairs = counted(qsizetype(imported.cells.size() / 2), u"pair"_s, u"pairs"_s);
    // All three values go into one arg() call, which fills the places in a single pass; in a chain
    // of calls, a path holding "%2" would be taken for a place to fill.
    return u"The file \"%1\" was read as %2: %3 loaded."_s.arg(path, formName(imported.form), pairs) +
           bulleted(u"Left out:"_s, leftOut(imported.peer)) + bulleted(u"Changed:"_s, changed(imported));
}
