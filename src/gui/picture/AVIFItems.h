#pragma once

#include <cstdint>
#include <span>

// The AV1 pictures an AVIF file's item list (meta, iinf) names: the tiles
// of a grid and of its alpha, or the one picture. libavif gives each its own
// AV1 decoder with its own frame buffers, so this measures the work before
// libavif is asked for it. Read over the file's boxes once, bounded by the
// bytes; a file without an item list (an image sequence alone) has 0.
std::int64_t CountAv1Items(std::span<const std::uint8_t> file);
