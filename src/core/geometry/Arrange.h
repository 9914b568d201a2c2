#pragma once

#include "document/MapDocument.h"

#include <vector>

// Arranging several regions by their boxes (ElementBounds), in picture
// pixels. The first region given is the reference, which the others follow;
// a region without a box stays as it is. Each returns the regions in the
// order given, changed or not.

enum class TAlign { Left, Right, Top, Bottom, HorizontalCentres, VerticalCentres };
enum class TAxis { Horizontal, Vertical };

// Moves each region so that its box's side (or centre) lines up with the
// reference's: HorizontalCentres gives the boxes one centre x, a column;
// VerticalCentres one centre y, a row.
std::vector<TRegion> Aligned(const std::vector<TRegion>& regions, TAlign align);

// The regions taken in order of their boxes' left (top) sides: the first and
// the last stay, the others move so that the gaps between neighbouring boxes
// along the axis are equal. Fewer than three stay as they are.
std::vector<TRegion> Distributed(const std::vector<TRegion>& regions, TAxis axis);

// Gives each region the reference's box width (Horizontal) or height: a
// rectangle keeps its left (top) side and moves the other; a circle keeps
// its centre and takes half of it as its radius, staying round; a polygon
// is scaled along the axis about its box's centre (one of no extent stays).
std::vector<TRegion> SameSize(const std::vector<TRegion>& regions, TAxis axis);
