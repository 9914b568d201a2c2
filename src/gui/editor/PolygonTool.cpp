#include "editor/PolygonTool.h"

#include "editor/MapEditorDocument.h"
#include "picture/RegionPainter.h"

#include <QPainter>

void TPolygonTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    if (button == Qt::LeftButton) {
        if (State_ == State::Idle) {
            if (BeginRegion(rsPoly, p)) State_ = State::Open;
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
    TMapDocumentState& map = Map();
    // Room must stay for the copy of the first corner that closes the ring.
    if (map.PointCount >= MaxPoints - 1) {
        context_.Note(QStringLiteral("A polygon drawn corner by corner holds at most 199 corners; with the Select "
                                     "tool, a double click on an edge adds more."));
        return;
    }
    DrawRubberBand(p);
    map.AddPoint(p.X, p.Y);
    AnchorPoint = p;
}

void TPolygonTool::ClosePolygon()
{
    State_ = State::Idle;
    TMapEditorDocument& document = context_.Document;
    document.Map.AddPoint(StartPoint.X, StartPoint.Y);
    if (document.Record().Element(document.Map.CurrentIndex).LastPoint == 2) {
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
    const TMapDocumentState& map = Map();
    const TMapElement& element = map.Document.Element(map.CurrentIndex);
    painter.save();
    painter.setPen(QPen(View().ShapeColor, 0));
    for (std::int32_t i = 1; i < map.PointCount; ++i)
        DrawFigure(painter, rsPoly, element.Points[i - 1], element.Points[i], zoom);
    painter.restore();
    PaintRubberBand(painter, rsPoly, AnchorPoint, RubberEnd, zoom);
}
