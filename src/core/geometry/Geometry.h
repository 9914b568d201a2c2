#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <optional>
#include <vector>

// Geometry of the regions in picture pixels, as the editor draws them and as
// a browser follows them.

// A box of picture pixels, both corners included.
struct TBounds {
    std::int64_t Left, Top, Right, Bottom;

    bool Meets(const TBounds& other) const
    {
        return Left <= other.Right && other.Left <= Right && Top <= other.Bottom && other.Top <= Bottom;
    }
};

// The box an element is drawn in: the two stored corners of a rectangle or a
// circle, all the corners of a polygon. Nothing for a shape other than the
// three, or a polygon without points.
std::optional<TBounds> ElementBounds(const TShape& element);

// Whether the element's figure as the editor draws it (outline or inside)
// meets `box`: a rectangle's box, a circle's circle (CircleOf), a polygon's
// outline and what it encloses.
bool ElementMeets(const TShape& element, const TBounds& box);

// The box within which a browser may follow the element: ElementBounds, but
// a circle's around its centre (CircleOf), which its stored corners need not
// hold. Nothing where ElementBounds gives nothing.
std::optional<TBounds> FollowedBounds(const TShape& element);

// The box around both; either where the other is nothing.
std::optional<TBounds> Together(const std::optional<TBounds>& a, const std::optional<TBounds>& b);

// Where an element shows: its stored points, where the editor draws it and
// its handles, and where a browser may follow it (a circle's around its
// centre, which those points need not hold). Nothing where ElementBounds
// gives nothing.
std::optional<TBounds> ShownBounds(const TShape& element);

// The circle a circle element stands for, as the writers put it in its
// COORDS: the centre halfway between the two stored corners (rounded towards
// zero) and the horizontal distance from it to the first corner. In 64
// bits, so that any stored coordinates give their true values.
struct TCircle {
    std::int64_t X, Y, Radius;
};
TCircle CircleOf(TPoint p0, TPoint p1);

// Whether a browser that reads the element's AREA (as the classic writer
// writes it) follows it at (x, y). A browser takes the point as inside where
// the shape's outline passes through it, except where two edges of one shape
// overlap or cross; polygons fill by the even-odd rule; a circle of radius 0
// or a polygon of fewer than three corners covers nothing.
bool ElementContains(const TShape& element, double x, double y);

// What a browser follows at (x, y): the first region in document order that
// contains the point, else the default link when there is one, else nothing.
// Inside or outside the picture alike (HitTest, with the map's TRegionIndex).
struct THit {
    enum class TKind { None, Region, Default };
    TKind Kind = TKind::None;
    std::int32_t Region = 0; // 1-based, for TKind::Region
};
