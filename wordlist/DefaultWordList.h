// The built-in default word list: 1840 English–Spanish pairs compiled into the program.
#pragma once

#include <QList>
#include <QString>

#include <vector>

struct WordPair
{
    QString english;
    QString spanish;

    friend bool operator==(const WordPair&, const WordPair&) = default;
};

// The pairs in their stored order: alphabetical by English, ignoring letter case and accents.
QList<WordPair> defaultWordList();

// The pairs' cells row after row, English then Spanish, as a list model takes them.
std::vector<QString> rowCells(const QList<WordPair>& pairs);
