// Fuzzes the reading of what comes over the local socket between two starts of the game: the
// request a running copy takes from anyone on the machine, and the answer a later start waits
// for, each fed whole and in pieces cut where the fuzzer chose.
#include "framework/core/ExpectedLine.h"
#include "framework/core/OneCopyLines.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Verdict = ExpectedLine::Verdict;

// Fed piece by piece: the verdict, once in, stays, and it is in by the line's last byte.
Verdict read(const std::vector<QByteArrayView>& pieces, const QByteArray& line)
{
    ExpectedLine expected(line);
    qsizetype fed = 0;
    for (const QByteArrayView piece : pieces) {
        const Verdict before = expected.verdict();
        const Verdict after = expected.take(piece);
        FUZZ_REQUIRE(after == expected.verdict() && (before == Verdict::Waiting || after == before));
        fed += piece.size();
        FUZZ_REQUIRE(fed < line.size() || after != Verdict::Waiting);
    }
    return expected.verdict();
}

// Matched by the line and whatever follows it; refused at the first byte that differs; waiting
// while the bytes are the line's start.
Verdict expectedVerdict(const QByteArray& bytes, const QByteArray& line)
{
    if (bytes.startsWith(line))
        return Verdict::Matched;
    return line.startsWith(bytes) ? Verdict::Waiting : Verdict::Refused;
}

} // namespace

// Option bit 0 chooses the answer in place of the request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CutInput input(data, size);
    const QByteArray& line = (input.options() & 1) != 0 ? OneCopyLines::FrontAnswer : OneCopyLines::FrontRequest;
    const Verdict whole = read({QByteArrayView(input.bytes())}, line);
    FUZZ_REQUIRE(whole == expectedVerdict(input.bytes(), line));
    FUZZ_REQUIRE(read(input.pieces(), line) == whole);
    return 0;
}
