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

// Reads what AppendRegions wrote from the start of `bytes`, refusing with an
// Exception that says what is wrong: a count past what a map holds
// (`most`), a text longer than its field, a point count outside 1 to
// MaxPoints, a coordinate outside 32 bits, or bytes that end too soon.
// `used` gets the number of bytes read.
std::vector<TMapElement> ReadRegions(std::span<const std::uint8_t> bytes, std::size_t most, std::size_t& used);

// A polygon's whole outline (slot layout, see TOutlinePoints) and its region's number.
struct TNumberedOutline {
    std::int32_t Region = 0;
    TOutlinePoints Points;
};

// The whole outlines of the map's polygons past their slots' corners: a
// count, then per outline its region's number and its points as the regions'
// points are stored.
void AppendOutlines(std::vector<std::uint8_t>& block, const TImageMap& map);

// Reads what AppendOutlines wrote, for a map of `regions` regions, refusing
// with such an Exception: a count past the regions, numbers not ascending or
// past the last region, a point count outside MaxPoints + 1 to
// MaxCorners + 1, more than MaxMapCorners corners in all, or bytes that end
// too soon.
std::vector<TNumberedOutline> ReadOutlines(std::span<const std::uint8_t> bytes, std::int32_t regions);
