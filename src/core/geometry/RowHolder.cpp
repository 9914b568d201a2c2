#include "geometry/RowHolder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Corners this near the origin keep every product of a side test below
// 2^51, where doubles are exact.
constexpr double ExactFar = 1 << 24;

// How far from the origin the outline's box reaches, along either axis.
double Farthest(const TOutline& outline)
{
    return std::max({std::abs(outline.Left), std::abs(outline.Right), std::abs(outline.Top), std::abs(outline.Bottom)});
}

// What a swap of two edges where they cross costs (a step of the queue and
// two exact searches for the next crossings), and a sort of the edges afresh
// per edge, in tallies of one edge.
constexpr std::int64_t SwapWork = 80, ResortWork = 20;
// The rows a band is first tallied for, once its crossings cost too much.
constexpr std::int64_t FirstTallyRows = 256;

// What a tally counts in: per point, the directions of the edges that
// first lie left of it, and whether it lies on an odd number of edges. Kept
// per thread, as a thread asks each of its many holders in turn.
struct TTallyCounts {
    std::vector<int> Turns;
    std::vector<std::uint8_t> OnEdges;
};
thread_local TTallyCounts tallyCounts;

} // namespace

TRowHolder::TCrossing TRowHolder::CrossingOf(const TOrderedEdge& edge, std::int64_t row)
{
    // Through a division in doubles, exact below 2^53 but for rounding and
    // truncation towards zero, which miss by one at most and are put right:
    // a division of whole numbers takes several times as long.
    const std::int64_t over = std::int64_t{edge.X} * edge.Dy + (row - edge.Y) * edge.Dx;
    auto whole = static_cast<std::int64_t>(static_cast<double>(over) / edge.Dy);
    std::int64_t rest = over - whole * edge.Dy;
    if (rest < 0) --whole, rest += edge.Dy;
    else if (rest >= edge.Dy) ++whole, rest -= edge.Dy;
    return {whole, rest};
}

bool TRowHolder::Before(TCrossing p, std::int64_t pDy, TCrossing q, std::int64_t qDy)
{
    return p.Whole != q.Whole ? p.Whole < q.Whole : p.Rest * qDy < q.Rest * pDy;
}

TRowHolder::TRowHolder(const TShape& element) : element_(element), outline_(TOutline::Of(element))
{
    if (outline_.Kind != TOutline::TKind::Outline) return;
    exact_ = Farthest(outline_) <= ExactFar;
    cornerRows_ = outline_.CornerRows();
}

void TRowHolder::Order(std::int64_t first, std::int64_t last, std::int64_t row) const
{
    bandFirst_ = first, bandLast_ = last;
    order_.clear();
    directions_.clear();
    const auto firstRow = static_cast<double>(first);
    const std::size_t corners = outline_.CornerCount();
    for (std::size_t i = 0; i < corners; ++i) {
        TVertex a = outline_.Corner(i), b = outline_.Corner((i + 1) % corners);
        if (std::min(a.Y, b.Y) >= firstRow || firstRow >= std::max(a.Y, b.Y)) continue;
        const int direction = a.Y > b.Y ? -1 : 1;
        if (direction < 0) std::swap(a, b);
        order_.push_back({static_cast<std::int32_t>(a.X), static_cast<std::int32_t>(a.Y),
                          static_cast<std::int32_t>(b.X - a.X), static_cast<std::int32_t>(b.Y - a.Y)});
        directions_.push_back(direction);
    }
    Sort(row);
    // Two edges in order on the band's first and last rows are in order on
    // every row between, as the gap between them changes linearly.
    const auto inOrderOn = [&](std::int64_t onRow) {
        for (std::size_t place = 0; place + 1 < order_.size(); ++place)
            if (Before(CrossingOf(order_[place + 1], onRow), order_[place + 1].Dy, CrossingOf(order_[place], onRow),
                       order_[place].Dy))
                return false;
        return true;
    };
    ordered_ = inOrderOn(first) && inOrderOn(last);
    tangled_ = false;
    tallyRows_ = FirstTallyRows;
    kineticWork_ = tallyWork_ = 0;
    swaps_ = {};
    if (!ordered_) FindSwaps(row);
}

void TRowHolder::Sort(std::int64_t row) const
{
    // Edges that cross the row at one place come in their order on the
    // band's last row, then on its first: so the order holds on both rows
    // where any order does.
    struct TKey {
        TCrossing At, Last, First;
        std::size_t Place;
    };
    std::vector<TKey> keys;
    keys.reserve(order_.size());
    for (std::size_t place = 0; place < order_.size(); ++place)
        keys.push_back({CrossingOf(order_[place], row), CrossingOf(order_[place], bandLast_),
                        CrossingOf(order_[place], bandFirst_), place});
    std::sort(keys.begin(), keys.end(), [&](const TKey& p, const TKey& q) {
        const std::int64_t pDy = order_[p.Place].Dy, qDy = order_[q.Place].Dy;
        for (const TCrossing TKey::*on : {&TKey::At, &TKey::Last, &TKey::First}) {
            if (Before(p.*on, pDy, q.*on, qDy)) return true;
            if (Before(q.*on, qDy, p.*on, pDy)) return false;
        }
        return false;
    });
    std::vector<TOrderedEdge> order;
    std::vector<int> directions;
    order.reserve(keys.size());
    directions.reserve(keys.size());
    windingBefore_.assign(1, 0);
    for (const TKey& key : keys) {
        order.push_back(order_[key.Place]);
        directions.push_back(directions_[key.Place]);
        windingBefore_.push_back(windingBefore_.back() + directions_[key.Place]);
    }
    order_ = std::move(order);
    directions_ = std::move(directions);
    orderRow_ = row;
}

void TRowHolder::FindSwaps(std::int64_t row) const
{
    swaps_ = {};
    for (std::size_t place = 0; place + 1 < order_.size(); ++place) Expect(place, row);
}

namespace {

// The largest whole number at most p / q, for q > 0.
__int128 FloorDivided(__int128 p, __int128 q) { return p / q - (p % q < 0 ? 1 : 0); }

} // namespace

std::optional<std::int64_t> TRowHolder::FirstCrossing(const TOrderedEdge& a, const TOrderedEdge& b,
                                                      std::int64_t from) const
{
    // b crosses row r before a where g(r) = C + D r > 0: the two crossings'
    // difference times both edges' heights, exact in 128 bits.
    const auto start = [](const TOrderedEdge& e) {
        return __int128{e.X} * e.Dy - __int128{e.Y} * e.Dx; // the crossing's numerator at row 0
    };
    const __int128 c = start(a) * b.Dy - start(b) * a.Dy;
    const __int128 d = __int128{a.Dx} * b.Dy - __int128{b.Dx} * a.Dy;
    __int128 row = from;
    if (c + d * row <= 0) {
        if (d <= 0) return std::nullopt;
        row = FloorDivided(-c, d) + 1;
    }
    if (row > bandLast_) return std::nullopt;
    return static_cast<std::int64_t>(row);
}

void TRowHolder::Expect(std::size_t place, std::int64_t from) const
{
    if (const auto row = FirstCrossing(order_[place], order_[place + 1], from)) swaps_.push({*row, place});
}

void TRowHolder::Advance(std::int64_t y) const
{
    const auto edges = static_cast<std::int64_t>(order_.size());
    tallyWork_ += edges;
    std::int64_t swapped = 0;
    while (!swaps_.empty() && swaps_.top().first <= y) {
        const std::size_t place = swaps_.top().second;
        swaps_.pop();
        // An entry whose neighbours have changed since may no longer hold;
        // two edges that cross on a row before y are crossed on row y too.
        if (FirstCrossing(order_[place], order_[place + 1], y) != std::optional(y)) continue;
        kineticWork_ += SwapWork;
        if (++swapped * SwapWork > edges * ResortWork) {
            kineticWork_ += edges * ResortWork;
            Sort(y);
            FindSwaps(y);
            break;
        }
        std::swap(order_[place], order_[place + 1]);
        std::swap(directions_[place], directions_[place + 1]);
        windingBefore_[place + 1] = windingBefore_[place] + directions_[place];
        if (place > 0) Expect(place - 1, y);
        if (place + 2 < order_.size()) Expect(place + 1, y);
    }
    orderRow_ = y;
    // Once following the crossings has cost more than a tally of each row
    // asked would have, beyond a start of a few rows' tallies, the tally
    // answers the next rows, ever more of them each time, as their crossings
    // may come in bursts.
    if (kineticWork_ > tallyWork_ + 16 * edges) {
        tangled_ = true;
        tallyThrough_ = y + tallyRows_;
        tallyRows_ *= 2;
        swaps_ = {}; // found afresh when the order is followed again
    }
}

void TRowHolder::Holding(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const
{
    const std::span<const std::int64_t> xs = points.Xs();
    const auto row = static_cast<double>(y);
    if (xs.empty() || (outline_.Kind == TOutline::TKind::Outline &&
                       (row < outline_.Top || row > outline_.Bottom || static_cast<double>(xs.back()) < outline_.Left ||
                        static_cast<double>(xs.front()) > outline_.Right)))
        return;
    const auto next = std::upper_bound(cornerRows_.begin(), cornerRows_.end(), row);
    if (!exact_ || next == cornerRows_.begin() || *std::prev(next) == row) return FromScanner(y, xs, held);
    // Ordered on the row first asked, which a part of the rows may start
    // midway: not followed through every crossing on the way to it.
    if (y < bandFirst_ || y > bandLast_ || (!ordered_ && y < orderRow_))
        Order(static_cast<std::int64_t>(*std::prev(next)) + 1, static_cast<std::int64_t>(*next) - 1, y);
    if (!ordered_) {
        if (tangled_ && y > tallyThrough_) { // the order is followed again from here
            tangled_ = false;
            Sort(y);
            FindSwaps(y);
            kineticWork_ = tallyWork_ = 0;
        }
        if (!tangled_) Advance(y);
    }
    if (tangled_) return Tally(y, points, held);
    // Placing each point costs a search among the edges; passing along the
    // edges costs a division each, and a search among the points.
    if (order_.size() <= xs.size()) return AlongEdges(y, points, held);
    AmongEdges(y, xs, held);
}

std::optional<bool> TRowHolder::HoldsAt(double x, double y) const
{
    if (outline_.Kind != TOutline::TKind::Outline || !exact_) return std::nullopt;
    if (x < outline_.Left || x > outline_.Right || y < outline_.Top || y > outline_.Bottom) return false;
    const auto next = std::upper_bound(cornerRows_.begin(), cornerRows_.end(), y);
    if (next == cornerRows_.begin() || next == cornerRows_.end() || *std::prev(next) == y) return std::nullopt;
    const auto first = static_cast<std::int64_t>(*std::prev(next)) + 1, last = static_cast<std::int64_t>(*next) - 1;
    if (y < static_cast<double>(first) || y > static_cast<double>(last)) return std::nullopt;
    if (first != bandFirst_ || last != bandLast_) Order(first, last, first);
    // Kept in order on the band's first and last rows, the edges keep it on
    // every row between, whole or not.
    if (!ordered_) {
        swaps_ = {}; // never followed here
        return std::nullopt;
    }
    // Farther than `near` from the point along the row, an edge's crossing
    // found in doubles and the side test's sign are both right: their
    // rounding moves them by far less, within the outline's box.
    const double width = outline_.Right - outline_.Left, height = outline_.Bottom - outline_.Top;
    const double near = 64 * std::numeric_limits<double>::epsilon() * ((width + 1) * (height + 1) + Farthest(outline_));
    const auto crossing = [&](std::size_t place) {
        const TOrderedEdge& edge = order_[place];
        return edge.X + edge.Dx * (y - edge.Y) / edge.Dy;
    };
    const auto firstFrom = [&](double from) { // the first place whose crossing lies at or past `from`
        std::size_t low = 0, high = order_.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (crossing(middle) < from) low = middle + 1;
            else high = middle;
        }
        return low;
    };
    const std::size_t nearFrom = firstFrom(x - near);
    int crossings = windingBefore_[nearFrom], onCurve = 0;
    for (std::size_t place = nearFrom; place < order_.size() && crossing(place) <= x + near; ++place) {
        // As ElementContains tests an edge that the row crosses between its ends.
        const TOrderedEdge& edge = order_[place];
        const TVertex upper{static_cast<double>(edge.X), static_cast<double>(edge.Y)};
        const TVertex lower{upper.X + edge.Dx, upper.Y + edge.Dy};
        const int direction = directions_[place];
        const double cross = direction > 0 ? EdgeCross(upper, lower, x, y) : EdgeCross(lower, upper, x, y);
        if (cross == 0) ++onCurve;
        else if ((cross > 0 ? 1 : -1) != direction) crossings += direction;
    }
    return Inside(crossings) || onCurve % 2 == 1;
}

void TRowHolder::AmongEdges(std::int64_t y, std::span<const std::int64_t> xs, std::vector<std::size_t>& held) const
{
    // The same rule as the scanner's: a point right of an edge (side < 0)
    // counts the edge's direction; one on it (side 0) is on the outline.
    const auto left = static_cast<std::int64_t>(outline_.Left), right = static_cast<std::int64_t>(outline_.Right);
    // Exact in whole numbers, and of the sign of the scanner's side test.
    const auto side = [&](std::size_t e, std::int64_t x) {
        const TOrderedEdge edge = order_[e];
        return std::int64_t{edge.Dx} * (y - edge.Y) - std::int64_t{edge.Dy} * (x - edge.X);
    };
    const std::size_t edges = order_.size();
    std::size_t rightOf = 0; // the edges a point is right of: a start of order_, growing along the row
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::int64_t x = xs[i];
        if (x < left || x > right) continue;
        // A widening search from the last point's place, then halving.
        std::size_t low = rightOf, high = rightOf;
        for (std::size_t step = 1; high < edges && side(high, x) < 0; step *= 2) {
            low = high + 1;
            high = std::min(edges, low + step);
        }
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (side(middle, x) < 0) low = middle + 1;
            else high = middle;
        }
        rightOf = low;
        std::size_t onEdge = rightOf;
        while (onEdge < edges && side(onEdge, x) == 0) ++onEdge;
        // On one edge: inside. On an even number of them (overlapping or crossing edges): outside.
        if (Inside(windingBefore_[rightOf]) || (onEdge - rightOf) % 2 == 1) held.push_back(i);
    }
}

void TRowHolder::AlongEdges(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const
{
    const auto take = [&](std::size_t first, std::size_t end, bool inside) {
        for (std::size_t i = first; inside && i < end; ++i) held.push_back(i);
    };
    std::size_t at = 0; // the points before it are answered
    for (std::size_t place = 0; place < order_.size();) {
        // The points strictly left of this edge and right of those before.
        const TCrossing crossing = CrossingOf(order_[place], y);
        const std::size_t left = points.Through(crossing.Rest == 0 ? crossing.Whole - 1 : crossing.Whole);
        take(at, left, Inside(windingBefore_[place]));
        at = left;
        if (crossing.Rest != 0) {
            ++place;
            continue;
        }
        // A point on the edge, and on those that cross the row where it does.
        std::size_t past = place + 1;
        for (; past < order_.size(); ++past) {
            const TCrossing next = CrossingOf(order_[past], y);
            if (next.Whole != crossing.Whole || next.Rest != 0) break;
        }
        const std::size_t on = points.Through(crossing.Whole);
        take(at, on, Inside(windingBefore_[place]) || (past - place) % 2 == 1);
        at = on;
        place = past;
    }
    take(at, points.Xs().size(), Inside(windingBefore_.back()));
}

void TRowHolder::FromScanner(std::int64_t y, std::span<const std::int64_t> xs, std::vector<std::size_t>& held) const
{
    if (!scanner_) scanner_.emplace(element_);
    spans_.clear();
    scanner_->Scan(y, xs.front(), xs.back(), spans_);
    auto from = xs.begin();
    for (const TSpan span : spans_)
        for (from = std::lower_bound(from, xs.end(), span.First); from != xs.end() && *from <= span.Last; ++from)
            held.push_back(static_cast<std::size_t>(from - xs.begin()));
}

void TRowHolder::Tally(std::int64_t y, const TRowPoints& points, std::vector<std::size_t>& held) const
{
    const std::span<const std::int64_t> xs = points.Xs();
    std::vector<int>& turns = tallyCounts.Turns;
    std::vector<std::uint8_t>& onEdges = tallyCounts.OnEdges;
    turns.assign(xs.size() + 1, 0);
    onEdges.assign(xs.size(), 0);
    for (std::size_t e = 0; e < order_.size(); ++e) {
        const auto [whole, rest] = CrossingOf(order_[e], y);
        // The points right of the edge are those past the first `past`.
        const std::size_t past = points.Through(whole);
        turns[past] += directions_[e];
        if (rest == 0 && past > 0 && xs[past - 1] == whole) onEdges[past - 1] ^= 1;
    }
    // A point may be asked twice: the last of its copies was marked.
    for (std::size_t i = xs.size() - 1; i > 0; --i)
        if (xs[i - 1] == xs[i]) onEdges[i - 1] = onEdges[i];
    int crossings = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        crossings += turns[i];
        if (Inside(crossings) || onEdges[i] != 0) held.push_back(i);
    }
}
