// What Load File tells the player of another program's file, or of columns swapped.
#include "import/ImportReport.h"

#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

namespace {

// Grouped as the Maintenance window counts its rows (1,840).
QString counted(qsizetype count, const QString& one, const QString& many)
{
    // A count of 1 is spelled out here and never reaches Format, so the singular needs no number
    // pattern; 1840 pairs go the other way and come out as "1,840 pairs".
    if (count == 1)
        return u"1 "_s + one;
    return Format(count, u"###,###,###"_s) + u' ' + many;
}

QString formName(FileForm form)
{
    // Row lines leave the switch and share the return below it, which also gives the function a
    // value on a path where no case returns.
    switch (form) {
    case FileForm::AnkiNotes:
        return u"an Anki export (Notes in Plain Text)"_s;
    case FileForm::AnkiPackage:
        return u"an Anki package"_s;
    case FileForm::Kvtml:
        return u"a KWordQuiz or Parley file (KVTML)"_s;
    case FileForm::KWordQuizCsv:
        return u"a KWordQuiz CSV file"_s;
    case FileForm::CommaSeparated:
        return u"comma-separated text, as Quizlet and spreadsheets export it"_s;
    case FileForm::SemicolonSeparated:
        return u"semicolon-separated text, as spreadsheets export it"_s;
    case FileForm::QuizletCards:
        return u"Quizlet's export with a semicolon between cards"_s;
    case FileForm::RowLines:
        break;
    }
    return u"tab-delimited text"_s;
}

// A count of zero adds no line, so a file that lost nothing yields an empty list and bulleted()
// then drops the whole heading.
QStringList leftOut(const PeerRows& peer)
{
    QStringList lines;
    if (peer.headerLines > 0)
        lines.append(counted(peer.headerLines, u"header line"_s, u"header lines"_s));
    QStringList named;
    // A column left out may have an empty name, as its file gave it none; it is still listed, so
    // that the player sees it was there.
    for (const QString& name : peer.namedColumnsLeftOut)
        named.append(name.isEmpty() ? u"one without a name"_s : name);
    if (!named.isEmpty())
        lines.append(u"the "_s + inProse(named) + (named.size() == 1 ? u" column"_s : u" columns"_s));
    if (peer.otherColumnsLeftOut > 0)
        lines.append(counted(peer.otherColumnsLeftOut, u"more column"_s, u"more columns"_s));
    if (peer.rowsWithoutWords > 0)
        lines.append(counted(peer.rowsWithoutWords, u"row without either word"_s, u"rows without either word"_s));
    if (peer.rowsWithOneSide > 0)
        lines.append(counted(peer.rowsWithOneSide, u"row with a word on one side only"_s,
                             u"rows with a word on one side only"_s));
    if (peer.clozeNotes > 0)
        lines.append(
            counted(peer.clozeNotes, u"cloze note, a sentence with gaps"_s, u"cloze notes, sentences with gaps"_s));
    return lines + peer.otherLeftOut;
}

QStringList changed(const ImportedRows& imported)
{
    QStringList lines;
    if (imported.peer.fieldsCleaned > 0)
        lines.append(u"formatting and sound references taken out of "_s +
                     counted(imported.peer.fieldsCleaned, u"word"_s, u"words"_s));
    // swapColumns() flips this flag each time, so columns swapped twice are back in the file's
    // order and are not reported.
    if (imported.swapped)
        lines.append(u"the columns swapped, as the file has the Spanish first"_s);
    return lines + imported.peer.otherChanged;
}

QString bulleted(const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    // The first bullet is written here because join() puts its separator only between lines, not
    // before the first.
    return u"\n\n"_s + heading + u"\n• "_s + lines.join(u"\n• "_s);
}

} // namespace

QString importReport(const ImportedRows& imported, const QString& path)
{
    // Row lines that were swapped do get a report, under the name formName() gives them after its
    // switch.
    if (imported.form == FileForm::RowLines && !imported.swapped)
        return {};
    // Two cells make a pair: 3680 cells are reported as "1,840 pairs".
    const QString pairs = counted(qsizetype(imported.cells.size() / 2), u"pair"_s, u"pairs"_s);
    const QString from = imported.peer.from.isEmpty() ? QString() : u", "_s + imported.peer.from;
    // One arg() call fills the four places in a single pass. Chained calls would search the text
    // already filled in, so a path that itself holds "%1" would be altered.
    return u"The file \"%1\" was read as %2%3: %4 loaded."_s.arg(path, formName(imported.form), from, pairs) +
           bulleted(u"Taken:"_s, imported.peer.taken) + bulleted(u"Left out:"_s, leftOut(imported.peer)) +
           bulleted(u"Changed:"_s, changed(imported));
}
