#include "geometry/Simplify.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

double DistanceToSegment(cv::Point2d p, cv::Point2d a, cv::Point2d b)
{
    const cv::Point2d ab = b - a;
    const double length = ab.dot(ab);
    const double t = length == 0 ? 0 : std::clamp((p - a).dot(ab) / length, 0.0, 1.0);
    const cv::Point2d nearest = a + t * ab;
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

double MostMoved(const std::vector<cv::Point>& outline, const std::vector<cv::Point>& simplified)
{
    double most = 0;
    for (const cv::Point& p : outline) {
        double nearest = INFINITY;
        for (std::size_t i = 0; i < simplified.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, simplified[i], simplified[(i + 1) % simplified.size()]));
        most = std::max(most, nearest);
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

} // namespace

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
    return TPoints(Simplified(CvPoints(corners), most, 0));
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
