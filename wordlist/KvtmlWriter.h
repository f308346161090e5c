// The writer of KVTML 2, the vocabulary format of KWordQuiz and Parley, as Save File writes it.
#pragma once

#include <QString>

#include <functional>

class TextOutputStream;

// Writes rows as KVTML 2: the identifiers English ("en") and Spanish ("es"), one entry a row,
// an empty cell as an empty text. Characters XML cannot hold become U+FFFD.
void writeKvtml(TextOutputStream& stream, int rows, const std::function<const QString&(int, int)>& cell);
