// Fuzzes the reader of KVTML's first version: each input is what lies inside the root, which
// names no version, so that every input is read as version 1 and none as version 2.
#include "fuzz/FuzzSupport.h"
#include "fuzz/KvtmlChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PeerRows rows = checkKvtmlBytes("<kvtml encoding=\"UTF-8\">" + inputBytes(data, size) + "</kvtml>");
    // Only version 2 says which program wrote it.
    FUZZ_REQUIRE(!rows.ownFile);
    return 0;
}
