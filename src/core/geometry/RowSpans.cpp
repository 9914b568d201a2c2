#include "geometry/RowSpans.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The least x from `low` to `high` for which `holds` is true, or high + 1;
// `holds` must be false and then true along the row. The search starts at
// `guess` and widens its steps, so a good guess costs a few tests.
template <class Holds>
std::int64_t FirstHolding(Holds holds, std::int64_t low, std::int64_t high, double guess)
{
    if (low > high) return low;
    std::int64_t start = low;
    if (std::isfinite(guess))
        start = static_cast<std::int64_t>(std::clamp(std::floor(guess), static_cast<double>(low), static_cast<double>(high)));
    std::int64_t bad, good; // holds(bad) is false, holds(good) true, bad < good
    if (holds(start)) {
        good = start;
        for (std::int64_t step = 1;; step *= 2) {
            if (good - low < step) {
                if (holds(low)) return low;
                bad = low;
                break;
            }
            if (!holds(good - step)) {
                bad = good - step;
                break;
            }
            good -= step;
        }
    } else {
        bad = start;
        for (std::int64_t step = 1;; step *= 2) {
            if (high - bad < step) {
                if (!holds(high)) return high + 1;
                good = high;
                break;
            }
            if (holds(bad + step)) {
                good = bad + step;
                break;
            }
            bad += step;
        }
    }
    while (good - bad > 1) {
        const std::int64_t middle = bad + (good - bad) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    return good;
}

void AddSpan(std::vector<TSpan>& spans, std::int64_t first, std::int64_t last)
{
    if (!spans.empty() && spans.back().Last + 1 == first) spans.back().Last = last;
    else spans.push_back({first, last});
}

} // namespace

void TRowScanner::ScanCircle(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const
{
    // Nearest the centre is where a row of the circle holds a point if any does.
    const auto centre = static_cast<std::int64_t>(outline_.Centre.X);
    const std::int64_t nearest = std::clamp(centre, left, right);
    const auto holds = [&](std::int64_t x) { return outline_.CircleHolds(static_cast<double>(x), y); };
    if (!holds(nearest)) return;
    const double dy = y - outline_.Centre.Y;
    const double half = std::sqrt(std::max(0.0, outline_.Radius * outline_.Radius - dy * dy));
    const std::int64_t first = FirstHolding(holds, left, nearest, outline_.Centre.X - half);
    const std::int64_t end = FirstHolding([&](std::int64_t x) { return !holds(x); }, nearest, right,
                                          outline_.Centre.X + half);
    AddSpan(spans, first, end - 1);
}

TRowScanner::TRowScanner(const TShape& element) : outline_(TOutline::Of(element))
{
    if (outline_.Kind != TOutline::TKind::Outline) return;
    const std::size_t corners = outline_.CornerCount();
    edges_.reserve(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        const TVertex a = outline_.Corner(i), b = outline_.Corner((i + 1) % corners);
        edges_.push_back({a, b, std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
    }
}

void TRowScanner::EdgeEvents(const TEdge& edge, double y, std::int64_t left, std::int64_t right) const
{
    std::vector<TEvent>& events = events_;
    const TVertex a = edge.A, b = edge.B;
    const auto whole = [](double x) { return static_cast<std::int64_t>(x); };
    const auto onCurve = [&](std::int64_t first, std::int64_t end) { // on the edge from first to end - 1
        events.push_back({first, 0, 1});
        events.push_back({end, 0, -1});
    };
    if (a.Y == b.Y) { // along the row: on the edge, but for its end
        onCurve(whole(std::min(a.X, b.X)), whole(std::max(a.X, b.X)) + 1);
        onCurve(whole(b.X) + 1, whole(b.X));
        return;
    }
    if (y == edge.Bottom) { // only its start, when that lies on the row
        if (a.Y == y) onCurve(whole(a.X), whole(a.X) + 1);
        return;
    }
    // Left of the edge nothing; on it (where the side is 0) on curve, but for
    // its end; right of it, a crossing in its direction.
    const int direction = a.Y > b.Y ? -1 : 1;
    const double guess = a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
    const auto side = [&](std::int64_t x) { return EdgeCross(a, b, static_cast<double>(x), y) * direction; };
    // Mostly the edge passes between two whole numbers next to the guess.
    if (std::isfinite(guess) && guess >= static_cast<double>(left) && guess < static_cast<double>(right)) {
        const auto before = static_cast<std::int64_t>(std::floor(guess));
        if (side(before) > 0 && side(before + 1) < 0) {
            events.push_back({before + 1, direction, 0});
            return;
        }
    }
    const std::int64_t onFrom = FirstHolding([&](std::int64_t x) { return side(x) <= 0; }, left, right, guess);
    const std::int64_t past = FirstHolding([&](std::int64_t x) { return side(x) < 0; }, onFrom, right, guess);
    if (onFrom < past) events.push_back({onFrom, 0, 1});
    events.push_back({past, direction, onFrom < past ? -1 : 0});
    if (b.Y == y && whole(b.X) >= onFrom && whole(b.X) < past) onCurve(whole(b.X) + 1, whole(b.X));
}

void TRowScanner::Scan(std::int64_t y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const
{
    const double row = static_cast<double>(y);
    work_ = 1;
    if (left > right) return;
    if (outline_.Kind == TOutline::TKind::Circle) ScanCircle(row, left, right, spans);
    else if (outline_.Kind == TOutline::TKind::Nothing || row < outline_.Top || row > outline_.Bottom) return;
    else if (outline_.EvenOdd) ScanOutline(row, left, right, spans);
    else ScanRectangle(row, left, right, spans);
}

void TRowScanner::ScanRectangle(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const
{
    const std::size_t kind = y == outline_.Top ? 0 : y == outline_.Bottom ? 1 : 2;
    std::optional<std::vector<TSpan>>& whole = rectangleRows_[kind];
    if (!whole) {
        whole.emplace();
        ScanOutline(y, static_cast<std::int64_t>(outline_.Left), static_cast<std::int64_t>(outline_.Right), *whole);
    }
    for (const TSpan span : *whole)
        if (span.Last >= left && span.First <= right) AddSpan(spans, std::max(span.First, left), std::min(span.Last, right));
}

void TRowScanner::ScanOutline(double y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans) const
{
    left = std::max(left, static_cast<std::int64_t>(outline_.Left));
    right = std::min(right, static_cast<std::int64_t>(outline_.Right));
    if (left > right) return;
    RowEvents(y, left, right);
    std::sort(events_.begin(), events_.end(), [](const TEvent& p, const TEvent& q) { return p.X < q.X; });
    work_ = RowWork();
    int crossings = 0, onCurve = 0;
    std::size_t next = 0;
    for (std::int64_t x = left; x <= right;) {
        for (; next < events_.size() && events_[next].X <= x; ++next) {
            crossings += events_[next].Crossings;
            onCurve += events_[next].OnCurve;
        }
        const std::int64_t end = next < events_.size() ? std::min(events_[next].X, right + 1) : right + 1;
        const int count = outline_.EvenOdd ? crossings & 1 : crossings;
        // On one edge: inside. On an even number of them (overlapping or crossing edges): outside.
        if (count != 0 || onCurve % 2 == 1) AddSpan(spans, x, end - 1);
        x = end;
    }
}

void TRowScanner::RowEvents(double y, std::int64_t left, std::int64_t right) const
{
    events_.clear();
    for (const TEdge& edge : edges_)
        if (y >= edge.Top && y <= edge.Bottom) EdgeEvents(edge, y, left, right);
}

std::int64_t TRowScanner::SameRowsThrough(std::int64_t y) const
{
    work_ = 1;
    constexpr std::int64_t Ever = std::numeric_limits<std::int64_t>::max();
    if (outline_.Kind == TOutline::TKind::Nothing) return Ever;
    if (outline_.Kind == TOutline::TKind::Circle) return y;
    if (auto run = sameRows_.upper_bound(y); run != sameRows_.begin() && std::prev(run)->second >= y)
        return std::prev(run)->second;
    if (cornerRows_.empty()) cornerRows_ = outline_.CornerRows();
    const auto corner = std::lower_bound(cornerRows_.begin(), cornerRows_.end(), static_cast<double>(y));
    if (corner == cornerRows_.end()) return Ever; // below every corner: no edge reaches the rows
    if (*corner == static_cast<double>(y)) return y;
    const auto last = static_cast<std::int64_t>(*corner) - 1; // corners lie on whole rows
    // Compared over the outline's whole width, the widest a Scan looks at.
    const auto left = static_cast<std::int64_t>(outline_.Left), right = static_cast<std::int64_t>(outline_.Right);
    RowEvents(static_cast<double>(y), left, right);
    const std::vector<TEvent> first = events_;
    const auto alike = [&](std::int64_t row) {
        RowEvents(static_cast<double>(row), left, right);
        work_ += RowWork();
        return events_ == first;
    };
    work_ += RowWork();
    std::int64_t good = y, bad = last + 1; // alike(good), !alike(bad) or past the last
    for (std::int64_t step = 1; good < last; step *= 2) {
        const std::int64_t probe = last - good <= step ? last : good + step;
        if (!alike(probe)) {
            bad = probe;
            break;
        }
        good = probe;
    }
    while (bad - good > 1) {
        const std::int64_t middle = good + (bad - good) / 2;
        (alike(middle) ? good : bad) = middle;
    }
    sameRows_.emplace(y, good);
    return good;
}

std::vector<TSpan> RowSpans(const TShape& element, std::int64_t y, std::int64_t left, std::int64_t right)
{
    std::vector<TSpan> spans;
    if (left <= right) TRowScanner(element).Scan(y, left, right, spans);
    return spans;
}
