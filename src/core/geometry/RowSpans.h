#pragma once

#include "geometry/Winding.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// A run of whole numbers x on one row, both ends included.
struct TSpan {
    std::int64_t First, Last;
    bool operator==(const TSpan&) const = default;
};

// A region's points on the rows of a grid: the whole numbers x for which
// ElementContains holds at (x, y), exactly those. Per row the places where
// the outline meets it are found once (each edge's one change of side, to
// the exact whole number, by a search outward from where the edge crosses
// the row), sorted and walked, so a row costs about its crossings times
// their logarithm, and never a test per pixel or per pair of edges.
// The scanner refers to the element's points, which must outlive it, and
// keeps what it needs between rows, so one scanner serves one thread.
class TRowScanner {
public:
    explicit TRowScanner(const TShape& element);

    // Appends the points of row y from `left` to `right` to `spans`, as
    // sorted, separate spans.
    void Scan(std::int64_t y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const;
    // The last row through which every row from y on holds the same points
    // as row y, whatever `left` and `right` a Scan asks (y itself at the
    // least; a circle's rows are not compared). Such rows lie before the
    // outline's next corner, and each edge crosses them between the same
    // whole numbers, as it does on all rows between two that it crosses so,
    // since its crossing moves one way only. Found by comparing rows ever
    // farther off, then halving the distance; each run found is kept.
    std::int64_t SameRowsThrough(std::int64_t y) const;
    // What the last Scan or SameRowsThrough cost, in units of about the same
    // time each: 1 for the call, and for each row it looked at, 1 for each
    // crossing found and 1 for every 8 edges passed over, which cost
    // little. Counted, never timed, so the same rows of the same shape cost
    // the same everywhere.
    std::size_t Work() const { return work_; }

private:
    struct TEvent {
        std::int64_t X;
        int Crossings, OnCurve; // what changes from X on
        bool operator==(const TEvent&) const = default;
    };

    void ScanCircle(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const;
    void ScanOutline(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const;
    // A rectangle's rows are of three kinds: its top, its bottom and those
    // between, each the same all along; each is scanned once.
    void ScanRectangle(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const;
    struct TEdge {
        TVertex A, B;
        double Top, Bottom;
    };
    void EdgeEvents(const TEdge& edge, double y, std::int64_t left, std::int64_t right) const;
    // The events of row y into events_, edge by edge in the outline's order.
    void RowEvents(double y, std::int64_t left, std::int64_t right) const;
    // What the row whose events are in events_ cost to look at (see Work).
    std::size_t RowWork() const { return 1 + edges_.size() / 8 + events_.size(); }

    TOutline outline_;
    std::vector<TEdge> edges_;
    mutable std::vector<TEvent> events_;
    mutable std::size_t work_ = 0;
    mutable std::vector<double> cornerRows_; // the rows of the corners, ascending, once asked
    mutable std::map<std::int64_t, std::int64_t> sameRows_; // runs of rows alike found: first -> last
    mutable std::optional<std::vector<TSpan>> rectangleRows_[3];
};

// The spans of one row of `element`, as TRowScanner finds them.
std::vector<TSpan> RowSpans(const TShape& element, std::int64_t y, std::int64_t left, std::int64_t right);
