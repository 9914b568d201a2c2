#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

// A document at every capacity: 100 polygons of 199 vertices (and the closing
// copy), every text at full length. The polygons are rings as people draw
// them, ten by ten over the picture, from `smallest` to `largest` pixels
// across.
struct TRegionLayout {
    int pictureWidth = 4000, pictureHeight = 3000;
    int smallest = 160, largest = 280;
};
std::unique_ptr<TMapDocumentState> FullDocument(const TRegionLayout& layout = {});

std::vector<std::uint8_t> RecordBytes(const TMapDocument& document);

// About `size` bytes of text, binary structures, random bytes and long runs.
std::vector<std::uint8_t> MixedData(std::size_t size);
