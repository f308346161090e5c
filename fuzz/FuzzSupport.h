// What the fuzz targets share: the check that stops a run, the input as bytes or cut into pieces.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

// Stops the run as a crash that names the broken rule, so that libFuzzer keeps the input.
#define FUZZ_REQUIRE(condition) ((condition) ? void() : fuzzFailure(#condition, __FILE__, __LINE__))

[[noreturn]] void fuzzFailure(const char* condition, const char* file, int line);

// The input without a copy; valid during one call of LLVMFuzzerTestOneInput.
QByteArray inputBytes(const uint8_t* data, size_t size);

// An input read as a stream arrives: its last bytes say how, the rest are the stream's bytes.
class CutInput final
{
public:
    CutInput(const uint8_t* data, size_t size);

    // Bits that each target gives a meaning of its own.
    uint8_t options() const { return options_; }
    const QByteArray& bytes() const { return bytes_; }
    // The bytes in the order they came, cut where the fuzzer chose; some pieces may be empty.
    std::vector<QByteArrayView> pieces() const;

private:
    uint8_t options_ = 0;
    QByteArray bytes_;
    std::vector<qsizetype> cuts_;
};

// The bytes after the UTF-8 byte-order marks at the start, which the readers skip.
QByteArray withoutByteOrderMarks(const QByteArray& bytes);

// No cell or field of a line-based file can hold a TAB or a line end.
bool holdsTabOrLineEnd(QStringView text);

// A folder of this process's own, removed when the process ends.
QString scratchFolder();
