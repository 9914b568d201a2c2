#pragma once

#include "geometry/Winding.h"

#include <cstddef>
#include <cstdint>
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
    // What the last Scan cost, in units of about the same time each: 1 for
    // the row, 1 for each crossing it found and sorted, and 1 for every 8
    // edges it passed over, which cost little. Counted, never timed, so the
    // same rows of the same shape cost the same everywhere.
    std::size_t Work() const { return work_; }

private:
    struct TEvent {
        std::int64_t X;
        int Crossings, OnCurve; // what changes from X on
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

    TOutline outline_;
    std::vector<TEdge> edges_;
    mutable std::vector<TEvent> events_;
    mutable std::size_t work_ = 0;
    mutable std::optional<std::vector<TSpan>> rectangleRows_[3];
};

// The spans of one row of `element`, as TRowScanner finds them.
std::vector<TSpan> RowSpans(const TShape& element, std::int64_t y, std::int64_t left, std::int64_t right);
