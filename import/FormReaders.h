// Every form Load File reads, how it is recognised and how it is read: one reader a form, each
// with the same signature and the same result.
#pragma once

#include "import/FileForm.h"
#include "import/PeerRows.h"

#include <array>

class ImportSource;

struct FormReader
{
    // Whether the file is of the form, from its head and name, or from its text.
    bool (*recognises)(ImportSource& source);
    PeerRows (*read)(ImportSource& source);
};

// The reader of a form.
const FormReader& readerOf(FileForm form);

// The order the forms are tried in: those told by their bytes, then those told by their text;
// a text of none of them is the game's own row lines.
inline constexpr std::array RecognitionOrder{
    FileForm::AnkiPackage,  FileForm::Kvtml,          FileForm::AnkiNotes,          FileForm::QuizletCards,
    FileForm::KWordQuizCsv, FileForm::CommaSeparated, FileForm::SemicolonSeparated, FileForm::RowLines};
