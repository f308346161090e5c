// Fuzzes the KVTML reader as Load File gives it a file in memory: a head, then the rest a block
// at a time.
#include "fuzz/FuzzSupport.h"
#include "fuzz/KvtmlChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkKvtmlBytes(inputBytes(data, size));
    return 0;
}
