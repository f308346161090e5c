// A pair of the word list: an English word or phrase and its Spanish translation.
#pragma once

#include <QHashFunctions>
#include <QString>

struct WordPair
{
    QString english;
    QString spanish;

    friend bool operator==(const WordPair&, const WordPair&) = default;
};

inline size_t qHash(const WordPair& pair, size_t seed = 0)
{
    return qHashMulti(seed, pair.english, pair.spanish);
}
