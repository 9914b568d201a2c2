#include "editor/RegionTool.h"

#include "editor/ElementList.h"
#include "editor/MapEditorDocument.h"

#include <algorithm>

namespace {

QRect FigureArea(TPoint a, TPoint b)
{
    return QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
        .adjusted(-1, -1, 1, 1);
}

} // namespace

TImageMap& TRegionTool::Record() const { return context_.Document.Record(); }

TMapDocumentState& TRegionTool::Map() const { return context_.Document.Map; }

std::int32_t TRegionTool::Selected() const { return context_.List.SelectedElement(); }

void TRegionTool::Select(std::int32_t k) const { context_.List.SelectElement(k); }

void TRegionTool::DropElementBeingDrawn()
{
    if (!ShapeInProgress()) return;
    Reset();
    context_.Document.DiscardDrawnElement();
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
    return ShapeInProgress() ? Map().CurrentIndex : 0;
}

bool TRegionTool::BeginRegion(TRegionShape shape, TPoint p)
{
    TMapDocumentState& map = Map();
    if (!map.CanBeginElement()) {
        context_.Note(QString::fromLatin1(FullMapText));
        return false;
    }
    context_.Document.BeginElement(shape);
    map.AddPoint(p.X, p.Y);
    StartPoint = AnchorPoint = RubberEnd = p;
    return true;
}

void TRegionTool::DrawRubberBand(TPoint end)
{
    View().UpdatePictureRect(FigureArea(AnchorPoint, RubberEnd));
    RubberEnd = end;
    View().UpdatePictureRect(FigureArea(AnchorPoint, RubberEnd));
}
