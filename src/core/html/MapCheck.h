#pragma once

#include "base/Message.h"
#include "html/OutputStyle.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

// What is wrong with a map as a style writes it, before a visitor finds it.
// `Sentence` says it in English; the editor says `Message` in its user's
// language (its forms are marked TRANSLATABLE or TRANSLATABLE_N in the
// context "TFinding").
struct TFinding {
    std::string Code;    // "missing-alt", "unreachable", ...
    std::int32_t Region; // 1-based; 0 for the map as a whole
    TMessage Message;
    std::string Sentence;
    bool operator==(const TFinding& other) const
    {
        return Code == other.Code && Region == other.Region && Sentence == other.Sentence;
    }
};

// The findings, the map's first and then the regions' in order. Regions of
// a shape no writer writes are passed over. Without the picture's size
// ("picture-missing") nothing is checked against the picture. Whether a
// region is reachable is decided on the picture's pixel grid, the points
// (x, y) for whole x from 0 to width - 1 and y from 0 to height - 1, by the
// hit test browsers follow: a region whose points all go to earlier regions
// is "unreachable". A modern map that scales with the picture and has no
// picture size is "responsive-picture-missing" when the picture's file is
// not there, "responsive-no-size" when it is. When `stop` is requested the
// check ends between rows of the picture, and what it returns then is
// incomplete.
std::vector<TFinding> CheckMap(TOutputStyle style, const TImageMap& document, const TOutputContext& context,
                               std::stop_token stop = {});

// "region 3: missing-alt: ..." or "map: status-script: ...".
std::string FindingLine(const TFinding& finding);
