#include "editor/SelectTool.h"

#include "editor/ElementList.h"
#include "editor/MapEditorDocument.h"
#include "geometry/Geometry.h"
#include "geometry/Reshape.h"
#include "picture/RegionPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

// Half a handle on the screen, in picture pixels at this zoom.
std::int64_t TSelectTool::Reach() const
{
    const TZoom zoom = View().ZoomFactor();
    return HandleSize / 2 * zoom.Divisor / zoom.Times + 1;
}

std::optional<std::int32_t> TSelectTool::HandleAt(TPoint p) const
{
    const std::int32_t k = Selected();
    if (k == 0) return std::nullopt;
    const std::int64_t reach = Reach();
    for (const THandle& handle : Handles(Record().Shape(k)))
        if (std::abs(std::int64_t{handle.At.X} - p.X) <= reach && std::abs(std::int64_t{handle.At.Y} - p.Y) <= reach)
            return handle.Index;
    return std::nullopt;
}

void TSelectTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    if (State_ != State::Idle) return;
    lastClick_ = p;
    if (button != Qt::LeftButton) return;
    pressedAt_ = p;
    pickBelowOnRelease_ = false;
    pickedBelowFrom_ = 0;
    if (const auto handle = HandleAt(p)) {
        point_ = *handle;
        before_ = Record().Region(Selected());
        corner_ = before_.Element.Shape == rsPoly ? *handle : -1;
        State_ = State::MovingPoint;
        View().update();
        return;
    }
    corner_ = -1;
    const std::int32_t selected = Selected();
    // Again on the selected region: it may be a drag of it, or a pick of the one below.
    if (selected != 0 && !(View().Modifiers() & Qt::AltModifier) && SameSpot(lastPick_, p) &&
        ElementContains(Record().Shape(selected), p.X, p.Y))
        pickBelowOnRelease_ = true;
    else
        Pick(p);
    const std::int32_t k = Selected();
    if (k == 0) return;
    before_ = Record().Region(k);
    State_ = State::Moving;
}

bool TSelectTool::SameSpot(const std::optional<TPoint>& spot, TPoint p) const
{
    // A hand does not hit the same picture pixel twice when zoomed out.
    const std::int64_t reach = Reach() / 2;
    return spot && std::abs(std::int64_t{spot->X} - p.X) <= reach && std::abs(std::int64_t{spot->Y} - p.Y) <= reach;
}

std::int32_t TSelectTool::NextRegionAt(TPoint p) const
{
    // The regions there after the selected one, then from the first on.
    const std::vector<std::int32_t> there = context_.Document.Index().At(p.X, p.Y);
    const auto after = std::upper_bound(there.begin(), there.end(), Selected());
    std::vector<std::int32_t> order(after, there.end());
    order.insert(order.end(), there.begin(), after);
    for (const std::int32_t k : order)
        if (ElementContains(Record().Shape(k), p.X, p.Y)) return k;
    return 0;
}

void TSelectTool::Pick(TPoint p)
{
    const bool again = (View().Modifiers() & Qt::AltModifier) && SameSpot(lastPick_, p);
    lastPick_ = p;
    if (again) {
        Select(NextRegionAt(p));
        return;
    }
    const THit hit = HitTest(Record(), context_.Document.Index(), p.X, p.Y);
    Select(hit.Kind == THit::TKind::Region ? hit.Region : 0);
}

void TSelectTool::SelectRegionBelow()
{
    if (!lastClick_) {
        context_.Note(QStringLiteral("Click on the picture first: the region below is taken at that spot."));
        return;
    }
    corner_ = -1;
    lastPick_ = lastClick_;
    const std::int32_t next = NextRegionAt(*lastClick_);
    if (next == 0) context_.Note(QStringLiteral("No region lies at the spot last clicked."));
    else Select(next);
}

void TSelectTool::MainImageDoubleClick(Qt::MouseButton button, TPoint p)
{
    if (button != Qt::LeftButton || State_ != State::Idle) return;
    // The double click's first click went down the stack; the double click means the region it left.
    if (pickedBelowFrom_ != 0) Select(pickedBelowFrom_);
    const std::int32_t k = Selected();
    if (k != 0 && !HandleAt(p)) {
        const TShape shape = Record().Shape(k);
        const std::int32_t edge = shape.Kind == rsPoly ? EdgeNear(shape, p, static_cast<double>(Reach())) : -1;
        if (edge >= 0) {
            if (CornerCount(shape) >= MaxCorners || Record().CornerTotal() >= MaxMapCorners) {
                context_.Note(QString::fromLatin1(FullPolygonText));
                return;
            }
            Reshape(QStringLiteral("Add Corner to Region %1").arg(k), WithCornerInserted(Record().Region(k), edge, p));
            corner_ = edge + 1;
            return;
        }
    }
    if (pickedBelowFrom_ == 0) Pick(p);
    if (Selected() != 0) context_.EditElement();
}

void TSelectTool::MainImageMouseMove(TPoint p)
{
    if (State_ == State::Idle) {
        View().setCursor(HandleAt(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
    if (State_ == State::MovingPoint) {
        ShowDragged(WithHandleAt(before_, point_, p));
        return;
    }
    std::int64_t dx = std::int64_t{p.X} - pressedAt_.X, dy = std::int64_t{p.Y} - pressedAt_.Y;
    if (View().Modifiers() & Qt::ShiftModifier) (std::abs(dx) >= std::abs(dy) ? dy : dx) = 0;
    ShowDragged(MovedRegion(before_, dx, dy));
}

void TSelectTool::ShowDragged(const TRegion& changed)
{
    // Only where the region was and is now, with its handles, is painted again.
    const std::int32_t k = Selected();
    const std::optional<TBounds> was = ElementBounds(Record().Shape(k));
    Record().SetRegion(k, changed);
    const std::optional<TBounds> is = ElementBounds(Record().Shape(k));
    for (const auto& box : {was, is})
        if (box) View().UpdatePictureBox(*box, HandleSize);
}

void TSelectTool::MainImageMouseUp(Qt::MouseButton, TPoint)
{
    if (State_ == State::Idle) return;
    const bool wholeRegion = State_ == State::Moving;
    State_ = State::Idle;
    const std::int32_t k = Selected();
    const TRegion shown = Record().Region(k);
    if (SameRegion(shown, before_)) {
        if (pickBelowOnRelease_) {
            pickedBelowFrom_ = k;
            Select(NextRegionAt(pressedAt_));
        }
        pickBelowOnRelease_ = false;
        return;
    }
    pickBelowOnRelease_ = false;
    // The step makes the change again, so that undo finds the record as the drag found it.
    Record().SetRegion(k, before_);
    Reshape((wholeRegion ? QStringLiteral("Move Region %1") : QStringLiteral("Reshape Region %1")).arg(k), shown);
}

void TSelectTool::DropElementBeingDrawn()
{
    if (State_ == State::Idle) return;
    State_ = State::Idle;
    Record().SetRegion(Selected(), before_);
    View().update();
}

void TSelectTool::Reshape(const QString& step, const TRegion& changed, TMapEditorDocument::TMerge merge)
{
    const std::int32_t k = Selected();
    context_.Document.ChangeRegion(step, k, changed, merge);
    Select(k);
}

void TSelectTool::RemoveSelectedCorner()
{
    const std::int32_t k = Selected();
    if (k == 0 || corner_ < 0) return;
    if (CornerCount(Record().Shape(k)) <= MinCorners) {
        context_.Note(QStringLiteral("A polygon keeps at least 3 corners."));
        return;
    }
    Reshape(QStringLiteral("Remove Corner of Region %1").arg(k), WithCornerRemoved(Record().Region(k), corner_));
    corner_ = -1;
}

void TSelectTool::Nudge(std::int64_t dx, std::int64_t dy)
{
    const std::int32_t k = Selected();
    Reshape(QStringLiteral("Nudge Region %1").arg(k), MovedRegion(Record().Region(k), dx, dy),
            TMapEditorDocument::TMerge::NudgesOf);
}

bool TSelectTool::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    const std::int32_t k = Selected();
    if (key == Qt::Key_Escape) {
        corner_ = -1;
        Select(0);
        return true;
    }
    if (k == 0 || State_ != State::Idle) return false;
    if (key == Qt::Key_Delete) {
        if (corner_ >= 0) RemoveSelectedCorner();
        else context_.DeleteElement();
        return true;
    }
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: Nudge(-step, 0); return true;
    case Qt::Key_Right: Nudge(step, 0); return true;
    case Qt::Key_Up: Nudge(0, -step); return true;
    case Qt::Key_Down: Nudge(0, step); return true;
    default: return false;
    }
}

void TSelectTool::PaintOverlay(QPainter& painter, TZoom zoom) const
{
    const std::int32_t k = Selected();
    if (k == 0) return;
    const TShape shape = Record().Shape(k);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    // A detailed outline's corners lie closer than a handle: one handle is
    // drawn in each handle-sized cell of the view, though a click finds them all.
    std::set<std::pair<int, int>> cells;
    for (const THandle& handle : Handles(shape)) {
        const QPoint centre = ViewPoint(handle.At, zoom);
        const bool chosen = shape.Kind == rsPoly && handle.Index == corner_;
        if (!cells.emplace(centre.x() / HandleSize, centre.y() / HandleSize).second && !chosen) continue;
        painter.setBrush(chosen ? Qt::black : Qt::white);
        painter.drawRect(QRect(centre - QPoint(HandleSize / 2, HandleSize / 2), QSize(HandleSize - 1, HandleSize - 1)));
    }
    painter.restore();
}
