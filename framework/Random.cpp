// The program's one source of randomness.
#include "framework/core/Random.h"

std::mt19937_64& randomSource()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
