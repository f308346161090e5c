// What the fuzz targets share: the check that stops a run, the input as bytes, a scratch folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>

// Stops the run as a crash that names the broken rule, so that libFuzzer keeps the input.
#define FUZZ_REQUIRE(condition) ((condition) ? void() : fuzzFailure(#condition, __FILE__, __LINE__))

[[noreturn]] void fuzzFailure(const char* condition, const char* file, int line);

// The input without a copy; valid during one call of LLVMFuzzerTestOneInput.
QByteArray inputBytes(const uint8_t* data, size_t size);

// A folder of this process's own, removed when the process ends.
QString scratchFolder();

// Replaces the file at path with bytes.
void writeFileBytes(const QString& path, const QByteArray& bytes);
QByteArray readFileBytes(const QString& path);

// The bytes after the UTF-8 byte-order marks at the start, which the readers skip.
QByteArray withoutByteOrderMarks(const QByteArray& bytes);

// No cell or field of a line-based file can hold a TAB or a line end.
bool holdsTabOrLineEnd(QStringView text);
