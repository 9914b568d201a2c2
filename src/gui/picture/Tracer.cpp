#include "picture/Tracer.h"

#include "picture/TraceOutline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// A fill of fewer pixels, or of more of the picture, finds no region.
constexpr int FewestPixels = 16;
constexpr double MostOfThePicture = 0.95;

// The region's pixels as a mask one pixel wider all round than the
// picture, as floodFill makes it; `filled` is their box in the picture.
cv::Mat FillMask(const QImage& picture, QPoint seed, int tolerance, cv::Rect& filled)
{
    const cv::Mat bgr = BgrPixels(picture, picture.rect());
    cv::Mat mask = cv::Mat::zeros(picture.height() + 2, picture.width() + 2, CV_8UC1);
    const cv::Scalar range = cv::Scalar::all(std::clamp(tolerance, 0, MaxTraceTolerance));
    const int flags = 8 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8);
    const int pixels = cv::floodFill(bgr, mask, cv::Point(seed.x(), seed.y()), cv::Scalar(), &filled, range, range, flags);
    if (pixels < FewestPixels || pixels > MostOfThePicture * picture.width() * picture.height())
        throw ETraceRefused();
    TakeInSoftEdge(bgr, mask, filled);
    return mask;
}

} // namespace

std::vector<TPoint> TraceRegion(const QImage& picture, QPoint seed, int tolerance)
{
    if (picture.isNull() || !picture.rect().contains(seed)) throw ETraceRefused();
    cv::Rect filled;
    const cv::Mat mask = FillMask(picture, seed, tolerance, filled);
    std::vector<TPoint> corners = SimplifiedOutline(mask, filled);
    if (corners.empty()) throw ETraceRefused();
    return corners;
}
