#pragma once

#include "base/Message.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Notes that readers and writers of maps make alike, a sentence of its own
// (`what`) said of a part of the map.

// "region <n>: <what>", or "default: <what>" for 0, the default URL.
TMessage RegionNote(std::int32_t region, TMessage what);

// That a text was cut to what a map's field holds: "<what> is longer than
// the <capacity> bytes a map holds; it was cut to <kept>.", where `what`
// says whose text it is ("its link").
TMessage CutNote(TMessage what, std::size_t capacity, std::size_t kept);

// That a region's target frame `frame` was left out, as the format cannot
// say one: "its target frame "<frame>" cannot be written in this format; its
// link opens where the picture is shown."
TMessage FrameNote(const std::string& frame);

// That a region's text `text` was left out, as the format has no place for
// it: "<whose> "<text>" cannot be written in this format; it was left out.",
// where `whose` says which text it is ("its mouse-over text").
TMessage TextLeftOutNote(TMessage whose, const std::string& text);
