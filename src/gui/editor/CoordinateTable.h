#pragma once

#include "document/MapDocument.h"

#include <QTableWidget>

#include <optional>

// A region's coordinates as numbers, for the element dialog: a rectangle's
// left, top, width and height, a circle's centre and radius, a polygon's
// corners (without the closing copy of the first), each in its own row.
class TCoordinateTable : public QTableWidget {
public:
    explicit TCoordinateTable(QWidget* parent = nullptr);

    // Shows the coordinates of `element` (a polygon's whole outline).
    void ShowElement(const TShape& element);
    // `region` with the coordinates as typed; nothing, with `error` saying
    // what is wrong ("Corner 2: Y must be a whole number from ..."), when an
    // entry cannot be one.
    std::optional<TRegion> Apply(const TRegion& region, QString& error) const;

private:
    // What the entry in row `row`, column `column` is: "Width", "Corner 2: Y".
    QString ValueName(int row, int column) const;
    // The whole number in row `row`, column `column`, from `low` up.
    std::optional<std::int64_t> Number(int row, int column, std::int64_t low, QString& error) const;

    std::uint8_t shape_ = rsRect;
};
