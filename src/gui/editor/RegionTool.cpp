/*
 * Holds what the drawing tools share: access to the document, the element list and the view
 * through the tool context, snapping, and the start, stretch and drop of the element being drawn.
 * BeginRegion puts start, anchor and free end on one point, and DrawRubberBand then moves the free
 * end alone.
 */
#include "editor/RegionTool.h"

#include "editor/ElementList.h"
#include "editor/MapEditorDocument.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// The corners are sorted so that a drag in any direction gives a valid rectangle, and one pixel is
// added on each side for the outline. For (10, 4) and (3, 9) the area runs from 2 to 11 across and
// from 3 to 10 down.
QRect FigureArea(TPoint a, TPoint b)
{
    return QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
        .adjusted(-1, -1, 1, 1);
}

} // namespace

std::optional<QPoint> ArrowStep(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: return QPoint(-step, 0);
    case Qt::Key_Right: return QPoint(step, 0);
    case Qt::Key_Up: return QPoint(0, -step);
    case Qt::Key_Down: return QPoint(0, step);
    default: return std::nullopt;
    }
}

TImageMap& TRegionTool::Record() const { return context_.Document.Record(); }

TMapDocumentState& TRegionTool::Map() const { return context_.Document.Map; }

std::int32_t TRegionTool::Selected() const { return context_.List.SelectedElement(); }

const std::vector<std::int32_t>& TRegionTool::Selection() const { return context_.List.SelectedElements(); }

void TRegionTool::Select(std::int32_t k) const { context_.List.SelectElement(k); }

void TRegionTool::SelectRegions(const std::vector<std::int32_t>& ks) const { context_.List.SelectElements(ks); }

std::optional<TSnapper> TRegionTool::Snapper(std::vector<std::int32_t> moving) const
{
    const TPictureView& view = View();
    if (!view.Snapping || (view.Modifiers() & Qt::AltModifier)) return std::nullopt;
    const TZoom zoom = view.ZoomFactor();
    TSnapRules rules;
    // At Times 2 and Divisor 1 this is 2.5 picture pixels, at Times 1 and Divisor 4 it is 20.
    rules.Reach = 5.0 * zoom.Divisor / zoom.Times; // five view pixels
    rules.GridSpacing = view.GridShown() ? view.GridSpacing() : 0;
    if (!view.Picture().isNull()) rules.Picture = {{view.Picture().width(), view.Picture().height()}};
    return std::optional<TSnapper>(std::in_place, Record(), context_.Document.Index(), std::move(moving), rules);
}

TPoint TRegionTool::Snapped(TPoint p, const std::vector<std::int32_t>& moving) const
{
    const std::optional<TSnapper> snapper = Snapper(moving);
    // Without a snapper the kind is None, so the next line also clears a marker left by an earlier
    // move.
    const TSnap snap = snapper ? snapper->Point(p) : TSnap{TSnap::TKind::None, p};
    View().ShowSnapMarker(snap.Kind == TSnap::TKind::None ? std::nullopt : std::optional<TPoint>(snap.At));
    return snap.At;
}

void TRegionTool::DropElementBeingDrawn()
{
    if (!ShapeInProgress()) return;
    // Reset comes before the redraw, so the overlay no longer paints the figure and
    // ElementBeingDrawn() gives 0.
    Reset();
    context_.Document.DiscardDrawnElement();
    context_.Document.RedrawMap();
}

void TRegionTool::KeyboardCorner(TPoint p, bool)
{
    MainImageMouseDown(Qt::LeftButton, p);
    MainImageMouseUp(Qt::LeftButton, p);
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
    // Checked before the document is touched, so a caller that gets false can simply stay idle.
    if (!map.CanBeginElement()) {
        context_.Note(QCoreApplication::translate("TImageMap", FullMapText));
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
