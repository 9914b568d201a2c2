#include "picture/TraceOutline.h"

#include "picture/Tracer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// An anti-aliased edge is a pixel or two wide; each pass takes in one.
constexpr int EdgePasses = 2;

void GrowOnce(const cv::Mat& bgr, cv::Mat& mask, cv::Rect& filled)
{
    const cv::Rect grown = (filled + cv::Size(2, 2) - cv::Point(1, 1)) & cv::Rect(0, 0, bgr.cols, bgr.rows);
    // Mask pixel (x + 1, y + 1) is picture pixel (x, y); the mask's margin keeps every neighbour in it.
    const auto inside = [&](int x, int y) { return mask.at<uchar>(y + 1, x + 1) != 0; };
    const auto colour = [&](int x, int y) { return cv::Vec3d(bgr.at<cv::Vec3b>(y, x)); };
    constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<cv::Point> taken;
    for (int y = grown.y; y < grown.y + grown.height; ++y) {
        const uchar* above = mask.ptr<uchar>(y);
        const uchar* row = mask.ptr<uchar>(y + 1);
        const uchar* below = mask.ptr<uchar>(y + 2);
        for (int x = grown.x; x < grown.x + grown.width; ++x) {
            const int m = x + 1;
            if (row[m] || !(row[m - 1] | row[m + 1] | above[m] | below[m])) continue; // not next to the region
            for (const auto& step : Steps) {
                const int ox = x + step[0], oy = y + step[1], ix = x - step[0], iy = y - step[1];
                if (!inside(ix, iy) || ox < 0 || oy < 0 || ox >= bgr.cols || oy >= bgr.rows || inside(ox, oy)) continue;
                const cv::Vec3d across = colour(ix, iy) - colour(ox, oy);
                const double contrast = across.dot(across);
                if (contrast > 0 && (colour(x, y) - colour(ox, oy)).dot(across) >= contrast / 2) {
                    taken.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    for (const cv::Point p : taken) mask.at<uchar>(p.y + 1, p.x + 1) = 255;
    filled = grown;
}

// Outlines are simplified at a quarter of a pixel's precision.
constexpr int Quarters = 4;

// The outline along the edges of the region's pixels, in quarter pixels:
// OpenCV's contour runs through the centres of its boundary pixels, half a
// pixel inside; each point moves half a pixel out, across the contour.
std::vector<cv::Point> PixelEdgeOutline(const cv::Mat& mask, const cv::Rect& filled)
{
    // The box in mask pixels, with the empty pixel of margin on every side.
    const cv::Mat region = mask(cv::Rect(filled.x, filled.y, filled.width + 2, filled.height + 2));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(region, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    if (contours.empty()) return {};
    const auto& contour = *std::max_element(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
        return a.size() < b.size();
    });
    // Region pixel r is mask pixel r + filled.x, picture pixel r + filled.x - 1, centred half a pixel on.
    const cv::Point2d origin(filled.x - 0.5, filled.y - 0.5);
    const double outward = cv::contourArea(contour, true) > 0 ? 0.5 : -0.5;
    std::vector<cv::Point> outline;
    outline.reserve(contour.size());
    const std::size_t n = contour.size();
    for (std::size_t i = 0; i < n; ++i) {
        const cv::Point2d along = cv::Point2d(contour[(i + 1) % n] - contour[(i + n - 1) % n]);
        const double length = std::hypot(along.x, along.y);
        const cv::Point2d across = length > 0 ? cv::Point2d(along.y, -along.x) * (outward / length) : cv::Point2d();
        const cv::Point2d p = cv::Point2d(contour[i]) + origin + across;
        outline.emplace_back(static_cast<int>(std::lround(p.x * Quarters)), static_cast<int>(std::lround(p.y * Quarters)));
    }
    return outline;
}

std::vector<cv::Point> Approximated(const std::vector<cv::Point>& outline, double tolerance)
{
    std::vector<cv::Point> simplified;
    cv::approxPolyDP(outline, simplified, tolerance, true);
    return simplified;
}

// The closed outline simplified by the Douglas-Peucker rule (OpenCV's
// approxPolyDP) with the smallest tolerance, at least `tolerance`, that
// leaves at most `most` corners.
std::vector<cv::Point> Simplified(const std::vector<cv::Point>& outline, std::size_t most, double tolerance)
{
    std::vector<cv::Point> simplified = Approximated(outline, tolerance);
    if (simplified.size() <= most) return simplified;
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
    return simplified;
}

} // namespace

cv::Mat BgrPixels(const QImage& picture, QRect part)
{
    const QImage pixels = picture.format() == QImage::Format_RGB32 ? picture
                                                                    : picture.convertToFormat(QImage::Format_RGB32);
    // Format_RGB32 lies in memory as blue, green, red and an unused byte.
    const cv::Mat bgra(pixels.height(), pixels.width(), CV_8UC4, const_cast<uchar*>(pixels.constBits()),
                       static_cast<std::size_t>(pixels.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(bgra(cv::Rect(part.x(), part.y(), part.width(), part.height())), bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

void TakeInSoftEdge(const cv::Mat& bgr, cv::Mat& mask, cv::Rect& filled)
{
    for (int pass = 0; pass < EdgePasses; ++pass) GrowOnce(bgr, mask, filled);
}

std::vector<TPoint> SimplifiedOutline(const cv::Mat& mask, const cv::Rect& filled)
{
    const std::vector<cv::Point> edges = PixelEdgeOutline(mask, filled);
    if (edges.empty()) return {};
    const std::vector<cv::Point> simplified = Simplified(edges, MaxTracedCorners, 1.0 * Quarters);
    if (simplified.size() < 3) return {};
    std::vector<TPoint> corners;
    corners.reserve(simplified.size());
    for (const cv::Point p : simplified)
        corners.push_back({static_cast<std::int32_t>(std::lround(static_cast<double>(p.x) / Quarters)),
                           static_cast<std::int32_t>(std::lround(static_cast<double>(p.y) / Quarters))});
    return corners;
}
