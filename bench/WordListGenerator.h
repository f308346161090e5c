// Realistic word lists for the benchmarks: accented UTF-8 phrases of one to six words.
#pragma once

#include <QString>

// Writes a word-list file of rows lines, sorted by English as the program saves it.
void writeWordListFile(const QString& path, int rows);
