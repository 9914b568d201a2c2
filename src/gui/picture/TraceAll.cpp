#include "picture/TraceAll.h"

#include "picture/TraceOutline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

// Marks in the labelling mask: 0 not yet in an area, Filling for the area
// being looked at, Done for every area looked at.
constexpr uchar Done = 1, Filling = 2;

bool Near(cv::Vec3b a, cv::Vec3b b, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
    return true;
}

// Whether pixel (x, y)'s four neighbours lie within half the tolerance of
// it: a fill from there starts inside an area, not on its edge.
bool Flat(const cv::Mat& bgr, int x, int y, int tolerance)
{
    const cv::Vec3b here = bgr.at<cv::Vec3b>(y, x);
    const int half = tolerance / 2;
    return (x == 0 || Near(here, bgr.at<cv::Vec3b>(y, x - 1), half)) &&
           (x + 1 == bgr.cols || Near(here, bgr.at<cv::Vec3b>(y, x + 1), half)) &&
           (y == 0 || Near(here, bgr.at<cv::Vec3b>(y - 1, x), half)) &&
           (y + 1 == bgr.rows || Near(here, bgr.at<cv::Vec3b>(y + 1, x), half));
}

// The colour most of the border's pixels have.
cv::Vec3b BorderColour(const cv::Mat& bgr)
{
    std::unordered_map<std::uint32_t, int> counts;
    const auto count = [&](int x, int y) {
        const cv::Vec3b c = bgr.at<cv::Vec3b>(y, x);
        ++counts[std::uint32_t(c[0]) | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16];
    };
    for (int x = 0; x < bgr.cols; ++x) {
        count(x, 0);
        count(x, bgr.rows - 1);
    }
    for (int y = 1; y + 1 < bgr.rows; ++y) {
        count(0, y);
        count(bgr.cols - 1, y);
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {uchar(most->first), uchar(most->first >> 8), uchar(most->first >> 16)};
}

// A line drawing's strokes are thin for their length: twice the area over
// the whole perimeter (holes' included) is about a stroke's width, and a
// room is far rounder than a line.
constexpr double Roundest = 4; // perimeter² / (4π area) of a stroke at least
bool Stroke(const cv::Mat& inside, double pixels)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(inside, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    double perimeter = 0;
    for (const auto& contour : contours) perimeter += cv::arcLength(contour, true);
    return perimeter > 0 && 2 * pixels / perimeter < StrokeWidth &&
           perimeter * perimeter / (4 * M_PI * pixels) > Roundest;
}

// The top, then the left of an outline's box: the order the outlines come in.
std::pair<std::int32_t, std::int32_t> TopThenLeft(const std::vector<TPoint>& corners)
{
    std::int32_t top = corners.front().Y, left = corners.front().X;
    for (const TPoint p : corners) {
        top = std::min(top, p.Y);
        left = std::min(left, p.X);
    }
    return {top, left};
}

struct TFound {
    std::vector<TPoint> Corners;
    std::int64_t Pixels;
    std::pair<std::int32_t, std::int32_t> Place; // TopThenLeft, worked out once, not at each comparison
};

// The outline of the area marked Filling in `labels` inside `box` (picture
// part pixels), with its soft edge.
std::vector<TPoint> AreaOutline(const cv::Mat& bgr, const cv::Mat& inside, const cv::Rect& box)
{
    // Room for the soft edge's two pixels and their neighbours further out.
    constexpr int Margin = 3;
    const cv::Rect window = (box - cv::Point(Margin, Margin) + cv::Size(2 * Margin, 2 * Margin)) &
                            cv::Rect(0, 0, bgr.cols, bgr.rows);
    cv::Mat mask = cv::Mat::zeros(window.height + 2, window.width + 2, CV_8UC1);
    const cv::Point at = box.tl() - window.tl();
    inside(cv::Rect(1, 1, box.width, box.height)).copyTo(mask(cv::Rect(at.x + 1, at.y + 1, box.width, box.height)));
    cv::Rect filled(at, box.size());
    TakeInSoftEdge(bgr(window), mask, filled);
    std::vector<TPoint> corners = SimplifiedOutline(mask, filled);
    for (TPoint& p : corners) {
        p.X += window.x;
        p.Y += window.y;
    }
    return corners;
}

} // namespace

TTracedAreas TraceAllRegions(const QImage& picture, const TTraceAllOptions& options, const TTraceWatch& watch)
{
    TTracedAreas result;
    const QRect part = options.Part.isNull() ? picture.rect() : options.Part & picture.rect();
    if (part.isEmpty()) return result;
    const cv::Mat bgr = BgrPixels(picture, part);
    const int tolerance = std::clamp(options.Tolerance, 0, MaxTraceTolerance);
    const cv::Vec3b background = options.Background ? cv::Vec3b(uchar(qBlue(*options.Background)),
                                                                uchar(qGreen(*options.Background)),
                                                                uchar(qRed(*options.Background)))
                                                    : BorderColour(bgr);
    result.Background = qRgb(background[2], background[1], background[0]);
    const std::int64_t area = std::int64_t(bgr.cols) * bgr.rows;
    result.MinArea = options.MinArea >= 0 ? options.MinArea : std::llround(DefaultMinAreaShare * double(area));

    cv::Mat labels = cv::Mat::zeros(bgr.rows + 2, bgr.cols + 2, CV_8UC1);
    const cv::Scalar range = cv::Scalar::all(tolerance);
    const int flags = 8 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (Filling << 8);
    std::vector<TFound> found;
    for (int y = 0; y < bgr.rows && !watch.Stop.stop_requested(); ++y) {
        const uchar* row = labels.ptr<uchar>(y + 1) + 1;
        for (int x = 0; x < bgr.cols; ++x) {
            if (row[x] || !Flat(bgr, x, y, tolerance)) continue;
            cv::Rect box;
            const int filled = cv::floodFill(bgr, labels, {x, y}, cv::Scalar(), &box, range, range, flags);
            // The area in the mask's frame, with its margin of one pixel.
            cv::Mat marks = labels(cv::Rect(box.x, box.y, box.width + 2, box.height + 2));
            const cv::Mat inside = marks == Filling;
            marks.setTo(Done, inside);
            const bool atBorder = box.x == 0 || box.y == 0 || box.br().x == bgr.cols || box.br().y == bgr.rows;
            if (atBorder && Near(bgr.at<cv::Vec3b>(y, x), background, tolerance)) continue;
            if (filled < result.MinArea) {
                ++result.TooSmall;
            } else if (atBorder && options.LeaveOutBorderAreas) {
                ++result.AtBorder;
            } else if (Stroke(inside, filled)) {
                ++result.Strokes;
            } else if (std::vector<TPoint> corners = AreaOutline(bgr, inside, box); !corners.empty()) {
                const auto place = TopThenLeft(corners);
                found.push_back({std::move(corners), filled, place});
            }
        }
        if (watch.Report) watch.Report(double(y + 1) / bgr.rows);
    }
    if (found.size() > options.MostAreas) {
        std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.Pixels > b.Pixels; });
        result.BeyondMost = static_cast<int>(found.size() - options.MostAreas);
        found.resize(options.MostAreas);
    }
    std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.Place < b.Place; });
    for (TFound& f : found) {
        for (TPoint& p : f.Corners) {
            p.X += part.x();
            p.Y += part.y();
        }
        result.Outlines.push_back(std::move(f.Corners));
    }
    return result;
}
