#include "picture/RegionPainter.h"

#include "geometry/Geometry.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// View coordinates are clamped to this far out, so that stored coordinates
// anywhere in 32 bits cannot overflow Qt's 32-bit geometry at any zoom.
int Clamped(std::int64_t v)
{
    constexpr std::int64_t Far = 1 << 28;
    return static_cast<int>(std::clamp<std::int64_t>(v, -Far, Far));
}

QRect ViewBounds(const TBounds& bounds, TZoom zoom)
{
    return QRect(QPoint(Clamped(zoom.ToView(bounds.Left)), Clamped(zoom.ToView(bounds.Top))),
                 QPoint(Clamped(zoom.ToViewEnd(bounds.Right)), Clamped(zoom.ToViewEnd(bounds.Bottom))));
}

// Qt outlines a rectangle one pixel beyond its width; this one ends on b.
QRect OutlineBox(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// Writes the hatch and the polygon outlines straight into the frame's
// pixels, in view coordinates; nothing outside the frame is touched. The
// hatch is laid one row at a time: the regions' spans on the row are
// gathered first, and the hatch is written once over their union, so that
// regions stacked on each other cost no more than one (every region's hatch
// is the same pattern in the same colour).
class FrameWriter {
public:
    FrameWriter(QImage& frame, QPoint origin, QRgb colour)
        : bits_(frame.bits()), stride_(frame.bytesPerLine()), origin_(origin),
          right_(origin.x() + frame.width() - 1), bottom_(origin.y() + frame.height() - 1), colour_(colour),
          cover_(static_cast<std::size_t>(frame.width()) + 1, 0),
          touched_((static_cast<std::size_t>(frame.width()) + 1 + 63) / 64, 0)
    {
    }

    // The row being laid is covered from view pixel `left` to `right` inclusive.
    void Span(int left, int right)
    {
        left = std::max(left, origin_.x());
        right = std::min(right, right_);
        if (left > right) return;
        Change(left - origin_.x(), 1);
        Change(right - origin_.x() + 1, -1);
    }

    // Writes the hatch over what the spans of row `y` covered, and forgets
    // them. Only the columns where a span starts or ends are visited.
    void FinishRow(int y)
    {
        auto* pixels = reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y - origin_.y()) * stride_);
        int depth = 0, start = 0;
        for (std::size_t word = 0; word < touched_.size(); ++word) {
            for (std::uint64_t bits = touched_[word]; bits != 0; bits &= bits - 1) {
                const int column = static_cast<int>(word * 64) + std::countr_zero(bits);
                const int change = std::exchange(cover_[static_cast<std::size_t>(column)], 0);
                if (change == 0) continue;
                if (depth == 0) start = column;
                depth += change;
                if (depth == 0) HatchRun(pixels, y, start, column - 1);
            }
            touched_[word] = 0;
        }
    }

    // Pixel (x, y) of the view, which the caller has found in the frame.
    QRgb* At(int x, int y) const
    {
        return reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y - origin_.y()) * stride_) + (x - origin_.x());
    }
    qsizetype Stride() const { return stride_; }
    QRgb Colour() const { return colour_; }
    int Left() const { return origin_.x(); }
    int Right() const { return right_; }
    int Top() const { return origin_.y(); }
    int Bottom() const { return bottom_; }

private:
    void Change(int column, int change)
    {
        cover_[static_cast<std::size_t>(column)] += change;
        touched_[static_cast<std::size_t>(column) / 64] |= std::uint64_t{1} << (column % 64);
    }

    // Frame columns `first` to `last` of view row `y`, whose frame pixels are
    // `pixels`: the pattern's two diagonals, where x - y and x + y + 1 are
    // divisible by 8 in view pixels.
    void HatchRun(QRgb* pixels, int y, int first, int last) const
    {
        const int viewFirst = first + origin_.x();
        for (int x = first + ((y - viewFirst) & 7); x <= last; x += 8) pixels[x] = colour_;
        for (int x = first + ((7 - y - viewFirst) & 7); x <= last; x += 8) pixels[x] = colour_;
    }

    uchar* bits_;
    qsizetype stride_;
    QPoint origin_;
    int right_, bottom_;
    QRgb colour_;
    std::vector<int> cover_; // per frame column: spans starting there, less spans ended just before
    std::vector<std::uint64_t> touched_; // one bit per column of `cover_` this row's spans changed
};

// A one-pixel line from a to b, both ends included: at each step along the
// longer axis, the pixel nearest the true line. Only the steps within the
// frame are walked, so a long line costs what shows of it.
void DrawSegment(FrameWriter& frame, QPoint a, QPoint b)
{
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    // Along the major axis from the smaller end.
    int major0 = steep ? a.y() : a.x(), minor0 = steep ? a.x() : a.y();
    int major1 = steep ? b.y() : b.x(), minor1 = steep ? b.x() : b.y();
    if (major0 > major1) {
        std::swap(major0, major1);
        std::swap(minor0, minor1);
    }
    const std::int64_t dMajor = std::int64_t{major1} - major0, dMinor = std::int64_t{minor1} - minor0;
    int first = std::max(major0, steep ? frame.Top() : frame.Left());
    int last = std::min(major1, steep ? frame.Bottom() : frame.Right());
    if (dMinor != 0) {
        // Where the line is within the frame's extent on the minor axis, a step to spare each side.
        const double low = steep ? frame.Left() : frame.Top(), high = steep ? frame.Right() : frame.Bottom();
        const auto majorAt = [&](double minor) {
            return major0 + (minor - minor0) * static_cast<double>(dMajor) / static_cast<double>(dMinor);
        };
        const double a = majorAt(low - 1), b = majorAt(high + 1);
        const double from = std::floor(std::min(a, b)) - 1, to = std::ceil(std::max(a, b)) + 1;
        if (from > first) first = from > last ? last + 1 : static_cast<int>(from);
        if (to < last) last = to < first ? first - 1 : static_cast<int>(to);
    }
    if (first > last) return;
    const int minorLow = steep ? frame.Left() : frame.Top(), minorHigh = steep ? frame.Right() : frame.Bottom();
    if (dMinor == 0 && (minor0 < minorLow || minor0 > minorHigh)) return; // level, and beside the frame
    if (dMajor == 0) {
        *frame.At(a.x(), a.y()) = frame.Colour();
        return;
    }
    // Steps along either axis as byte offsets in the frame.
    const qsizetype majorStep = steep ? frame.Stride() : qsizetype{sizeof(QRgb)};
    const qsizetype minorStep = steep ? qsizetype{sizeof(QRgb)} : frame.Stride();
    // minor = minor0 + floor((2 (major - major0) dMinor + dMajor) / (2 dMajor)), kept as quotient and
    // remainder; the minor axis is the shorter, so it moves at most one pixel a step.
    const std::int64_t divisor = 2 * dMajor;
    const std::int64_t numerator = 2 * (std::int64_t{first} - major0) * dMinor + dMajor;
    std::int64_t quotient = numerator / divisor, remainder = numerator % divisor;
    if (remainder < 0) {
        --quotient;
        remainder += divisor;
    }
    int minor = static_cast<int>(minor0 + quotient);
    // The byte offset of (major, minor) from the frame's first pixel, which is
    // only followed where the pixel lies in the frame.
    auto* bits = reinterpret_cast<uchar*>(frame.At(frame.Left(), frame.Top()));
    const int majorLow = steep ? frame.Top() : frame.Left();
    qsizetype offset = (qsizetype{first} - majorLow) * majorStep + (qsizetype{minor} - minorLow) * minorStep;
    for (int major = first; major <= last; ++major, offset += majorStep) {
        if (minor >= minorLow && minor <= minorHigh) *reinterpret_cast<QRgb*>(bits + offset) = frame.Colour();
        remainder += 2 * dMinor;
        if (remainder >= divisor) {
            ++minor;
            offset += minorStep;
            remainder -= divisor;
        } else if (remainder < 0) {
            --minor;
            offset -= minorStep;
            remainder += divisor;
        }
    }
}

// The first pixel whose centre lies at or right of x (or below, for rows):
// ceil(x - 0.5), without a library call on this hot path. View coordinates
// are clamped far inside int's range.
int FirstPixelFrom(double x)
{
    const double t = x - 0.5;
    const int i = static_cast<int>(t);
    return i < t ? i + 1 : i;
}

// The spans of one region's hatch, row by row from the top of the frame
// down: every region of the frame advances one row at a time, so that each
// row of the frame is written while it is in the cache. A pixel is inside
// where its centre is. Rows outside the view rows from Top to Bottom hold
// no span, and are not asked for.
class RegionSpans {
public:
    RegionSpans(int top, int bottom) : top_(top), bottom_(bottom) {}
    virtual ~RegionSpans() = default;
    virtual void Row(FrameWriter& hatch, int y) = 0;
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }

private:
    int top_, bottom_;
};

class BoxSpans : public RegionSpans {
public:
    explicit BoxSpans(QRect box) : RegionSpans(box.top(), box.bottom()), box_(box) {}
    void Row(FrameWriter& hatch, int y) override
    {
        if (y >= box_.top() && y <= box_.bottom()) hatch.Span(box_.left(), box_.right());
    }

private:
    QRect box_;
};

class EllipseSpans : public RegionSpans {
public:
    explicit EllipseSpans(QRect box)
        : RegionSpans(box.top(), box.bottom()), cx_(box.left() + box.width() / 2.0), cy_(box.top() + box.height() / 2.0), rx_(box.width() / 2.0),
          ry_(box.height() / 2.0)
    {
    }
    void Row(FrameWriter& hatch, int y) override
    {
        if (rx_ <= 0 || ry_ <= 0) return;
        const double dy = (y + 0.5 - cy_) / ry_;
        if (dy * dy >= 1) return;
        const double half = rx_ * std::sqrt(1 - dy * dy);
        hatch.Span(FirstPixelFrom(cx_ - half), FirstPixelFrom(cx_ + half) - 1);
    }

private:
    double cx_, cy_, rx_, ry_;
};

// Even-odd, by an active edge list kept in order of x: from one row to the
// next the edges move a little and rarely pass each other, so an insertion
// sort keeps the order for about the cost of a look at each edge. Edges
// wholly right of the frame cannot change a span in it and are left out;
// edges wholly left of it only count, for the parity they give.
class PolygonSpans : public RegionSpans {
public:
    PolygonSpans(const QPolygon& polygon, const FrameWriter& frame)
        : RegionSpans(polygon.boundingRect().top() - 1, polygon.boundingRect().bottom() + 1)
    {
        for (int i = 0; i < polygon.size(); ++i) {
            QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (a.y() == b.y() || std::min(a.x(), b.x()) > frame.Right() + 1) continue;
            if (a.y() > b.y()) std::swap(a, b);
            if (std::max(a.x(), b.x()) < frame.Left() - 1) {
                leftTops_.push_back(a.y());
                leftBottoms_.push_back(b.y());
                continue;
            }
            edges_.push_back({a.y(), b.y(), a.x(), (b.x() - a.x()) / (b.y() - a.y())});
        }
        std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });
        std::sort(leftTops_.begin(), leftTops_.end());
        std::sort(leftBottoms_.begin(), leftBottoms_.end());
    }

    // Rows come one after another, each once.
    void Row(FrameWriter& hatch, int y) override
    {
        const double centre = y + 0.5;
        if (active_.empty() && (next_ == edges_.size() || edges_[next_].top > centre + 1) && leftTops_.empty())
            return; // above the polygon's first edge in the frame, or below its last
        while (nextLeftTop_ < leftTops_.size() && leftTops_[nextLeftTop_] <= centre) ++nextLeftTop_;
        while (nextLeftBottom_ < leftBottoms_.size() && leftBottoms_[nextLeftBottom_] <= centre) ++nextLeftBottom_;
        std::erase_if(active_, [&](const Edge& e) { return e.bottom <= centre; });
        for (Edge& e : active_) e.x += e.slope;
        SortByX();
        // Edges that enter are sorted apart and merged in: on a detailed
        // outline many enter on each row, among few that stay.
        const auto kept = static_cast<std::ptrdiff_t>(active_.size());
        for (; next_ < edges_.size() && edges_[next_].top <= centre; ++next_) {
            Edge entering = edges_[next_];
            if (entering.bottom <= centre) continue;
            entering.x += (centre - entering.top) * entering.slope;
            active_.push_back(entering);
        }
        if (active_.size() > static_cast<std::size_t>(kept)) {
            std::sort(active_.begin() + kept, active_.end(), Edge::ByX);
            std::inplace_merge(active_.begin(), active_.begin() + kept, active_.end(), Edge::ByX);
        }
        // An odd count on the left opens a span at the frame's left; an
        // unpaired last crossing closes one beyond its right.
        const bool openOnTheLeft = (nextLeftTop_ - nextLeftBottom_) % 2 == 1;
        const auto at = [&](std::size_t i) {
            return i < active_.size() ? FirstPixelFrom(active_[i].x) : hatch.Right() + 1;
        };
        std::size_t i = 0;
        if (openOnTheLeft) hatch.Span(hatch.Left(), at(i++) - 1);
        for (; i < active_.size(); i += 2) hatch.Span(at(i), at(i + 1) - 1);
    }

private:
    struct Edge {
        double top, bottom, x, slope; // x at the centre of the last row done
        static bool ByX(const Edge& l, const Edge& r) { return l.x < r.x; }
    };

    // The crossings keep their order from row to row on most outlines, which
    // an insertion sort puts right in a pass; a jagged detailed outline
    // shuffles them, and past a few swaps a crossing a full sort takes over.
    void SortByX()
    {
        const std::size_t budget = 4 * active_.size();
        std::size_t swaps = 0;
        for (std::size_t i = 1; i < active_.size(); ++i)
            for (std::size_t j = i; j > 0 && active_[j].x < active_[j - 1].x; --j) {
                std::swap(active_[j], active_[j - 1]);
                if (++swaps > budget) {
                    std::sort(active_.begin(), active_.end(), Edge::ByX);
                    return;
                }
            }
    }
    std::vector<Edge> edges_;
    std::vector<Edge> active_;
    std::size_t next_ = 0;
    std::vector<double> leftTops_, leftBottoms_;
    std::size_t nextLeftTop_ = 0, nextLeftBottom_ = 0;
};

// View pixels x from `first` to `last` of view row y: the picture's pixels
// `in` (each `times` wide) over a light checkerboard of 8-pixel squares.
void OverChecks(QRgb* out, const QRgb* in, int y, int first, int last, int times)
{
    constexpr int Square = 8;
    for (int x = first; x <= last; ++x) {
        const QRgb p = in[x / times];
        const int a = qAlpha(p);
        const int check = ((x / Square + y / Square) & 1) ? 204 : 255;
        const auto over = [&](int c) { return (c * a + check * (255 - a) + 127) / 255; };
        *out++ = a == 255 ? p : qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
    }
}

// The corners in view pixels. Corners that fall on the view pixel of the one
// before add an edge of no length, which neither fills nor draws anything,
// so they are left out: a detailed outline shown small costs what it shows.
QPolygon ViewPolygon(const TShape& element, TZoom zoom)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(element.Corners().size()));
    for (const TPoint corner : element.Corners()) {
        const QPoint at = ViewPoint(corner, zoom);
        if (polygon.isEmpty() || polygon.constLast() != at) polygon.append(at);
    }
    return polygon;
}

} // namespace

namespace {

// The view pixel in the middle of picture pixel (x, y).
QPoint ViewPointAt(std::int64_t x, std::int64_t y, TZoom zoom)
{
    const int middle = (zoom.Times - 1) / 2;
    return QPoint(Clamped(zoom.ToView(x) + middle), Clamped(zoom.ToView(y) + middle));
}

// The outline box of the circle a browser follows for one stored with
// corners a and b (CircleOf, what the HTML writes), whatever their box.
QRect CircleOutlineBox(TPoint a, TPoint b, TZoom zoom)
{
    const TCircle circle = CircleOf(a, b);
    return OutlineBox(ViewPointAt(circle.X - circle.Radius, circle.Y - circle.Radius, zoom),
                      ViewPointAt(circle.X + circle.Radius, circle.Y + circle.Radius, zoom));
}

} // namespace

QPoint ViewPoint(TPoint p, TZoom zoom) { return ViewPointAt(p.X, p.Y, zoom); }

QRect ViewRect(const QRect& pictureRect, TZoom zoom)
{
    const QRect normal = pictureRect.normalized();
    return QRect(QPoint(Clamped(zoom.ToView(normal.left())), Clamped(zoom.ToView(normal.top()))),
                 QPoint(Clamped(zoom.ToViewEnd(normal.right())), Clamped(zoom.ToViewEnd(normal.bottom()))));
}

void PaintPicture(QImage& frame, QPoint origin, const QImage& shown, int times)
{
    const QRect area = QRect(origin, frame.size()) & QRect(QPoint(0, 0), shown.size() * times);
    if (area.isEmpty()) return;
    const bool overChecks = shown.hasAlphaChannel() && !frame.hasAlphaChannel();
    const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    int filledFrom = -1; // the last view row written, whose copy serves the rows of the same picture row
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y - origin.y())) + (area.left() - origin.x());
        // Over the checkerboard the squares change within a picture row: no copy of the row before.
        if (!overChecks && filledFrom >= 0 && y / times == filledFrom / times) {
            std::memcpy(out, reinterpret_cast<const QRgb*>(frame.constScanLine(filledFrom - origin.y())) +
                                 (area.left() - origin.x()), rowBytes);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(shown.constScanLine(y / times));
        if (overChecks) OverChecks(out, in, y, area.left(), area.right(), times);
        else if (times == 1) std::memcpy(out, in + area.left(), rowBytes);
        else
            for (int x = area.left(); x <= area.right();) {
                const int end = std::min(area.right() + 1, (x / times + 1) * times); // past this picture pixel
                out = std::fill_n(out, end - x, in[x / times]);
                x = end;
            }
        filledFrom = y;
    }
}

void DrawFigure(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, TZoom zoom)
{
    const QPoint from = ViewPoint(a, zoom), to = ViewPoint(b, zoom);
    switch (shape) {
    case rsRect: painter.drawRect(OutlineBox(from, to)); break;
    case rsCircle: painter.drawEllipse(CircleOutlineBox(a, b, zoom)); break;
    default: painter.drawLine(from, to);
    }
}

void PaintRegions(QImage& frame, QPoint origin, const TImageMap& document, const TRegionIndex& index, TZoom zoom,
                  const QColor& colour, std::int32_t skip, const std::vector<std::int32_t>& moving)
{
    const QRect shown(origin, frame.size());
    // The picture pixels the frame shows, with the view pixel all round that
    // an outline may reach in from (below 1x a view pixel shows several).
    const TBounds pictureShown{zoom.ToPicture(shown.left() - 1), zoom.ToPicture(shown.top() - 1),
                               zoom.ToPicture(shown.right() + 2), zoom.ToPicture(shown.bottom() + 2)};
    FrameWriter hatch(frame, origin, colour.rgb());
    QPainter painter(&frame);
    painter.translate(-origin);
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    std::vector<std::unique_ptr<RegionSpans>> hatches;
    std::vector<std::int32_t> shownRegions = index.Meeting(pictureShown);
    if (!moving.empty()) {
        std::vector<std::int32_t> indexed = std::move(shownRegions);
        shownRegions.clear();
        std::set_union(indexed.begin(), indexed.end(), moving.begin(), moving.end(), std::back_inserter(shownRegions));
    }
    for (const std::int32_t k : shownRegions) {
        const TShape element = document.Shape(k);
        const auto bounds = FollowedBounds(element);
        if (k == skip || !bounds || !ViewBounds(*bounds, zoom).adjusted(-1, -1, 1, 1).intersects(shown)) continue;
        if (element.Kind == rsRect || element.Kind == rsCircle) {
            const TPoint a = element.Points[0], b = element.Points[1];
            if (element.Kind == rsRect) hatches.push_back(std::make_unique<BoxSpans>(OutlineBox(ViewPoint(a, zoom), ViewPoint(b, zoom))));
            else hatches.push_back(std::make_unique<EllipseSpans>(CircleOutlineBox(a, b, zoom)));
            DrawFigure(painter, static_cast<TRegionShape>(element.Kind), element.Points[0], element.Points[1], zoom);
        } else if (element.LastPoint() >= 1) {
            const QPolygon polygon = ViewPolygon(element, zoom);
            hatches.push_back(std::make_unique<PolygonSpans>(polygon, hatch));
            for (int i = 0; i < polygon.size(); ++i) DrawSegment(hatch, polygon[i], polygon[(i + 1) % polygon.size()]);
        }
    }
    // Row by row over the frame, each region's spans in turn, of the
    // regions on the row only: those of a large map are each on a few rows.
    std::sort(hatches.begin(), hatches.end(), [](const auto& a, const auto& b) { return a->Top() < b->Top(); });
    std::vector<RegionSpans*> onRow;
    std::size_t next = 0;
    for (int y = hatch.Top(); y <= hatch.Bottom(); ++y) {
        for (; next < hatches.size() && hatches[next]->Top() <= y; ++next) onRow.push_back(hatches[next].get());
        std::erase_if(onRow, [y](const RegionSpans* spans) { return spans->Bottom() < y; });
        for (RegionSpans* spans : onRow) spans->Row(hatch, y);
        hatch.FinishRow(y);
    }
}

void PaintRubberBand(QPainter& painter, TRegionShape shape, TPoint a, TPoint b, TZoom zoom)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    DrawFigure(painter, shape, a, b, zoom);
    QPen dashes(Qt::black, 0, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    painter.setPen(dashes);
    DrawFigure(painter, shape, a, b, zoom);
    painter.restore();
}
