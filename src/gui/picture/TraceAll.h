#pragma once

#include "document/MapDocument.h"
#include "picture/Tracer.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// The smallest area Trace All keeps unless told otherwise: this share of the
// pixels it searches.
inline constexpr double DefaultMinAreaShare = 0.0002;

struct TTraceAllOptions {
    int Tolerance = DefaultTraceTolerance;
    // In pixels; below 0, DefaultMinAreaShare of the searched part.
    std::int64_t MinArea = -1;
    // None: the colour that covers most of the searched part's border.
    std::optional<QRgb> Background;
    // Leave out every area that reaches the searched part's border.
    bool LeaveOutBorderAreas = false;
    // At most this many areas, the largest.
    std::size_t MostAreas = static_cast<std::size_t>(MaxRegions);
    // The part of the picture searched; null: all of it.
    QRect Part;
};

// What Trace All found, and what it left out and why.
struct TTracedAreas {
    std::vector<std::vector<TPoint>> Outlines; // by their tops, then their lefts
    QRgb Background = 0;
    std::int64_t MinArea = 0; // the minimum applied, in pixels
    int TooSmall = 0;         // areas below MinArea (single specks not counted)
    int Strokes = 0;          // the lines of a drawing: long and thin
    int AtBorder = 0;         // left out by LeaveOutBorderAreas
    int BeyondMost = 0;       // left out by MostAreas
};

// How the work reports: `Report` gets 0 to 1; once `Stop` is requested the
// work ends early with what it has.
struct TTraceWatch {
    std::function<void(double)> Report;
    std::stop_token Stop;
};

// Every area of `picture` (Format_RGB32, or converted) of one colour within
// the tolerance, found as the Trace tool finds one: OpenCV's flood fill at a
// fixed range from a pixel whose neighbours share its colour (so that no
// fill starts on an anti-aliased edge), the soft edge taken in, the outline
// along the pixel edges simplified within a pixel to at most
// MaxTracedCorners. Left out: the background (the areas of its colour that
// reach the searched part's border), areas below the minimum, the strokes
// of a line drawing (areas on average under StrokeWidth pixels across and
// long), and what the options say. Outlines are in picture pixels.
inline constexpr double StrokeWidth = 8;
TTracedAreas TraceAllRegions(const QImage& picture, const TTraceAllOptions& options, const TTraceWatch& watch = {});
