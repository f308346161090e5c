// Word-list rows made up for the tests, the benchmarks and the fuzz targets: the same rows for the
// same options, made one at a time straight into the bytes of their lines.
#pragma once

#include "base/WordPair.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

struct RowOptions
{
    enum class Words {
        // "row 000042 ñandú" and "fila 000042 canción": distinct, and quick to make even in a
        // Debug build; 40 bytes a line with LF below a million rows.
        Numbered,
        // Accented phrases of one to six words, mostly one, drawn from a fixed seed.
        Realistic,
    };

    int count = 0;
    Words words = Words::Numbered;
    // Sorted by English as the game sorts a list, each row's key made once; otherwise in the order made.
    bool sorted = false;
};

// Realistic rows in the order the game saves them, as the benchmarks load them.
inline RowOptions sortedRealisticRows(int count)
{
    return {count, RowOptions::Words::Realistic, true};
}

// The rows as the lines of the game's word-list file, each ending in lineEnd.
QByteArray rowLines(const RowOptions& options, QByteArrayView lineEnd);
// The rows as pairs, for the files of other forms.
std::vector<WordPair> madeRows(const RowOptions& options);
