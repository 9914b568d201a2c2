#pragma once

#include "geometry/RowPoints.h"
#include "geometry/RowSpans.h"
#include "geometry/Winding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <utility>
#include <vector>

// Which of some points of a row a region holds: exactly those for which
// TRowScanner's spans (and so ElementContains) hold, found without a pass
// over every edge on every row. Between two rows with corners, the edges
// that cross the rows are the same, and where no two of them cross each
// other their order along the row is the same on every row; so a point is
// placed among them by a search, and its winding is the sum of the
// directions of the edges left of it, kept summed in that order. That costs
// about the logarithm of the edges per point, and one sort of the edges per
// such band of rows. Where edges cross each other in a band (an outline
// that crosses itself), the order is carried from row to row by swapping
// neighbours where they cross, each crossing found exactly once, or sorted
// afresh on a row where more cross than a sort would cost. Where that has
// cost more than finding every edge's crossing on each row asked would
// have, the next rows (ever more of them) are tallied: each edge's crossing
// counted at the place of the points right of it, a few steps per edge and
// no order or sort.
// Outlines whose corners lie so far out that the side tests could round,
// rows with corners, and circles are left to TRowScanner.
// The holder refers to the element's points, which must outlive it, and
// keeps the band of rows last asked, so it is fastest asked row after row
// in order; one holder serves one thread.
class TRowHolder {
public:
    explicit TRowHolder(const TShape& element);

    // Appends to `held`, ascending, the places in `points` of the points
    // (x, y) that the region holds.
    void Holding(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const;
    // Whether the region holds the point (x, y), whole or not, as
    // ElementContains finds it, by a search among the edges of a band of
    // rows in their order; the few that pass so near the point that
    // rounding could decide its side are tested as ElementContains tests
    // them. None where the band's edges cross each other (or the point lies
    // on a row with corners, or between one and the band's nearest row),
    // which leaves the point to ElementContains.
    std::optional<bool> HoldsAt(double x, double y) const;

private:
    // An edge from its upper end (X, Y) on to (X + Dx, Y + Dy), Dy > 0:
    // small, as a search passes over many.
    struct TOrderedEdge {
        std::int32_t X, Y, Dx, Dy;
    };
    // Where an edge crosses a row: Whole + Rest / Dy, 0 <= Rest < Dy.
    struct TCrossing {
        std::int64_t Whole, Rest;
    };
    static TCrossing CrossingOf(const TOrderedEdge& edge, std::int64_t row);
    // Exact, as the rests and the edges' Dy stay below 2^25.
    static bool Before(TCrossing p, std::int64_t pDy, TCrossing q, std::int64_t qDy);

    // The band of rows from `first` to `last`, which hold no corner: its
    // edges sorted along `row`, whether they keep that order through the
    // band, and where they do not, their crossings to follow from `row` on.
    void Order(std::int64_t first, std::int64_t last, std::int64_t row) const;
    // The band's edges sorted afresh along `row`, and their windings.
    void Sort(std::int64_t row) const;
    // Looks for the next crossing of every two neighbours, from `row` on.
    void FindSwaps(std::int64_t row) const;
    // The first row from `from` through the band's last on which edge b
    // crosses it before edge a; none past the band.
    std::optional<std::int64_t> FirstCrossing(const TOrderedEdge& a, const TOrderedEdge& b, std::int64_t from) const;
    // Looks for the next crossing of the neighbours at `place` and `place` + 1, from row `from` on.
    void Expect(std::size_t place, std::int64_t from) const;
    // Brings the order of a band whose edges cross on to row y (at or past
    // the row it holds), swapping neighbours where they cross or, where
    // more cross than a sort costs, sorting them afresh; it leaves the band
    // to Tally where that has cost more than tallying would.
    void Advance(std::int64_t y) const;
    // Whether the winding of a point off the outline puts it inside.
    bool Inside(int crossings) const { return (outline_.EvenOdd ? crossings & 1 : crossings) != 0; }
    // Answer a row of a band in order: each point placed by a search among
    // the edges, or, where the points are as many or more, the edges passed along
    // in order, each crossing placed by a search among the points.
    void AmongEdges(std::int64_t y, std::span<const std::int64_t> xs, std::vector<std::size_t>& held) const;
    void AlongEdges(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const;
    // Answers row y of a tangled band from every edge's crossing alone,
    // counted at the points' places, with no order kept and no sort.
    void Tally(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const;
    void FromScanner(std::int64_t y, std::span<const std::int64_t> xs, std::vector<std::size_t>& held) const;

    TShape element_; // for the scanner, made when first needed
    TOutline outline_;
    bool exact_ = false; // every side test is exact
    std::vector<double> cornerRows_; // ascending, each once
    mutable std::optional<TRowScanner> scanner_;
    mutable std::int64_t bandFirst_ = 1, bandLast_ = 0; // the band ordered last
    mutable bool ordered_ = false; // the edges keep their order through the band
    mutable bool tangled_ = false; // they cross too often to follow: Tally answers, through tallyThrough_
    mutable std::int64_t tallyThrough_ = 0, tallyRows_ = 0; // and the rows tallied when next tangled
    // What following the band's crossings has cost, and what tallies of the
    // rows asked would have, in the tally's work on an edge.
    mutable std::int64_t kineticWork_ = 0, tallyWork_ = 0;
    mutable std::vector<TOrderedEdge> order_;
    mutable std::vector<int> directions_; // per place in order_
    mutable std::vector<int> windingBefore_; // per place in order_, the directions before it summed
    // Where the edges cross: a band's order holds row orderRow_; swaps_ the
    // rows from which neighbours (a place and the next) come in the other order.
    mutable std::int64_t orderRow_ = 0;
    using TSwap = std::pair<std::int64_t, std::size_t>;
    mutable std::priority_queue<TSwap, std::vector<TSwap>, std::greater<>> swaps_;
    mutable std::vector<TSpan> spans_;
};
