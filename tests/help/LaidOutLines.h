// How many lines of printed text fill a block, measured on the text as laid out.
#pragma once

#include <QFont>

// How many lines of plain text in the font fit into a block blockHeight points tall, the last
// one's bottom included. The pitch is the one the text layout gives its lines, which it sets
// on whole points, not the font's own height, so this holds with any font.
int linesPerBlock(const QFont& font, double blockHeight);
