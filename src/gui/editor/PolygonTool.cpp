/*
 * Draws a polygon corner by corner: the first left press begins an element in the map, later ones
 * append corners, and a right press closes the ring. Two copies of the outline grow side by side,
 * the full one in corners_ and one in the element's slot, which stops growing once the slot is
 * full. Closing settles which of them the element keeps, then either discards the element or asks
 * for its texts.
 */
#include "editor/PolygonTool.h"

#include "editor/MapEditorDocument.h"
#include "geometry/Simplify.h"
#include "picture/RegionPainter.h"

#include <QCoreApplication>
#include <QPainter>

#include <utility>

void TPolygonTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    if (button == Qt::LeftButton) {
        if (State_ == State::Idle) {
            othersCorners_ = Record().CornerTotal();
            if (!BeginRegion(rsPoly, p)) return;
            State_ = State::Open;
            corners_ = {p};
        } else {
            AddVertex(p);
        }
    } else if (button == Qt::RightButton && State_ == State::Open) {
        ClosePolygon();
    }
}

void TPolygonTool::KeyboardCorner(TPoint p, bool finish)
{
    MainImageMouseDown(finish && State_ == State::Open ? Qt::RightButton : Qt::LeftButton, p);
}

void TPolygonTool::MainImageMouseMove(TPoint p)
{
    if (State_ == State::Open) DrawRubberBand(p);
}

void TPolygonTool::AddVertex(TPoint p)
{
    const auto corners = static_cast<std::int64_t>(corners_.size());
    // othersCorners_ was counted before this element began, so adding the corners drawn so far
    // gives the map's total without a recount at each press.
    if (corners >= MaxCorners || othersCorners_ + corners >= MaxMapCorners) {
        context_.Note(QCoreApplication::translate("TImageMap", FullPolygonText));
        return;
    }
    // The band goes to p while AnchorPoint is still the previous corner, so the area repainted
    // covers the new edge.
    DrawRubberBand(p);
    corners_.push_back(p);
    // The slot follows while the corners fit it, with room for the copy of the first that closes the ring.
    TMapDocumentState& map = Map();
    if (map.PointCount < SlotCorners) map.AddPoint(p.X, p.Y);
    AnchorPoint = p;
}

void TPolygonTool::ClosePolygon()
{
    // Idle comes first, so ShapeInProgress() is already false when the element's texts are asked
    // for.
    State_ = State::Idle;
    TMapEditorDocument& document = context_.Document;
    TOutlinePoints points = std::exchange(corners_, {});
    points.push_back(StartPoint);
    const std::int32_t k = document.Map.CurrentIndex;
    // The count includes the closing copy of the first corner.
    if (points.size() <= static_cast<std::size_t>(MaxPoints)) {
        document.Map.AddPoint(StartPoint.X, StartPoint.Y);
    } else {
        TRegion region = Record().Region(k);
        SetPolygonPoints(region, std::move(points)); // the whole outline, and its simplification in the slot
        Record().SetRegion(k, region);
    }
    if (document.Record().Element(k).LastPoint == 2) {
        document.DiscardDrawnElement();
        document.RedrawMap();
    } else {
        document.RedrawMap();
        context_.AskElementInfo();
    }
}

void TPolygonTool::PaintOverlay(QPainter& painter, TZoom zoom) const
{
    if (State_ != State::Open) return;
    painter.save();
    painter.setPen(QPen(View().ShapeColor, 0));
    for (std::size_t i = 1; i < corners_.size(); ++i) DrawFigure(painter, rsPoly, corners_[i - 1], corners_[i], zoom);
    painter.restore();
    PaintRubberBand(painter, rsPoly, AnchorPoint, RubberEnd, zoom);
}
