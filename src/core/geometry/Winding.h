#pragma once

#include "document/MapDocument.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How browsers test a point against a region, the way the Skia graphics
// library does: a winding count over the edges of its outline, where a point
// lying exactly on an edge is counted apart ("on curve") instead of crossing
// it. Shared by the point test and the row scanner, so that both compute
// every product in the same order and agree to the last bit.

struct TVertex {
    double X, Y;
};

inline TVertex VertexOf(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

// Which side of the edge from a to b the point (x, y) lies on: 0 on the line
// through them. For a fixed edge and row it is monotone in x.
inline double EdgeCross(TVertex a, TVertex b, double x, double y)
{
    return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
}

// What an AREA's shape stands for: the outline of a rectangle (nonzero rule)
// or of a polygon (even-odd rule), or a circle. The writers leave out a
// polygon's closing copy of its first corner, so the outline does too.
struct TOutline {
    enum class TKind { Nothing, Outline, Circle } Kind = TKind::Nothing;
    bool EvenOdd = false;
    TVertex Centre{};
    double Radius = 0;
    // The outline's box: no point outside it is inside, whatever rounding
    // does to the products of far-out corners.
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    std::size_t CornerCount() const { return corners_.empty() ? (Kind == TKind::Outline ? 4 : 0) : corners_.size(); }
    TVertex Corner(std::size_t i) const { return corners_.empty() ? box_[i] : VertexOf(corners_[i]); }

    bool CircleHolds(double x, double y) const
    {
        const double dx = x - Centre.X, dy = y - Centre.Y;
        return Radius > 0 && dx * dx + dy * dy <= Radius * Radius;
    }

    static TOutline Of(const TShape& element);
    // The rows the corners lie on, ascending, each once: between two of
    // them every row meets the same edges.
    std::vector<double> CornerRows() const;

private:
    std::array<TVertex, 4> box_{};
    std::span<const TPoint> corners_; // a polygon's, in its slot or outline
};
