// The main window's mouse handlers on the picture, the rubber band and the
// full redraw of the regions.
#include "app/MainForm.h"
#include "editor/PictureView.h"

#include <QPainter>
#include <QStatusBar>
#include <QWidget>

namespace {

// The box through both points, both included.
QRect Box(TPoint a, TPoint b)
{
    // The minimum and maximum let a drag run in any direction; QRect's two-point constructor
    // counts both corners as inside.
    return QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)));
}

// Qt outlines a rectangle one pixel beyond its width; this one ends on b.
QRect OutlineBox(TPoint a, TPoint b) { return Box(a, b).adjusted(0, 0, -1, -1); }

QPoint ToQPoint(TPoint p) { return QPoint(p.X, p.Y); }

} // namespace

void TMainForm::MainImageMouseDown(Qt::MouseButton button, int x, int y)
{
    // Integer division turns view pixels into picture pixels: at a factor of 3, x of 6, 7 and 8
    // all give 2.
    const TPoint p{x / ZoomFactor, y / ZoomFactor};
    Modified = true;
    // The else keeps the press that begins a polygon from also adding its first corner a second
    // time, as BeginRegion sets ShapeInProgress.
    if (!ShapeInProgress && button == Qt::LeftButton) {
        BeginRegion(p);
    } else if (CurrentTool == rsPoly && button == Qt::LeftButton) {
        AddVertex(p);
    }
    if (CurrentTool == rsPoly && button == Qt::RightButton && Dragging) ClosePolygon();
}

void TMainForm::BeginRegion(TPoint p)
{
    // On a full map both flags stay false, so the moves and the release that follow are ignored.
    if (!Map.CanBeginElement()) {
        statusBar()->showMessage(QStringLiteral("A map holds at most 100 regions."), 5000);
        return;
    }
    Map.BeginElement(CurrentTool);
    StartPoint = p;
    ShapeInProgress = true;
    Dragging = true;
    AnchorPoint = p;
    Map.AddPoint(StartPoint.X, StartPoint.Y);
    RubberEnd = p;
}

void TMainForm::AddVertex(TPoint p)
{
    // Room must stay for the copy of the first vertex that closes the ring.
    if (Map.PointCount >= MaxPoints - 1) {
        statusBar()->showMessage(QStringLiteral("A polygon holds at most 199 corners."), 5000);
        return;
    }
    // Both drawing calls start from AnchorPoint, so it may move on only after them. The band is
    // first brought to end on p, where the solid edge then covers its dots.
    DrawRubberBand(p.X, p.Y);
    DrawSolidFigure(AnchorPoint, p);
    AnchorPoint = p;
    Map.AddPoint(p.X, p.Y);
    RubberEnd = p;
}

void TMainForm::ClosePolygon()
{
    // Swings the band onto the closing edge, from the last corner to the first, for the solid line
    // below to cover.
    DrawRubberBand(StartPoint.X, StartPoint.Y);
    ShapeInProgress = false;
    Dragging = false;
    DrawSolidFigure(StartPoint, AnchorPoint);
    Map.AddPoint(StartPoint.X, StartPoint.Y);
    RedrawMap();
    if (Map.Document.Element(Map.CurrentIndex).LastPoint == 2) {
        // The redraw above has already painted this element, so a second one must follow the
        // discard to take it off the picture.
        Map.DiscardElement();
        RedrawMap();
    } else {
        AskElementInfo();
    }
}

void TMainForm::MainImageMouseMove(int x, int y)
{
    if (!Dragging) return;
    const TPoint p{x / ZoomFactor, y / ZoomFactor};
    // A circle's box is kept square by taking its height from the horizontal distance; the mouse's
    // own y is ignored. From (10, 20), an x of 30 ends at (30, 40) and an x of 4 at (4, 14).
    // MainImageMouseUp uses the same formula, so the finished circle matches the band.
    if (CurrentTool == rsCircle) DrawRubberBand(p.X, StartPoint.Y + p.X - StartPoint.X);
    else DrawRubberBand(p.X, p.Y);
}

void TMainForm::MainImageMouseUp(Qt::MouseButton, int x, int y)
{
    // A polygon stays open between presses, so a release finishes only rectangles and circles.
    if (!Dragging || CurrentTool == rsPoly) return;
    const TPoint p{x / ZoomFactor, y / ZoomFactor};
    FinishBox(CurrentTool == rsCircle ? TPoint{p.X, StartPoint.Y + p.X - StartPoint.X} : p);
}

void TMainForm::FinishBox(TPoint end)
{
    DrawRubberBand(end.X, end.Y);
    ShapeInProgress = false;
    Dragging = false;
    DrawSolidFigure(AnchorPoint, end);
    Map.AddPoint(end.X, end.Y);
    // A side of less than 5 picture pixels counts as a slip: from x 10 to 14 the shape is dropped,
    // to 15 it is kept if the height allows. The redraw also wipes the solid outline just drawn.
    if (std::abs(AnchorPoint.X - end.X) < 5 || std::abs(AnchorPoint.Y - end.Y) < 5) {
        Map.DiscardElement();
        RedrawMap();
    } else {
        AskElementInfo();
    }
}

// Goes by CurrentTool and not by an element's shape, so the tool must stay the same from the first
// press until the figure is finished.
void TMainForm::DrawFigure(QPainter& painter, TPoint a, TPoint b) const
{
    switch (CurrentTool) {
    case rsRect: painter.drawRect(OutlineBox(a, b)); break;
    case rsCircle: painter.drawEllipse(OutlineBox(a, b)); break;
    default: painter.drawLine(ToQPoint(a), ToQPoint(b));
    }
}

// The current tool's figure in copy mode with a solid pen, left on the
// picture until the next redraw: a polygon's edge, a box's outline.
void TMainForm::DrawSolidFigure(TPoint a, TPoint b)
{
    {
        // The inner block ends the painter before the view is asked to repaint from the bitmap.
        QPainter painter(&MainImage->Bitmap());
        painter.setPen(QPen(ShapeColor, 0));
        DrawFigure(painter, a, b);
    }
    UpdateFigure(a, b);
}

// Repaints where a figure between a and b lies: for a rectangle only its four
// edges, for the others their box.
void TMainForm::UpdateFigure(TPoint a, TPoint b)
{
    // From (10, 10) to (109, 59) the grown box spans x 9 to 110. The left strip then covers 9 to
    // 11 and the right one 108 to 110, each an edge with a pixel on either side. Below 8 pixels
    // the strips would nearly meet, so the whole box is repainted.
    const QRect box = Box(a, b).adjusted(-1, -1, 1, 1);
    if (CurrentTool != rsRect || box.width() < 8 || box.height() < 8) {
        MainImage->UpdatePictureRect(box);
        return;
    }
    MainImage->UpdatePictureRect(QRect(box.left(), box.top(), box.width(), 3));
    MainImage->UpdatePictureRect(QRect(box.left(), box.bottom() - 2, box.width(), 3));
    MainImage->UpdatePictureRect(QRect(box.left(), box.top(), 3, box.height()));
    MainImage->UpdatePictureRect(QRect(box.right() - 2, box.top(), 3, box.height()));
}

void TMainForm::DrawRubberBand(std::int32_t x, std::int32_t y)
{
    const TPoint before = RubberEnd;
    {
        QPainter painter(&MainImage->Bitmap());
        // Drawing twice in this mode restores the pixels: where a source bit is 0, a 1 turns to 0
        // and back to 1. The first figure below therefore erases the old band and the second draws
        // the new one, which works only if the anchor and the tool are unchanged since the last
        // call.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(ShapeColor, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        DrawFigure(painter, AnchorPoint, RubberEnd);
        RubberEnd = TPoint{x, y};
        DrawFigure(painter, AnchorPoint, RubberEnd);
    }
    UpdateFigure(AnchorPoint, before);
    UpdateFigure(AnchorPoint, RubberEnd);
}

void TMainForm::RedrawMap()
{
    if (QWidget::mouseGrabber() == MainImage) MainImage->releaseMouse();
    // Figures are painted into the bitmap itself, so a fresh copy of the picture is what removes
    // old ones.
    MainImage->RestorePicture(Image2);
    FillElementList();
    {
        QPainter painter(&MainImage->Bitmap());
        painter.setPen(QPen(ShapeColor, 0));
        painter.setBrush(QBrush(ShapeColor, Qt::DiagCrossPattern));
        painter.setBackgroundMode(Qt::TransparentMode);
        // Elements are numbered from 1, their points from 0.
        for (std::int32_t k = 1; k <= Map.Document.ElementCount; ++k) {
            const TMapElement& element = Map.Document.Element(k);
            const TPoint a = element.Points[0];
            const TPoint b = element.Points[1];
            if (element.Shape == rsRect) {
                painter.drawRect(OutlineBox(a, b));
            } else if (element.Shape == rsCircle) {
                painter.drawEllipse(OutlineBox(a, b));
            } else if (element.Shape == rsPoly && element.LastPoint >= 1) {
                // drawPolygon joins the last point to the first by itself, so the ring is closed
                // without a repeated corner.
                QPolygon polygon(element.LastPoint);
                for (std::int32_t i = 0; i < element.LastPoint; ++i) polygon.setPoint(i, ToQPoint(element.Points[i]));
                painter.drawPolygon(polygon);
            }
        }
    }
}

void TMainForm::DropElementBeingDrawn()
{
    if (!ShapeInProgress) return;
    // With the flags cleared first, later mouse moves no longer draw a band for the dropped
    // element.
    ShapeInProgress = false;
    Dragging = false;
    Map.DiscardElement();
    RedrawMap();
}
