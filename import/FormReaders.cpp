// Every form Load File reads, how it is recognised and how it is read: one reader a form, each
// with the same signature and the same result.
#include "import/FormReaders.h"

#include "import/AnkiNotes.h"
#include "import/AnkiPackage.h"
#include "import/KWordQuizCsv.h"
#include "import/KvtmlReader.h"
#include "import/QuizletCards.h"
#include "import/RowLines.h"
#include "import/SeparatedText.h"

// No default: a form added and not given its reader here fails to build.
const FormReader& readerOf(FileForm form)
{
    static const FormReader rowLines{isRowLines, readRowLines};
    static const FormReader ankiNotes{isAnkiNotes, readAnkiNotes};
    static const FormReader ankiPackage{isAnkiPackage, readAnkiPackage};
    static const FormReader kvtml{isKvtml, readKvtml};
    static const FormReader kwordQuizCsv{isKWordQuizCsv, readKWordQuizCsv};
    static const FormReader commaSeparated{isCommaSeparated, readCommaSeparated};
    static const FormReader semicolonSeparated{isSemicolonSeparated, readSemicolonSeparated};
    static const FormReader quizletCards{isQuizletCards, readQuizletCards};
    switch (form) {
    case FileForm::RowLines:
        return rowLines;
    case FileForm::AnkiNotes:
        return ankiNotes;
    case FileForm::AnkiPackage:
        return ankiPackage;
    case FileForm::Kvtml:
        return kvtml;
    case FileForm::KWordQuizCsv:
        return kwordQuizCsv;
    case FileForm::CommaSeparated:
        return commaSeparated;
    case FileForm::SemicolonSeparated:
        return semicolonSeparated;
    case FileForm::QuizletCards:
        return quizletCards;
    }
    Q_UNREACHABLE();
}
