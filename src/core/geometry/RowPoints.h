#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The points of one row that regions are asked about (TRowHolder): their x,
// ascending whole numbers, and how many of them lie at or left of a whole
// number. That is found by a search among them, until the searches have
// cost about what a table along the row from the first point to the last
// costs to make, as the same points are asked of many regions; then from
// the table, unless it would be much longer than the points are many.
class TRowPoints {
public:
    explicit TRowPoints(std::vector<std::int64_t> xs) : xs_(std::move(xs)) {}

    std::span<const std::int64_t> Xs() const { return xs_; }
    // How many of the points lie at or left of x.
    std::size_t Through(std::int64_t x) const
    {
        if (through_.empty()) return Searched(x);
        const auto last = static_cast<std::int64_t>(through_.size()) - 1;
        return through_[static_cast<std::size_t>(std::clamp<std::int64_t>(x - xs_.front() + 1, 0, last))];
    }
    // Leaves out the points at `places`, ascending places in Xs.
    void Drop(std::span<const std::size_t> places);

private:
    std::size_t Searched(std::int64_t x) const;
    bool Table() const; // whether it was made

    std::vector<std::int64_t> xs_;
    mutable std::vector<std::uint32_t> through_; // per whole number from just before the first point to the last, once made
    mutable std::size_t searched_ = 0; // the searches' cost since the points last changed, in steps
};
