// Load File's reading: the form of the chosen file told by its content, and read as that form.
#include "import/ImportFile.h"

#include "framework/Files.h"
#include "framework/Text.h"
#include "import/AnkiNotes.h"
#include "import/KWordQuizCsv.h"
#include "import/KvtmlReader.h"
#include "import/LanguageJudge.h"
#include "import/RowLines.h"
#include "import/SeparatedText.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// The first bytes, enough to tell the forms apart; programs and pictures hold NUL characters
// within them, text does not.
constexpr qsizetype HeadSize = 64 * 1024;

// A zip archive with Anki's collection inside, or a zip named as Anki names its packages.
bool isAnkiPackage(QByteArrayView head, QStringView fileName)
{
    if (!head.startsWith("PK\x03\x04"))
        return false;
    const bool named = hasFileType(fileName, u".apkg") || hasFileType(fileName, u".colpkg");
    return named || head.contains("collection.anki2");
}

FileForm formOfText(TextInputStream& stream, QStringView fileName, std::optional<QChar>& separator)
{
    const bool ankiHeader = isAnkiHeaderLine(stream.nextLine());
    stream.rewind();
    if (ankiHeader)
        return FileForm::AnkiNotes;
    if (isKWordQuizCsv(stream, fileName))
        return FileForm::KWordQuizCsv;
    separator = csvSeparator(stream.utf8(), fileName);
    if (separator)
        return *separator == u';' ? FileForm::SemicolonSeparated : FileForm::CommaSeparated;
    return FileForm::RowLines;
}

PeerRows readPeerForm(FileForm form, TextInputStream& stream, QChar separator)
{
    switch (form) {
    case FileForm::AnkiNotes:
        return readAnkiNotes(stream);
    case FileForm::KWordQuizCsv:
        return readKWordQuizCsv(stream);
    default:
        return readSeparatedText(stream, separator);
    }
}

// Another program's rows: refused when they are broken or hold no pair, else swapped when they
// read Spanish first and the file did not say which column is which.
ImportedRows fromPeer(FileForm form, PeerRows peer)
{
    ImportedRows imported;
    imported.form = form;
    if (!peer.failure.isEmpty())
        imported.refusal = peer.failure;
    else if (peer.cells.empty())
        imported.refusal = u"it holds no pair of words"_s;
    // A broken file gives nothing, not the rows before its fault.
    if (imported.refusal.isEmpty())
        imported.cells = std::move(peer.cells);
    imported.peer = std::move(peer);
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
    if (form != FileForm::RowLines)
        return fromPeer(form, readPeerForm(form, stream, separator.value_or(u',')));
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

} // namespace

ImportedRows readImportedRows(const FolderItem& file)
{
    const ByteFileRead opened = file.OpenAsByteFile();
    if (!opened.device)
        return refused(opened.failure);
    return readImportedRows(*opened.device, file.path());
}

ImportedRows readImportedRows(QIODevice& device, QStringView fileName)
{
    std::optional<QByteArray> head = readFirstBytes(device, HeadSize);
    if (!head)
        return refused(device.errorString());
    if (isAnkiPackage(*head, fileName))
        return refused(u"it is an Anki package, which holds Anki's own database: in Anki (2.1.55 or later), choose "
                       u"File > Export, then \"Notes in Plain Text\", and load the file that makes"_s);
    if (looksLikeKvtml(*head, fileName))
        return fromPeer(FileForm::Kvtml, readKvtml(*head, device));
    std::optional<QByteArray> bytes = readRemainingBytes(device, std::move(*head));
    if (!bytes)
        return refused(device.errorString());
    TextInputStream stream(std::move(*bytes), TextEncoding::Guess);
    if (stream.holdsNulWithin(HeadSize))
        return refused(u"it is not a text file, as it holds NUL characters"_s);
    return fromText(stream, fileName);
}

void swapColumns(ImportedRows& imported)
{
    for (std::size_t i = 0; i + 1 < imported.cells.size(); i += 2)
        std::swap(imported.cells[i], imported.cells[i + 1]);
    imported.swapped = !imported.swapped;
}
