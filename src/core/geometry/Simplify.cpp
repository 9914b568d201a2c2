#include "geometry/Simplify.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <queue>

namespace {

namespace bg = boost::geometry;
using TGeoPoint = bg::model::d2::point_xy<double>;
using TGeoSegment = bg::model::segment<TGeoPoint>;

// The largest distance from a point of `outline` to the nearest side of
// `simplified`, each side found through an R-tree of them: n log m, where
// a look at every side for every point took minutes for a long outline.
double MostMoved(const std::vector<cv::Point>& outline, const std::vector<cv::Point>& simplified)
{
    std::vector<TGeoSegment> sides;
    sides.reserve(simplified.size());
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        const cv::Point a = simplified[i], b = simplified[(i + 1) % simplified.size()];
        sides.emplace_back(TGeoPoint(a.x, a.y), TGeoPoint(b.x, b.y));
    }
    const bg::index::rtree<TGeoSegment, bg::index::rstar<16>> index(sides.begin(), sides.end());
    double most = 0;
    std::vector<TGeoSegment> nearest;
    for (const cv::Point& p : outline) {
        const TGeoPoint point(p.x, p.y);
        nearest.clear();
        index.query(bg::index::nearest(point, 1), std::back_inserter(nearest));
        if (!nearest.empty()) most = std::max(most, bg::distance(point, nearest.front()));
    }
    return most;
}

std::vector<cv::Point> Approximated(const std::vector<cv::Point>& outline, double tolerance)
{
    std::vector<cv::Point> simplified;
    cv::approxPolyDP(outline, simplified, tolerance, true);
    return simplified;
}

std::vector<cv::Point> CvPoints(const std::vector<TPoint>& corners)
{
    std::vector<cv::Point> outline;
    outline.reserve(corners.size());
    for (const TPoint p : corners) outline.emplace_back(p.X, p.Y);
    return outline;
}

std::vector<cv::Point> Simplified(const std::vector<cv::Point>& outline, std::size_t most, double tolerance)
{
    std::vector<cv::Point> simplified = Approximated(outline, tolerance);
    if (simplified.size() > most) {
        // The fewest corners fall as the tolerance grows: search the smallest
        // that fits, between one that does not and one that surely does.
        const cv::Rect box = cv::boundingRect(outline);
        double low = tolerance, high = std::hypot(box.width, box.height) + 1;
        simplified = Approximated(outline, high);
        for (int step = 0; step < 48 && high - low > 1e-3; ++step) {
            const double middle = (low + high) / 2;
            std::vector<cv::Point> tried = Approximated(outline, middle);
            if (tried.size() <= most) {
                high = middle;
                simplified = std::move(tried);
            } else {
                low = middle;
            }
        }
    }
    return simplified;
}

std::vector<TPoint> TPoints(const std::vector<cv::Point>& simplified)
{
    std::vector<TPoint> corners;
    corners.reserve(simplified.size());
    for (const cv::Point& p : simplified) corners.push_back({p.x, p.y});
    return corners;
}

// The triangle `a` `b` `c` spans, twice its area.
double Spanned(cv::Point a, cv::Point b, cv::Point c)
{
    return std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                     (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y));
}

std::vector<cv::Point> Visvalingam(const std::vector<cv::Point>& outline, std::size_t most)
{
    const std::size_t n = outline.size();
    std::vector<std::size_t> previous(n), next(n);
    std::vector<double> spanned(n);
    for (std::size_t i = 0; i < n; ++i) {
        previous[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    const auto span = [&](std::size_t i) { return Spanned(outline[previous[i]], outline[i], outline[next[i]]); };
    // The smallest first; an entry whose triangle has changed since is passed over.
    using TEntry = std::pair<double, std::size_t>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> smallest;
    for (std::size_t i = 0; i < n; ++i) smallest.push({spanned[i] = span(i), i});
    std::vector<bool> gone(n, false);
    for (std::size_t left = n; left > most && !smallest.empty();) {
        const auto [area, i] = smallest.top();
        smallest.pop();
        if (gone[i] || area != spanned[i]) continue;
        gone[i] = true;
        --left;
        next[previous[i]] = next[i];
        previous[next[i]] = previous[i];
        for (const std::size_t neighbour : {previous[i], next[i]}) smallest.push({spanned[neighbour] = span(neighbour), neighbour});
    }
    std::vector<cv::Point> kept;
    kept.reserve(most);
    for (std::size_t i = 0; i < n; ++i)
        if (!gone[i]) kept.push_back(outline[i]);
    return kept;
}

} // namespace

TSimplified FewestCorners(const std::vector<TPoint>& corners, std::size_t most)
{
    most = std::max<std::size_t>(most, 3);
    if (corners.size() <= most) return {corners, 0};
    const std::vector<cv::Point> outline = CvPoints(corners);
    const std::vector<cv::Point> kept = Visvalingam(outline, most);
    return {TPoints(kept), MostMoved(outline, kept)};
}

TSimplified SimplifyOutline(const std::vector<TPoint>& corners, std::size_t most, double tolerance)
{
    most = std::max<std::size_t>(most, 3);
    if (corners.size() <= most && tolerance <= 0) return {corners, 0};
    const std::vector<cv::Point> outline = CvPoints(corners);
    const std::vector<cv::Point> simplified = Simplified(outline, most, tolerance);
    return {TPoints(simplified), MostMoved(outline, simplified)};
}

std::vector<TPoint> SimplifiedCorners(const std::vector<TPoint>& corners, std::size_t most)
{
    most = std::max<std::size_t>(most, 3);
    if (corners.size() <= most) return corners;
    return TPoints(Visvalingam(CvPoints(corners), most));
}

void SetPolygonPoints(TRegion& region, TOutlinePoints points)
{
    TMapElement& slot = region.Element;
    slot.Shape = rsPoly;
    if (points.size() <= static_cast<std::size_t>(MaxPoints)) {
        std::copy(points.begin(), points.end(), slot.Points);
        slot.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
        region.Extra.Outline.reset();
        return;
    }
    const std::vector<TPoint> corners(points.begin(), points.end() - 1);
    const std::vector<TPoint> simplified = SimplifiedCorners(corners, SlotCorners);
    std::copy(simplified.begin(), simplified.end(), slot.Points);
    slot.Points[simplified.size()] = simplified.front();
    slot.LastPoint = static_cast<std::int32_t>(simplified.size());
    region.Extra.Outline = std::make_shared<const TOutlinePoints>(std::move(points));
}

TRegion PolygonRegion(std::vector<TPoint> corners)
{
    TRegion region{};
    corners.push_back(corners.front());
    SetPolygonPoints(region, std::move(corners));
    return region;
}
