#include "geometry/HitPoints.h"

#include "geometry/RowHolder.h"
#include "geometry/SameShapes.h"
#include "geometry/ScaledMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <thread>

namespace {

// Whole numbers well inside the range the row scanner counts in.
bool OnTheGrid(TVertex p)
{
    constexpr double Far = 1e15;
    return std::floor(p.X) == p.X && std::floor(p.Y) == p.Y && std::abs(p.X) < Far && std::abs(p.Y) < Far;
}

// The binary places a point may have and still be answered row by row,
// on a copy of the map with every coordinate times 2 to their number.
constexpr int MostPlaces = 6;

// The fewest binary places that x and y need, none where they need more
// than MostPlaces or lie too far out.
std::optional<int> PlacesOf(TVertex p)
{
    for (int places = 0; places <= MostPlaces; ++places)
        if (OnTheGrid({std::ldexp(p.X, places), std::ldexp(p.Y, places)})) return places;
    return std::nullopt;
}

struct TGridPoint {
    std::int64_t X, Y;
    std::size_t At; // its place among the points asked about
};

// The points of one row, sorted by x, answered region by region.
class TRowHits {
public:
    TRowHits(std::span<const TGridPoint> row, std::vector<THit>& answers)
        : answers_(answers), open_(row.begin(), row.end()), points_(Xs(row))
    {
    }

    bool Done() const { return open_.empty(); }
    std::int64_t Left() const { return open_.front().X; }
    std::int64_t Right() const { return open_.back().X; }
    const TRowPoints& Points() const { return points_; }

    // The open points at `held`, ascending places in Points, follow region k.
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
            open_[kept++] = open_[i];
        }
        open_.resize(kept);
        points_.Drop(held);
    }

private:
    static std::vector<std::int64_t> Xs(std::span<const TGridPoint> row)
    {
        std::vector<std::int64_t> xs;
        for (const TGridPoint& p : row) xs.push_back(p.X);
        return xs;
    }

    std::vector<THit>& answers_;
    std::vector<TGridPoint> open_;
    TRowPoints points_; // open_'s x, for the regions to search
};

// Answers the points of `grid` (whole rows, sorted by row and x) with
// holders of its own.
void AnswerRows(const TImageMap& document, const TRegionIndex& index, std::span<const std::int32_t> sameAs,
                std::span<const TGridPoint> grid, std::vector<THit>& answers)
{
    // A few rows at a time, region by region: a region's edges stay at
    // hand while it answers each of the rows, which still ask their regions
    // in order, each only of the points the earlier ones left.
    constexpr std::size_t RowsAtOnce = 16;
    std::vector<std::optional<TRowHolder>> holders(static_cast<std::size_t>(document.ElementCount));
    std::vector<std::size_t> held;
    std::vector<std::pair<std::int64_t, TRowHits>> rows;
    for (auto first = grid.begin(); first != grid.end();) {
        rows.clear();
        TBounds box{first->X, first->Y, first->X, first->Y};
        for (; first != grid.end() && rows.size() < RowsAtOnce;) {
            const std::int64_t y = first->Y;
            const auto last = std::find_if(first, grid.end(), [y](const TGridPoint& p) { return p.Y != y; });
            const TRowHits& row = rows.emplace_back(y, TRowHits({first, last}, answers)).second;
            box.Left = std::min(box.Left, row.Left()), box.Right = std::max(box.Right, row.Right());
            box.Bottom = y;
            first = last;
        }
        std::size_t open = rows.size();
        for (const std::int32_t k : index.Meeting(box)) {
            if (open == 0) break;
            if (sameAs[static_cast<std::size_t>(k - 1)] != 0) continue;
            std::optional<TRowHolder>& holder = holders[static_cast<std::size_t>(k - 1)];
            for (auto& [y, row] : rows) {
                if (row.Done()) continue;
                if (!holder) holder.emplace(document.Shape(k));
                held.clear();
                holder->Holding(y, row.Points(), held);
                row.Take(k, held);
                if (row.Done()) --open;
            }
        }
    }
}

// Points off every grid, each asked of its regions in order, as HitTest
// asks them: through a holder's search where it can (HoldsAt), else as
// ElementContains. `alone` holds their places in `points`, sorted by y, so
// that each holder orders a band of rows once.
void AnswerAlone(const TImageMap& document, const TRegionIndex& index, std::span<const std::int32_t> sameAs,
                 std::span<const TVertex> points, std::span<const std::size_t> alone, std::vector<THit>& answers)
{
    std::vector<std::optional<TRowHolder>> holders(static_cast<std::size_t>(document.ElementCount));
    for (const std::size_t i : alone) {
        const auto [x, y] = points[i];
        for (const std::int32_t k : index.At(x, y)) {
            if (sameAs[static_cast<std::size_t>(k - 1)] != 0) continue;
            std::optional<TRowHolder>& holder = holders[static_cast<std::size_t>(k - 1)];
            if (!holder) holder.emplace(document.Shape(k));
            std::optional<bool> held = holder->HoldsAt(x, y);
            if (!held) held = ElementContains(document.Shape(k), x, y);
            if (*held) {
                answers[i] = {THit::TKind::Region, k};
                break;
            }
        }
    }
}

// Calls answer(first, end) on parts of the places 0 to `count`, each on a
// thread of its own (see HitTestPoints). A part's holders keep their bands
// of rows, so the parts are few, each of places that follow one another.
template <class TAnswer>
void InParts(const TImageMap& document, std::size_t count, const TAnswer& answer)
{
    // What a part's holders take, as measured on the largest maps.
    constexpr std::size_t BytesPerCorner = 40, BytesPerRegion = 1024, HolderBytes = 256 << 20, PointsAtLeast = 4096;
    std::size_t bytes = 1;
    for (std::int32_t k = 1; k <= document.ElementCount; ++k)
        bytes += BytesPerRegion + BytesPerCorner * document.Shape(k).Points.size();
    const std::size_t parts = std::clamp<std::size_t>(
        std::min({std::size_t{std::thread::hardware_concurrency()}, HolderBytes / bytes, count / PointsAtLeast}), 1, 64);
    std::vector<std::exception_ptr> failures(parts);
    {
        std::vector<std::jthread> workers;
        for (std::size_t part = 0; part < parts; ++part)
            workers.emplace_back([&, part] {
                try {
                    answer(count * part / parts, count * (part + 1) / parts);
                } catch (...) {
                    failures[part] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// The points of `grid`, sorted by row and x, answered in parts.
void AnswerGrid(const TImageMap& document, const TRegionIndex& index, std::span<const std::int32_t> sameAs,
                std::span<const TGridPoint> grid, std::vector<THit>& answers)
{
    InParts(document, grid.size(), [&](std::size_t first, std::size_t end) {
        AnswerRows(document, index, sameAs, grid.subspan(first, end - first), answers);
    });
}

} // namespace

std::vector<THit> HitTestPoints(const TImageMap& document, const TRegionIndex& index, std::span<const TVertex> points)
{
    const std::vector<std::int32_t> sameAs = EarlierSameShapes(document);
    std::vector<THit> answers(points.size(), OutsideEveryRegion(document));
    std::array<std::vector<TGridPoint>, MostPlaces + 1> grids; // by their binary places
    std::vector<std::size_t> alone;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<int> places = PlacesOf(points[i]);
        if (!places) {
            alone.push_back(i);
            continue;
        }
        grids[static_cast<std::size_t>(*places)].push_back(
            {static_cast<std::int64_t>(std::ldexp(points[i].X, *places)),
             static_cast<std::int64_t>(std::ldexp(points[i].Y, *places)), i});
    }
    for (int places = 0; places <= MostPlaces; ++places) {
        std::vector<TGridPoint>& grid = grids[static_cast<std::size_t>(places)];
        if (grid.empty()) continue;
        std::sort(grid.begin(), grid.end(), [](const TGridPoint& p, const TGridPoint& q) {
            return p.Y != q.Y ? p.Y < q.Y : p.X < q.X;
        });
        if (places == 0) {
            AnswerGrid(document, index, sameAs, grid, answers);
        } else if (const std::optional<TImageMap> scaled = ScaledMap(document, places)) {
            AnswerGrid(*scaled, TRegionIndex(*scaled), sameAs, grid, answers);
        } else {
            for (const TGridPoint& p : grid) alone.push_back(p.At);
        }
    }
    std::sort(alone.begin(), alone.end(), [&](std::size_t i, std::size_t j) { // not-a-number last
        return !std::isnan(points[i].Y) && (std::isnan(points[j].Y) || points[i].Y < points[j].Y);
    });
    InParts(document, alone.size(), [&](std::size_t first, std::size_t end) {
        AnswerAlone(document, index, sameAs, points, std::span(alone).subspan(first, end - first), answers);
    });
    return answers;
}
