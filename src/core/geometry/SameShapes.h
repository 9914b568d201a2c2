#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <vector>

// For each region k of `map` (at k - 1), the first region before it whose
// shape is the same, kind and points alike, or 0. Such a region covers
// exactly the points the earlier one covers, so a browser never follows it:
// the hit test passes it by and the checks find it covered at once, however
// many corners it has.
std::vector<std::int32_t> EarlierSameShapes(const TImageMap& map);
