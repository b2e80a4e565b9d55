#pragma once
// Bytes from the operating system's random source, which no one can predict. Each platform
// defines this function once (random_bytes.cpp in its folder).
#include <span>

namespace mimble {

// Fills `bytes`; false when the source cannot be read.
bool fill_random(std::span<unsigned char> bytes);

}  // namespace mimble
