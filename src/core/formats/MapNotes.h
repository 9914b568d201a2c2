#pragma once

#include "base/Message.h"

#include <cstddef>
#include <cstdint>

// Notes that readers and writers of maps make alike, a sentence of its own
// (`what`) said of a part of the map.

// "region <n>: <what>", or "default: <what>" for 0, the default URL.
TMessage RegionNote(std::int32_t region, TMessage what);

// That a text was cut to what a map's field holds: "<what> is longer than
// the <capacity> bytes a map holds; it was cut to <kept>.", where `what`
// says whose text it is ("its link").
TMessage CutNote(TMessage what, std::size_t capacity, std::size_t kept);
