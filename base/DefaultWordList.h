// The built-in default word list: 1840 English–Spanish pairs compiled into the program.
#pragma once

#include "base/WordPair.h"

#include <QList>
#include <QString>

#include <vector>

// The pairs in their stored order: alphabetical by English, ignoring letter case and accents.
QList<WordPair> defaultWordList();

// The pairs' cells row after row, English then Spanish, as a list model takes them.
std::vector<QString> rowCells(const QList<WordPair>& pairs);
