#pragma once

#include "document/MapDocument.h"

#include <QImage>
#include <QRect>

#include <opencv2/core.hpp>

#include <vector>

// The steps that the Trace tool and Trace All share, from a region's pixels
// to its simplified outline.

// The pixels of `part` (inside the picture) of `picture` (taken as
// Format_RGB32, converted where it is not) as blue, green and red bytes, the
// form OpenCV's flood fill reads.
cv::Mat BgrPixels(const QImage& picture, QRect part);

// Takes into the region the soft edge an anti-aliased outline paints, which
// a fill within a tolerance stops short of: the pixels next to it that are at least half the colour of their neighbour
// inside rather than of their neighbour further out, in two passes, so that
// the outline comes to lie where the shape's edge was drawn. `mask` is one
// pixel wider all round than `bgr` (mask pixel (x + 1, y + 1) is picture
// pixel (x, y)), 255 inside the region; `filled`, the region's box in the
// picture, grows to hold what was taken in.
void TakeInSoftEdge(const cv::Mat& bgr, cv::Mat& mask, cv::Rect& filled);

// The region's outer outline, simplified as the Trace tool simplifies: the
// fewest corners within 1 pixel of its pixel edges, at most
// MaxTracedCorners, in picture pixels. `mask` and `filled` as above; empty
// when the region has no outline of 3 corners.
std::vector<TPoint> SimplifiedOutline(const cv::Mat& mask, const cv::Rect& filled);
