// The program's one source of randomness.
#pragma once

#include <random>

// Seeded from the system's entropy on first use; tests seed it through TestSeams.
std::mt19937_64& randomSource();
