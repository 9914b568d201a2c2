#include "geometry/RowPoints.h"

#include <algorithm>
#include <bit>

namespace {

// The longest table, past the points' count times this, or this, at least.
constexpr std::int64_t TablePerPoint = 16, TableAtLeast = 1 << 16;

} // namespace

std::size_t TRowPoints::Searched(std::int64_t x) const
{
    if (xs_.empty() || x < xs_.front()) return 0;
    if (x >= xs_.back()) return xs_.size();
    searched_ += static_cast<std::size_t>(std::bit_width(xs_.size()));
    if (static_cast<std::int64_t>(searched_) > xs_.back() - xs_.front() && Table()) return Through(x);
    return static_cast<std::size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

bool TRowPoints::Table() const
{
    // From just before the first point, whose entry is 0, to the last.
    const std::int64_t width = xs_.back() - xs_.front() + 2;
    if (width > std::max(TableAtLeast, TablePerPoint * static_cast<std::int64_t>(xs_.size()))) {
        searched_ = 0; // not worth it yet
        return false;
    }
    through_.assign(static_cast<std::size_t>(width), 0);
    for (const std::int64_t x : xs_) ++through_[static_cast<std::size_t>(x - xs_.front() + 1)];
    for (std::size_t i = 1; i < through_.size(); ++i) through_[i] += through_[i - 1];
    return true;
}

void TRowPoints::Drop(std::span<const std::size_t> places)
{
    if (places.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0, p = 0; i < xs_.size(); ++i) {
        if (p < places.size() && places[p] == i) {
            ++p;
            continue;
        }
        xs_[kept++] = xs_[i];
    }
    xs_.resize(kept);
    through_.clear();
    searched_ = 0;
}
