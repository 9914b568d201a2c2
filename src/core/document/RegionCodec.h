#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <span>
#include <vector>

// The regions after the record's slots in the extension block's compact
// binary form (see docs/map-format.md): a count, then per region its shape
// byte, its four texts as length and bytes, its point count and its points
// as differences from the point before, zigzag varints. Only what is in use
// is stored: bytes past a text's length or past the last point are not.
void AppendRegions(std::vector<std::uint8_t>& block, std::span<const TMapElement> regions);

// Reads what AppendRegions wrote from the start of `bytes`, refusing with a
// runtime_error that says what is wrong: a count past what a map holds
// (`most`), a text longer than its field, a point count outside 1 to
// MaxPoints, a coordinate outside 32 bits, or bytes that end too soon.
// `used` gets the number of bytes read.
std::vector<TMapElement> ReadRegions(std::span<const std::uint8_t> bytes, std::size_t most, std::size_t& used);
