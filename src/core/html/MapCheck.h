#pragma once

#include "base/Message.h"
#include "html/OutputStyle.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

// What is wrong with a map as a style writes it, before a visitor finds it.
// `Message` says it, in English as `Sentence` gives it and in the editor in
// its user's language (its forms are marked TRANSLATABLE or TRANSLATABLE_N
// in the context "TFinding").
struct TFinding {
    std::string Code;    // "missing-alt", "unreachable", ...
    std::int32_t Region; // 1-based; 0 for the map as a whole
    TMessage Message;
    std::string Sentence() const { return Message.Text(); }
    bool operator==(const TFinding& other) const
    {
        return Code == other.Code && Region == other.Region && Sentence() == other.Sentence();
    }
};

// The work the reachability check spends on a map at most: a little over a
// second at the dearest units (crossings that hit grid points exactly), and
// more than twice what the largest ordinary map needs to be checked whole
// (see the Check benchmarks).
inline constexpr std::int64_t ReachWork = 80'000'000;

// The findings, the map's first and then the regions' in order. Regions of
// a shape no writer writes are passed over. Without the picture's size
// ("picture-missing") nothing is checked against the picture. Whether a
// region is reachable is decided on the picture's pixel grid, the points
// (x, y) for whole x from 0 to width - 1 and y from 0 to height - 1, by the
// hit test browsers follow: a region whose points all go to earlier regions
// is "unreachable". Deciding that costs rows of the picture times the
// edges on them, and for outlines of many corners covered only by several
// others together that reaches minutes, so the check spends at most
// `reachWork` units of work on it (TRowScanner::Work, counted, never timed,
// so the same map gets the same findings everywhere): the regions left
// undecided once it is spent are not called unreachable, and one finding of
// the map, "reach-unchecked", names them. A modern map that scales with the
// picture and has no picture size is "responsive-picture-missing" when the
// picture's file is not there, "responsive-no-size" when it is. When `stop`
// is requested the check ends between rows of the picture, and what it
// returns then is incomplete.
std::vector<TFinding> CheckMap(TOutputStyle style, const TImageMap& document, const TOutputContext& context,
                               std::stop_token stop = {}, std::int64_t reachWork = ReachWork);

// "region 3: missing-alt: ..." or "map: status-script: ...".
std::string FindingLine(const TFinding& finding);
