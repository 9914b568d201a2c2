/*
 * Draws a rectangle or circle by dragging from one corner to the other. A press begins the region
 * and enters Dragging, moves stretch the rubber band, and a release adds the second point and
 * either keeps or drops the region. The keyboard goes through the same press and release, and the
 * subclass decides the shape and where the free corner goes.
 */
#include "editor/BoxTool.h"

#include "editor/MapEditorDocument.h"
#include "picture/RegionPainter.h"

#include <cstdlib>

void TBoxTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    // When BeginRegion refuses, the tool stays idle and later moves do nothing.
    if (State_ == State::Idle && button == Qt::LeftButton && BeginRegion(FigureShape(), p)) State_ = State::Dragging;
}

void TBoxTool::MainImageMouseMove(TPoint p)
{
    if (State_ == State::Dragging) DrawRubberBand(EndPoint(p));
}

// Any button's release ends the drag: the platform releases the capture then.
void TBoxTool::MainImageMouseUp(Qt::MouseButton, TPoint p)
{
    if (State_ == State::Dragging) FinishBox(EndPoint(p));
}

void TBoxTool::KeyboardCorner(TPoint p, bool)
{
    if (State_ == State::Dragging) MainImageMouseUp(Qt::LeftButton, p);
    else MainImageMouseDown(Qt::LeftButton, p);
}

void TBoxTool::FinishBox(TPoint end)
{
    DrawRubberBand(end);
    // Idle before the dialog opens, so that no move or repaint during it still draws the rubber
    // band.
    State_ = State::Idle;
    TMapEditorDocument& document = context_.Document;
    document.Map.AddPoint(end.X, end.Y);
    // One short side is enough to drop the box: 30 by 4 goes, 30 by 5 stays.
    if (std::abs(AnchorPoint.X - end.X) < 5 || std::abs(AnchorPoint.Y - end.Y) < 5) {
        document.DiscardDrawnElement();
        document.RedrawMap();
    } else {
        document.RedrawMap(); // the box shows, as a region, while its dialog asks for its texts
        context_.AskElementInfo();
    }
}

void TBoxTool::PaintOverlay(QPainter& painter, TZoom zoom) const
{
    if (State_ == State::Dragging) PaintRubberBand(painter, FigureShape(), AnchorPoint, RubberEnd, zoom);
}
