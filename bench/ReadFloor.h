// The floor a word list's reading is compared with: the file read whole and each line split into
// two strings, with no encoding guess and no check for read errors.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>

// Reads and splits the file at path once per iteration, counting its peak memory.
void measureReadFloor(benchmark::State& state, const QString& path);
