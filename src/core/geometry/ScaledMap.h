#pragma once

#include "document/MapDocument.h"

#include <optional>

// A copy of `document` with every coordinate times 2^bits (a circle's
// centre and radius so, whatever box it is stored in), or none where one
// would not fit a point. Doubles scaled by a power of two round alike, so
// every test of a point against the copy answers as of the point 2^bits
// times nearer the origin against the map, to the last bit: a point with
// `bits` binary places is a whole point on the copy.
std::optional<TImageMap> ScaledMap(const TImageMap& document, int bits);
