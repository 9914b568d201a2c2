#pragma once

#include "document/MapDocument.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// The drawing of regions over a picture, shared by the editor's view and the
// command-line tool's render. Everything is drawn in view pixels, where one
// picture pixel is `zoom` x `zoom` view pixels: outlines are one view pixel
// wide and run through the middle of the picture pixels they pass, so at
// zoom 1 an outline covers exactly its picture pixels.

// The view pixel in the middle of picture pixel `p`.
QPoint ViewPoint(TPoint p, int zoom);

// The view rectangle covering the picture pixels of `pictureRect`.
QRect ViewRect(const QRect& pictureRect, int zoom);

// Fills `frame`, whose pixel (0, 0) is view pixel `origin`, with the picture
// at `zoom` (Format_RGB32, nearest neighbour: each picture pixel becomes
// zoom x zoom view pixels). Frame pixels beyond the picture are left alone.
void PaintPicture(QImage& frame, QPoint origin, const QImage& picture, int zoom);

// The outline of a region's figure from a to b: a rectangle's or circle's
// box through both corners, or a line.
void DrawFigure(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, int zoom);

// Draws onto `frame`, whose pixel (0, 0) is view pixel `origin`, every
// element of `document` that shows in the frame, except element `skip`
// (1-based; 0 for none): a transparent diagonal-cross hatch (every eighth
// diagonal each way, aligned to view pixel (0, 0)) and the outline, both in
// `colour`. Shapes other than the three are not drawn. The cost follows the
// frame's area and the elements in it, not the picture: hatch pixels are set
// directly, span by span, where a pattern brush would blend every pixel.
void PaintRegions(QImage& frame, QPoint origin, const TMapDocument& document, int zoom, const QColor& colour,
                  std::int32_t skip = 0);

// The outline of a figure being drawn, as dark and light dashes that show
// over any picture.
void PaintRubberBand(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, int zoom);
