#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

// A document at every capacity: 100 polygons of 199 vertices (and the closing
// copy), every text at full length.
std::unique_ptr<TMapDocumentState> FullDocument();

std::vector<std::uint8_t> RecordBytes(const TMapDocument& document);

// About `size` bytes of text, binary structures, random bytes and long runs.
std::vector<std::uint8_t> MixedData(std::size_t size);
