#include "geometry/HitPoints.h"

#include "geometry/RowSpans.h"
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
    TRowHits(std::span<const TGridPoint> row, std::vector<THit>& answers) : answers_(answers), open_(row.begin(), row.end()) {}

    bool Done() const { return open_.empty(); }
    std::int64_t Left() const { return open_.front().X; }
    std::int64_t Right() const { return open_.back().X; }

    // The open points that lie in `spans` (sorted, separate) follow region k.
    void Take(std::int32_t k, const std::vector<TSpan>& spans)
    {
        bool taken = false;
        auto from = open_.begin();
        for (const TSpan span : spans) {
            from = std::lower_bound(from, open_.end(), span.First, [](const TGridPoint& p, std::int64_t x) { return p.X < x; });
            for (; from != open_.end() && from->X <= span.Last; ++from) {
                answers_[from->At] = {THit::TKind::Region, k};
                from->At = Answered;
                taken = true;
            }
        }
        if (taken) std::erase_if(open_, [](const TGridPoint& p) { return p.At == Answered; });
    }

private:
    static constexpr std::size_t Answered = static_cast<std::size_t>(-1);
    std::vector<THit>& answers_;
    std::vector<TGridPoint> open_;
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
    std::vector<std::optional<TRowScanner>> scanners(static_cast<std::size_t>(document.ElementCount));
    std::vector<TSpan> spans;
    for (auto first = grid.begin(); first != grid.end();) {
        const std::int64_t y = first->Y;
        const auto last = std::find_if(first, grid.end(), [y](const TGridPoint& p) { return p.Y != y; });
        TRowHits row({first, last}, answers);
        for (const std::int32_t k : index.Meeting({row.Left(), y, row.Right(), y})) {
            if (row.Done()) break;
            if (sameAs[static_cast<std::size_t>(k - 1)] != 0) continue;
            std::optional<TRowScanner>& scanner = scanners[static_cast<std::size_t>(k - 1)];
            if (!scanner) scanner.emplace(document.Shape(k));
            spans.clear();
            scanner->Scan(y, row.Left(), row.Right(), spans);
            row.Take(k, spans);
        }
        first = last;
    }
    return answers;
}
