// The forms Load File reads. Row lines are the game's own, read exactly as the word-list file is.
#pragma once

enum class FileForm {
    RowLines,
    AnkiNotes,
    AnkiPackage,
    Kvtml,
    KWordQuizCsv,
    CommaSeparated,
    SemicolonSeparated,
    QuizletCards
};
