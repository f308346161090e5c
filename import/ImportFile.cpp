// Load File's reading: the form of the chosen file told by its content, and read as that form.
#include "import/ImportFile.h"

#include "framework/core/Files.h"
#include "import/FormReaders.h"
#include "import/ImportSource.h"
#include "import/LanguageJudge.h"

using namespace Qt::StringLiterals;

namespace {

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

// The game's own rows, taken as they are: the player is asked before they are swapped.
ImportedRows fromRowLines(PeerRows rows)
{
    ImportedRows imported;
    imported.cells = std::move(rows.cells);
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

// The first form that recognises the file; nullopt when it cannot be read so far.
std::optional<FileForm> recognisedForm(ImportSource& source)
{
    for (const FileForm form : RecognitionOrder) {
        if (!source.failure().isEmpty())
            return std::nullopt;
        if (readerOf(form).recognises(source))
            return form;
    }
    Q_ASSERT(!source.failure().isEmpty());
    return std::nullopt;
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
    ImportSource source(device, fileName);
    const std::optional<FileForm> form = recognisedForm(source);
    if (!form)
        return refused(source.failure());
    PeerRows rows = readerOf(*form).read(source);
    return *form == FileForm::RowLines ? fromRowLines(std::move(rows)) : fromPeer(*form, std::move(rows));
}

void swapColumns(ImportedRows& imported)
{
    swapPairs(imported.cells);
    imported.swapped = !imported.swapped;
}
