#pragma once

#include "document/MapDocument.h"
#include "geometry/RegionIndex.h"
#include "picture/Zoom.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// The drawing of regions over a picture, shared by the editor's view and the
// command-line tool's render. Everything is drawn in view pixels (see
// TZoom): outlines are one view pixel wide and run through the middle of the
// picture pixels they pass, so at zoom 1 an outline covers exactly its
// picture pixels; below 1x through the view pixels that show them.

// The view pixel in the middle of picture pixel `p`.
QPoint ViewPoint(TPoint p, TZoom zoom);

// The view rectangle covering the picture pixels of `pictureRect`.
QRect ViewRect(const QRect& pictureRect, TZoom zoom);

// Fills `frame`, whose pixel (0, 0) is view pixel `origin`, with `shown`,
// each of its pixels `times` x `times` view pixels (nearest neighbour); below
// 1x `shown` is the picture already reduced (ReducedPicture). A picture with
// alpha is laid over a light checkerboard of view squares when `frame` is
// Format_RGB32, and copied with its alpha into a Format_ARGB32 frame. Frame
// pixels beyond the picture are left alone.
void PaintPicture(QImage& frame, QPoint origin, const QImage& shown, int times);

// The outline of a region's figure from a to b: a rectangle's box through
// both corners, the circle a browser follows for a circle stored so
// (CircleOf: also where their box is not square), or a line.
void DrawFigure(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, TZoom zoom);

// Draws onto `frame`, whose pixel (0, 0) is view pixel `origin`, every
// element of `document` that shows in the frame (found through `index`, an
// index of the same map, or else among elements `moving` (ascending), which
// may have moved since the index was made), except element `skip` (1-based; 0 for none): a transparent diagonal-cross hatch (every eighth
// diagonal each way, aligned to view pixel (0, 0)) and the outline, both in
// `colour`. Shapes other than the three are not drawn. The cost follows the
// frame's area and the elements in it, not the picture: hatch pixels are set
// directly, span by span, where a pattern brush would blend every pixel.
void PaintRegions(QImage& frame, QPoint origin, const TImageMap& document, const TRegionIndex& index, TZoom zoom,
                  const QColor& colour, std::int32_t skip = 0, const std::vector<std::int32_t>& moving = {});

// The outline of a figure being drawn, as dark and light dashes that show
// over any picture.
void PaintRubberBand(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, TZoom zoom);
