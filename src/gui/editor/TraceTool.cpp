#include "editor/TraceTool.h"

#include "editor/MapEditorDocument.h"

#include <QApplication>

void TTraceTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    if (button != Qt::LeftButton) return;
    TMapDocumentState& map = Map();
    if (!map.CanBeginElement()) {
        context_.Note(QStringLiteral("A map holds at most 100 regions."));
        return;
    }
    std::vector<TPoint> corners;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        corners = TraceRegion(View().Picture(), QPoint(p.X, p.Y), Tolerance);
    } catch (const ETraceRefused& refusal) {
        context_.Note(QString::fromStdString(refusal.what()));
    }
    QApplication::restoreOverrideCursor();
    if (corners.empty()) return;
    context_.Document.BeginElement(rsPoly);
    for (const TPoint corner : corners) map.AddPoint(corner.X, corner.Y);
    map.AddPoint(corners.front().X, corners.front().Y); // closes the ring
    context_.Document.RedrawMap();
    context_.AskElementInfo();
}
