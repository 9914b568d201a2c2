/*
 * Turns a left press into a finished polygon: the area around the point is traced in the
 * background, checked against the map's limits, stored as a new element, and its texts are then
 * asked for. The element is begun only after the trace has succeeded, so a refused or dropped
 * trace leaves the map as it was.
 */
#include "editor/TraceTool.h"

#include "base/BackgroundWork.h"
#include "base/Translated.h"
#include "editor/MapEditorDocument.h"
#include "geometry/Simplify.h"

#include <QCoreApplication>
#include <QApplication>

void TTraceTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    if (button != Qt::LeftButton) return;
    TMapDocumentState& map = Map();
    // Asked before tracing, so a full map costs no wait.
    if (!map.CanBeginElement()) {
        context_.Note(QCoreApplication::translate("TImageMap", FullMapText));
        return;
    }
    std::optional<std::vector<TPoint>> corners;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // On a large picture this takes a while: the window goes on painting, and Cancel drops the trace.
        corners = RunInBackground<std::vector<TPoint>>(
            View().window(), QCoreApplication::translate("TTraceTool", "Tracing the region..."),
            [picture = View().Picture(), at = QPoint(p.X, p.Y), tolerance = Tolerance](TWorkProgress&) {
                return TraceRegion(picture, at, tolerance);
            });
    } catch (const ETraceRefused& refusal) {
        context_.Note(ErrorMessage(refusal));
    }
    QApplication::restoreOverrideCursor();
    if (!corners || corners->empty()) return;
    if (Record().CornerTotal() + static_cast<std::int64_t>(corners->size()) > MaxMapCorners) {
        context_.Note(QCoreApplication::translate("TImageMap", FullPolygonText));
        return;
    }
    context_.Document.BeginElement(rsPoly);
    TOutlinePoints points = std::move(*corners);
    // Corners a, b, c become a, b, c, a; the limit above counts them without this repeat.
    points.push_back(points.front()); // closes the ring
    TRegion traced = Record().Region(map.CurrentIndex);
    SetPolygonPoints(traced, std::move(points));
    Record().SetRegion(map.CurrentIndex, traced);
    context_.Document.RedrawMap();
    context_.AskElementInfo();
}
