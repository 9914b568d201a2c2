#include "geometry/HitPoints.h"

#include "geometry/RowHolder.h"
#include "geometry/SameShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Whole numbers well inside the range the row scanner counts in.
bool OnTheGrid(TVertex p)
{
    constexpr double Far = 1e15;
    return std::floor(p.X) == p.X && std::floor(p.Y) == p.Y && std::abs(p.X) < Far && std::abs(p.Y) < Far;
}

struct TGridPoint {
    std::int64_t X, Y;
    std::size_t At; // its place among the points asked about
};

// The points of one row, sorted by x, answered region by region.
class TRowHits {
public:
    TRowHits(std::span<const TGridPoint> row, std::vector<THit>& answers) : answers_(answers), open_(row.begin(), row.end())
    {
        for (const TGridPoint& p : open_) xs_.push_back(p.X);
    }

    bool Done() const { return open_.empty(); }
    std::int64_t Left() const { return xs_.front(); }
    std::int64_t Right() const { return xs_.back(); }
    std::span<const std::int64_t> Xs() const { return xs_; }

    // The open points at `held`, ascending places in Xs, follow region k.
    void Take(std::int32_t k, std::span<const std::size_t> held)
    {
        if (held.empty()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0, h = 0; i < open_.size(); ++i) {
            if (h < held.size() && held[h] == i) {
                answers_[open_[i].At] = {THit::TKind::Region, k};
                ++h;
                continue;
            }
            open_[kept] = open_[i], xs_[kept] = xs_[i];
            ++kept;
        }
        open_.resize(kept), xs_.resize(kept);
    }

private:
    std::vector<THit>& answers_;
    std::vector<TGridPoint> open_;
    std::vector<std::int64_t> xs_; // open_'s x, for the regions to search
};

} // namespace

std::vector<THit> HitTestPoints(const TImageMap& document, const TRegionIndex& index, std::span<const TVertex> points)
{
    const std::vector<std::int32_t> sameAs = EarlierSameShapes(document);
    std::vector<THit> answers(points.size(), OutsideEveryRegion(document));
    std::vector<TGridPoint> grid;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (OnTheGrid(points[i]))
            grid.push_back({static_cast<std::int64_t>(points[i].X), static_cast<std::int64_t>(points[i].Y), i});
        else answers[i] = HitTest(document, index, points[i].X, points[i].Y, sameAs);
    }
    std::sort(grid.begin(), grid.end(), [](const TGridPoint& p, const TGridPoint& q) {
        return p.Y != q.Y ? p.Y < q.Y : p.X < q.X;
    });
    std::vector<std::optional<TRowHolder>> holders(static_cast<std::size_t>(document.ElementCount));
    std::vector<std::size_t> held;
    for (auto first = grid.begin(); first != grid.end();) {
        const std::int64_t y = first->Y;
        const auto last = std::find_if(first, grid.end(), [y](const TGridPoint& p) { return p.Y != y; });
        TRowHits row({first, last}, answers);
        for (const std::int32_t k : index.Meeting({row.Left(), y, row.Right(), y})) {
            if (row.Done()) break;
            if (sameAs[static_cast<std::size_t>(k - 1)] != 0) continue;
            std::optional<TRowHolder>& holder = holders[static_cast<std::size_t>(k - 1)];
            if (!holder) holder.emplace(document.Shape(k));
            held.clear();
            holder->Holding(y, row.Xs(), held);
            row.Take(k, held);
        }
        first = last;
    }
    return answers;
}
