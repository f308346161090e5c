// Load File measured as the player meets it: through a new Maintenance window, into an empty list.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>

// Whether Load File tells the player what came in, as it does for another program's form.
enum class Report { None, Shown };

// Loads the file at path once per iteration, counting its peak memory; fails the benchmark when
// the file did not give that many rows without an unexpected question.
void measureLoadFile(benchmark::State& state, const QString& path, Report report, int rows);

// Loads the file at path once per iteration, counting its peak memory; fails the benchmark when
// the load was not refused with a message holding refusal, or changed the list.
void measureRefusedLoad(benchmark::State& state, const QString& path, const QString& refusal);
