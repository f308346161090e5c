// KWordQuiz's "CSV", which is TAB-separated despite its name.
#include "import/KWordQuizCsv.h"

#include "framework/core/Files.h"
#include "framework/core/Text.h"
#include "import/DelimitedText.h"
#include "import/ImportSource.h"

bool isKWordQuizCsv(TextInputStream& stream, QStringView fileName)
{
    if (!hasFileType(fileName, u".csv"))
        return false;
    bool labelled = true;
    // A line without a TAB is judged whole, one with a TAB by its first cell: "Title:", TAB,
    // "Animals" passes. The first line that fails ends the loop.
    for (int i = 0; i < 2 && labelled; ++i) {
        const QStringView line = stream.nextLine();
        const qsizetype tab = line.indexOf(u'\t');
        labelled = (tab < 0 ? line : line.first(tab)).trimmed().endsWith(u':');
    }
    // Rewound whatever the answer, as readKWordQuizCsv() skips two lines counted from the start of
    // this same stream.
    stream.rewind();
    return labelled;
}

PeerRows readKWordQuizCsv(TextInputStream& stream)
{
    PeerRows rows;
    stream.nextLine();
    stream.nextLine();
    rows.headerLines = 2;
    DelimitedReader reader(stream, u'\t', rows.headerLines);
    readRecords(reader, rows);
    return rows;
}

bool isKWordQuizCsv(ImportSource& source)
{
    TextInputStream* text = source.text();
    return text && isKWordQuizCsv(*text, source.fileName());
}

PeerRows readKWordQuizCsv(ImportSource& source)
{
    // The text must exist here: isKWordQuizCsv() says yes only when source.text() gave one, and
    // the source keeps it.
    return readKWordQuizCsv(*source.text());
}
