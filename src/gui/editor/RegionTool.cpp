#include "editor/RegionTool.h"

#include "editor/MapEditorDocument.h"

#include <algorithm>

namespace {

QRect FigureArea(TPoint a, TPoint b)
{
    return QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
        .adjusted(-1, -1, 1, 1);
}

} // namespace

void TRegionTool::DropElementBeingDrawn()
{
    if (!ShapeInProgress()) return;
    Reset();
    context_.Document.Map.DiscardElement();
    context_.Document.RedrawMap();
}

bool TRegionTool::KeyPress(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape || !ShapeInProgress()) return false;
    DropElementBeingDrawn();
    return true;
}

std::int32_t TRegionTool::ElementBeingDrawn() const
{
    return ShapeInProgress() ? context_.Document.Map.CurrentIndex : 0;
}

bool TRegionTool::BeginRegion(TRegionShape shape, TPoint p)
{
    TMapDocumentState& map = context_.Document.Map;
    if (!map.CanBeginElement()) {
        context_.Note(QStringLiteral("A map holds at most 100 regions."));
        return false;
    }
    context_.Document.BeginElement(shape);
    map.AddPoint(p.X, p.Y);
    StartPoint = AnchorPoint = RubberEnd = p;
    return true;
}

void TRegionTool::DrawRubberBand(TPoint end)
{
    context_.MainImage.UpdatePictureRect(FigureArea(AnchorPoint, RubberEnd));
    RubberEnd = end;
    context_.MainImage.UpdatePictureRect(FigureArea(AnchorPoint, RubberEnd));
}
