/*
 * Narrows a map's regions to those that may matter at a point or in a box, then tests only these
 * exactly. The constructor packs one widened box per region into an R-tree; Query runs a predicate
 * on it for At and Meeting. HitTest tests At's candidates in turn, and RegionsInBand filters
 * Meeting's. Both look shapes up in the map by the numbers stored here, so map and index must
 * belong together.
 */
#include "geometry/RegionIndex.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using TCorner = bg::model::point<double, 2, bg::cs::cartesian>;
using TBox = bg::model::box<TCorner>;
using TEntry = std::pair<TBox, std::int32_t>;

TBox BoxOf(const TBounds& bounds)
{
    return {TCorner(static_cast<double>(bounds.Left), static_cast<double>(bounds.Top)),
            TCorner(static_cast<double>(bounds.Right), static_cast<double>(bounds.Bottom))};
}

// Where region k may be followed or drawn, one pixel wider all round so that
// rounding at the edges never leaves a point out.
std::optional<TBox> ReachOf(const TShape& element)
{
    const std::optional<TBounds> shown = ShownBounds(element);
    if (!shown) return std::nullopt;
    // Widened in 64 bits, so corners at the ends of the 32-bit range do not overflow.
    return BoxOf({shown->Left - 1, shown->Top - 1, shown->Right + 1, shown->Bottom + 1});
}

template <class Predicate>
std::vector<std::int32_t> Query(const bgi::rtree<TEntry, bgi::rstar<16>>& tree, const Predicate& predicate)
{
    std::vector<std::int32_t> regions;
    for (auto found = tree.qbegin(predicate); found != tree.qend(); ++found) regions.push_back(found->second);
    // The tree yields its finds in no document order; HitTest relies on ascending numbers to
    // return the first region that holds the point.
    std::sort(regions.begin(), regions.end());
    return regions;
}

} // namespace

struct TRegionIndex::TTree {
    bgi::rtree<TEntry, bgi::rstar<16>> Boxes;
};

TRegionIndex::TRegionIndex(const TImageMap& map) : tree_(std::make_unique<TTree>())
{
    std::vector<TEntry> entries;
    entries.reserve(static_cast<std::size_t>(map.ElementCount));
    for (std::int32_t k = 1; k <= map.ElementCount; ++k)
        if (const auto box = ReachOf(map.Shape(k))) entries.emplace_back(*box, k);
    tree_->Boxes = bgi::rtree<TEntry, bgi::rstar<16>>(entries); // packed in one pass
}

TRegionIndex::~TRegionIndex() = default;
TRegionIndex::TRegionIndex(TRegionIndex&&) noexcept = default;
TRegionIndex& TRegionIndex::operator=(TRegionIndex&&) noexcept = default;

std::vector<std::int32_t> TRegionIndex::At(double x, double y) const
{
    // An infinite or not-a-number point lies in no region, so the tree is not asked to compare it.
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    return Query(tree_->Boxes, bgi::covers(TCorner(x, y)));
}

std::vector<std::int32_t> TRegionIndex::Meeting(const TBounds& box) const
{
    return Query(tree_->Boxes, bgi::intersects(BoxOf(box)));
}

std::vector<std::int32_t> RegionsInBand(const TImageMap& map, const TRegionIndex& index, const TBounds& band,
                                        bool touching)
{
    std::vector<std::int32_t> taken = index.Meeting(band);
    std::erase_if(taken, [&](std::int32_t k) {
        const TShape shape = map.Shape(k);
        if (touching) return !ElementMeets(shape, band);
        const std::optional<TBounds> box = FollowedBounds(shape); // a circle's around its centre, as drawn
        // Meeting's boxes are a pixel wider and include a circle's stored corners, so the true box
        // decides: a band from 0 to 10 keeps a region spanning 0 to 10 and drops one reaching 11.
        return !box || box->Left < band.Left || box->Right > band.Right || box->Top < band.Top || box->Bottom > band.Bottom;
    });
    return taken;
}

THit HitTest(const TImageMap& document, const TRegionIndex& index, double x, double y,
             std::span<const std::int32_t> sameAs)
{
    // A nonzero sameAs entry means an earlier region of the same shape has already failed to hold
    // the point, so this one would too.
    for (const std::int32_t k : index.At(x, y))
        if ((sameAs.empty() || sameAs[static_cast<std::size_t>(k - 1)] == 0) && ElementContains(document.Shape(k), x, y))
            return {THit::TKind::Region, k};
    return OutsideEveryRegion(document);
}

THit OutsideEveryRegion(const TImageMap& document)
{
    return document.DefaultURL.Length > 0 ? THit{THit::TKind::Default, 0} : THit{};
}
