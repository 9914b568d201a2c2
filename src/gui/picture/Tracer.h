#pragma once

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/MapDocument.h"

#include <QImage>
#include <QPoint>

#include <vector>

// How far, 0 to 255 in each of red, green and blue, a pixel's colour may lie
// from the clicked pixel's and still belong to the traced region.
inline constexpr int DefaultTraceTolerance = 32;
inline constexpr int MaxTraceTolerance = 255;

// A click that finds no region: the fill covered almost the whole picture
// or almost nothing.
class ETraceRefused : public Exception {
public:
    ETraceRefused()
        : Exception(TRANSLATABLE("TMessage", "no region with clear edges here; lower or raise the tolerance"))
    {
    }
};

// The outline of the region of `picture` (Format_RGB32) around `seed`: the
// pixels connected to it whose colour lies within `tolerance` of its own,
// after a light blur that keeps JPEG noise and soft edges from leaking the
// fill or stopping it short (OpenCV's floodFill). Holes are ignored. The
// outline runs along the region's pixel edges, in picture pixels, and is
// simplified to the fewest corners within 1 pixel of it, at most
// MaxTracedCorners (more than 1 pixel away only where that many cannot hold
// 1). Raises ETraceRefused when the fill takes almost nothing or almost
// everything.
inline constexpr std::size_t MaxTracedCorners = 1000;
std::vector<TPoint> TraceRegion(const QImage& picture, QPoint seed, int tolerance);
