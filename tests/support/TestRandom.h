#pragma once

// A small deterministic generator for patterned test data: the same seed
// gives the same values on every machine.

#include <cstdint>

struct Lcg {
    std::uint32_t state;
    int Next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % std::uint32_t(bound));
    }
};
