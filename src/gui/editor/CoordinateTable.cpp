/*
 * Turns a region's points into numbers that can be typed, and back. ShowElement remembers the
 * shape and lays out its rows; Apply reads the rows by that same shape, so it needs a region of
 * the kind last shown. Number reads each entry and, on failure, words the error with the name from
 * ValueName. Apply works on a copy and stops at the first bad entry, so the caller's region is
 * left as it was.
 */
#include "editor/CoordinateTable.h"

#include "geometry/Reshape.h"
#include "geometry/Simplify.h"

#include <QCoreApplication>
#include <QLocale>
#include <QHeaderView>

#include <algorithm>
#include <limits>

namespace {

// The limits of a 32-bit coordinate, held in 64 bits so that sums can go past them and still be
// compared.
constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

} // namespace

TCoordinateTable::TCoordinateTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("Coordinates"));
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setMinimumHeight(120);
}

void TCoordinateTable::ShowElement(const TShape& element)
{
    shape_ = element.Kind;
    QList<std::pair<QString, std::pair<qint64, std::optional<qint64>>>> rows;
    if (element.Kind == rsRect) {
        const TPoint p0 = element.Points[0], p1 = element.Points[1];
        // The two points may be any opposite corners: (50, 40) and (10, 20) show as left 10, top
        // 20, width 40, height 20. The differences are taken in 64 bits, since two 32-bit
        // coordinates can lie further apart than 32 bits hold.
        rows = {{QCoreApplication::translate("TCoordinateTable", "Left, top"), {std::min(p0.X, p1.X), std::min(p0.Y, p1.Y)}},
                {QCoreApplication::translate("TCoordinateTable", "Width, height"),
                 {std::abs(qint64{p1.X} - p0.X), std::abs(qint64{p1.Y} - p0.Y)}}};
    } else if (element.Kind == rsCircle) {
        // Handles 0 and 1 lie a diameter apart, and handle 2 gives the centre's X. With handle 0
        // at X 10 and handle 1 at X 50 the radius is 20.
        const std::vector<THandle> ring = Handles(element);
        rows = {{QCoreApplication::translate("TCoordinateTable", "Centre"), {ring[2].At.X, ring[0].At.Y}},
                {QCoreApplication::translate("TCoordinateTable", "Radius"), {(qint64{ring[1].At.X} - ring[0].At.X) / 2, std::nullopt}}};
    } else {
        for (const THandle& corner : Handles(element))
            rows.append({QCoreApplication::translate("TCoordinateTable", "Corner %1").arg(corner.Index + 1), {corner.At.X, corner.At.Y}});
    }
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        setVerticalHeaderItem(row, new QTableWidgetItem(rows[row].first));
        // The locale's digits and grouping; Number reads them back, and plain digits too.
        const QLocale locale;
        setItem(row, 0, new QTableWidgetItem(locale.toString(rows[row].second.first)));
        auto* y = new QTableWidgetItem(rows[row].second.second ? locale.toString(*rows[row].second.second) : QString());
        // A radius is one number, so the cell beside it takes no input; Apply does not read it for
        // a circle.
        if (!rows[row].second.second) y->setFlags(Qt::NoItemFlags);
        setItem(row, 1, y);
    }
}

QString TCoordinateTable::ValueName(int row, int column) const
{
    if (shape_ == rsRect) {
        static const char* const names[2][2] = {
            {QT_TRANSLATE_NOOP("TCoordinateTable", "Left"), QT_TRANSLATE_NOOP("TCoordinateTable", "Top")},
            {QT_TRANSLATE_NOOP("TCoordinateTable", "Width"), QT_TRANSLATE_NOOP("TCoordinateTable", "Height")}};
        return QCoreApplication::translate("TCoordinateTable", names[row][column]);
    }
    // Row 1 is the radius whatever the column; row 0 holds the two centre coordinates.
    if (shape_ == rsCircle) return row == 1 ? QCoreApplication::translate("TCoordinateTable", "Radius") : column == 0 ? QCoreApplication::translate("TCoordinateTable", "Centre X") : QCoreApplication::translate("TCoordinateTable", "Centre Y");
    return QStringLiteral("%1: %2").arg(verticalHeaderItem(row)->text(), horizontalHeaderItem(column)->text());
}

// Takes values from `low` up to the highest coordinate. The cell must have an item, as ShowElement
// gives to each one. `error` is written only on failure.
std::optional<std::int64_t> TCoordinateTable::Number(int row, int column, std::int64_t low, QString& error) const
{
    bool ok = false;
    const QString text = item(row, column)->text().trimmed();
    const QLocale locale;
    qint64 value = locale.toLongLong(text, &ok);
    // The locale's reading goes first, so where a dot groups digits "1.234" is 1234; plain digits
    // are the second try.
    if (!ok) value = text.toLongLong(&ok);
    if (ok && value >= low && value <= Highest) return value;
    error = QCoreApplication::translate("TCoordinateTable", "%1 must be a whole number from %2 to %3")
                .arg(ValueName(row, column), locale.toString(low), locale.toString(Highest));
    return std::nullopt;
}

std::optional<TRegion> TCoordinateTable::Apply(const TRegion& region, QString& error) const
{
    TRegion changedRegion = region;
    TMapElement& changed = changedRegion.Element;
    if (shape_ == rsRect || shape_ == rsCircle) {
        // A rectangle: left, top, then width and height. A circle: centre, then radius.
        const bool box = shape_ == rsRect;
        // Each entry is read only if the one before was good, so `error` names the first bad one.
        // Width, height and radius start at 1, which rules out an empty shape.
        const auto x = Number(0, 0, Lowest, error), y = x ? Number(0, 1, Lowest, error) : std::nullopt;
        const auto w = y ? Number(1, 0, 1, error) : std::nullopt;
        // A circle's second size is its radius again, so a missing `h` stands for a failure in
        // either shape.
        const auto h = w && box ? Number(1, 1, 1, error) : w;
        if (!h) return std::nullopt;
        // Centre (100, 80) with radius 20 gives the box from (80, 60) to (120, 100); a rectangle's
        // first row already is its left and top.
        const std::int64_t left = box ? *x : *x - *w, top = box ? *y : *y - *w;
        const std::int64_t right = *x + *w, bottom = *y + *h;
        // Checked before narrowing to 32 bits: left 2147483647 with width 1 passes as two entries,
        // but its right edge does not fit.
        if (right > Highest || bottom > Highest || left < Lowest || top < Lowest) {
            error = QCoreApplication::translate("TCoordinateTable", "The region would reach beyond the coordinates a map holds");
            return std::nullopt;
        }
        changed.Points[0] = TPoint{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top)};
        changed.Points[1] = TPoint{static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
        return changedRegion;
    }
    // The corners, then the closing copy of the first where the polygon has one.
    const TShape shape(region);
    // Starts from the region's own outline, so a closing point that has no row is still there
    // after the corners are replaced.
    TOutlinePoints points(shape.Points.begin(), shape.Points.end());
    for (int row = 0; row < rowCount(); ++row) {
        const auto x = Number(row, 0, Lowest, error), y = x ? Number(row, 1, Lowest, error) : std::nullopt;
        if (!y) return std::nullopt;
        points[static_cast<std::size_t>(row)] = TPoint{static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
    }
    // A closed square has five points and four rows; its last point must follow the first, or
    // moving corner 1 would open the outline.
    if (points.size() > static_cast<std::size_t>(rowCount())) points.back() = points.front();
    SetPolygonPoints(changedRegion, std::move(points));
    return changedRegion;
}
