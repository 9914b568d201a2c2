/*
 * Selects, moves and reshapes regions with the mouse and the keyboard. A left press chooses
 * between dragging a handle, dragging the selected regions and stretching a band. While a drag
 * lasts, the changed regions are written straight into the record for display, each time worked
 * out from the copies in before_; the release puts those copies back and has the document make the
 * change as one step. BeginDrag fills moving_, before_ and dragSelection_ together, and the rest
 * of the drag relies on them. Keyboard changes skip the preview and go to the document at once.
 */
#include "editor/SelectTool.h"

#include "editor/ElementList.h"
#include "editor/MapEditorDocument.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "geometry/Reshape.h"
#include "picture/RegionPainter.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>

namespace {

// The picture pixels a painter on a frame of the view shows.
TBounds ShownPicture(const QPainter& painter, TZoom zoom)
{
    // The inverse transform takes the frame back to view coordinates. The margin of one handle is
    // added before the zoom is undone, so it is the same width on the screen at any zoom.
    const QRect shown = painter.transform().inverted().mapRect(QRect(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height())));
    return {zoom.ToPicture(shown.left() - TSelectTool::HandleSize), zoom.ToPicture(shown.top() - TSelectTool::HandleSize),
            zoom.ToPicture(shown.right() + TSelectTool::HandleSize), zoom.ToPicture(shown.bottom() + TSelectTool::HandleSize)};
}

TPoint Corner(std::int64_t x, std::int64_t y) { return {ClampedCoordinate(x), ClampedCoordinate(y)}; }

} // namespace

// Half a handle on the screen, in picture pixels at this zoom.
std::int64_t TSelectTool::Reach() const
{
    const TZoom zoom = View().ZoomFactor();
    // The added 1 keeps a handle within reach when zoomed in. If half a handle were 3 view pixels,
    // Times 1 and Divisor 4 would give 13 picture pixels, and Times 8 and Divisor 1 would give 1.
    return HandleSize / 2 * zoom.Divisor / zoom.Times + 1;
}

std::optional<std::int32_t> TSelectTool::HandleAt(TPoint p) const
{
    const std::int32_t k = Selected();
    if (k == 0) return std::nullopt;
    const std::int64_t reach = Reach();
    // Where handles overlap, the first in the list wins. The differences are taken in 64 bits so
    // that coordinates far apart cannot overflow.
    for (const THandle& handle : Handles(Record().Shape(k)))
        if (std::abs(std::int64_t{handle.At.X} - p.X) <= reach && std::abs(std::int64_t{handle.At.Y} - p.Y) <= reach)
            return handle.Index;
    return std::nullopt;
}

const std::vector<std::int32_t>& TSelectTool::ElementsMoving() const
{
    // moving_ keeps its contents after a drag, so the state decides whether they count. The empty
    // list is static because a reference to it is returned.
    static const std::vector<std::int32_t> none;
    return State_ == State::Moving || State_ == State::MovingPoint ? moving_ : none;
}

// Records what a drag starts from. moving_ is sorted because Snapper wants its regions ascending,
// while dragSelection_ keeps the order of selection for the release to restore. before_ runs
// parallel to moving_, index by index, and movingBox_ is the box around all of them, which is
// snapped as a whole.
void TSelectTool::BeginDrag(State state, const std::vector<std::int32_t>& ks)
{
    dragSelection_ = Selection();
    moving_ = ks;
    std::sort(moving_.begin(), moving_.end());
    before_.clear();
    movingBox_.reset();
    movedBy_ = {0, 0};
    for (const std::int32_t k : moving_) {
        before_.push_back(Record().Region(k));
        movingBox_ = Together(movingBox_, ElementBounds(Record().Shape(k)));
    }
    State_ = state;
}

void TSelectTool::MainImageMouseDown(Qt::MouseButton button, TPoint p)
{
    // A second button pressed during a drag is ignored; starting again here would overwrite
    // before_ with half-moved regions.
    if (State_ != State::Idle) return;
    keyHandleRegion_ = 0;
    // Set for any button, before the left button is singled out, so a right click also marks the
    // spot that SelectRegionBelow uses.
    lastClick_ = p;
    lastBand_.reset();
    if (button != Qt::LeftButton) return;
    pressedAt_ = p;
    pickBelowOnRelease_ = false;
    pickedBelowFrom_ = 0;
    // Handles are tried before regions, so one that lies over another region can still be gripped.
    if (const auto handle = HandleAt(p)) {
        point_ = *handle;
        corner_ = Record().Element(Selected()).Shape == rsPoly ? *handle : -1;
        BeginDrag(State::MovingPoint, {Selected()});
        View().update();
        return;
    }
    corner_ = -1;
    leaveOnRelease_ = narrowOnRelease_ = 0;
    std::vector<std::int32_t> selection = Selection();
    const THit hit = HitTest(Record(), context_.Document.Index(), p.X, p.Y);
    const bool onSelection = hit.Kind == THit::TKind::Region &&
                             std::find(selection.begin(), selection.end(), hit.Region) != selection.end();
    bandAdds_ = View().Modifiers() & Qt::ShiftModifier;
    if (bandAdds_ && hit.Kind == THit::TKind::Region) {
        // Shift: a click adds the region or takes it out; a drag moves the selection level.
        if (onSelection) {
            // Taking the region out waits for the release, because a level drag begins with the
            // same press.
            leaveOnRelease_ = hit.Region;
        } else {
            selection.push_back(hit.Region);
            SelectRegions(selection);
        }
        BeginDrag(State::Moving, selection);
        return;
    }
    if (bandAdds_ && hit.Kind != THit::TKind::Region) {
        BeginBand(p);
        return;
    }
    if (selection.size() > 1 && onSelection) {
        // The press keeps the whole selection so that it can be dragged together; a release with
        // nothing moved narrows it to the region hit.
        narrowOnRelease_ = hit.Region;
        BeginDrag(State::Moving, selection);
        return;
    }
    const std::int32_t selected = Selected();
    // Again on the selected region: it may be a drag of it, or a pick of the one below.
    if (selected != 0 && !(View().Modifiers() & Qt::AltModifier) && SameSpot(lastPick_, p) &&
        ElementContains(Record().Shape(selected), p.X, p.Y))
        pickBelowOnRelease_ = true;
    else
        Pick(p);
    // A region just picked can be dragged with the same press. With nothing under p the selection
    // is now empty and a band begins instead.
    if (Selected() != 0) BeginDrag(State::Moving, {Selected()});
    else BeginBand(p);
}

void TSelectTool::BeginBand(TPoint p)
{
    // The selection at the press is kept because a band drawn with Shift adds to it on release.
    dragSelection_ = Selection();
    bandEnd_ = p;
    banded_.clear();
    State_ = State::Banding;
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
    // The search needs the index's list to be ascending. With regions 2, 5 and 9 there and 5
    // selected, the order becomes 9, 2, 5: the selected one comes last, so a region alone at the
    // spot is found again. With nothing selected the order starts at the first.
    const auto after = std::upper_bound(there.begin(), there.end(), Selected());
    std::vector<std::int32_t> order(after, there.end());
    order.insert(order.end(), there.begin(), after);
    for (const std::int32_t k : order)
        if (ElementContains(Record().Shape(k), p.X, p.Y)) return k;
    return 0;
}

void TSelectTool::Pick(TPoint p)
{
    // The comparison has to come before lastPick_ is overwritten. A press with Alt on the same
    // spot goes down the stack at once, without waiting for the release as a plain press on the
    // selected region does.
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
        context_.Note(QCoreApplication::translate("TSelectTool", "Click on the picture first: the region below is taken at that spot."));
        return;
    }
    corner_ = -1;
    // The spot counts as picked from now on, so a plain click there goes on to the next region
    // below.
    lastPick_ = lastClick_;
    const std::int32_t next = NextRegionAt(*lastClick_);
    if (next == 0) context_.Note(QCoreApplication::translate("TSelectTool", "No region lies at the spot last clicked."));
    else Select(next);
}

void TSelectTool::MainImageDoubleClick(Qt::MouseButton button, TPoint p)
{
    if (button != Qt::LeftButton || State_ != State::Idle) return;
    // The double click's first click went down the stack; the double click means the region it left.
    if (pickedBelowFrom_ != 0) Select(pickedBelowFrom_);
    const std::int32_t k = Selected();
    // A double click on a handle adds no corner, since one is already there. Only a polygon has
    // edges that take a new corner; for other shapes, or away from the edges, the double click
    // edits the element.
    if (k != 0 && !HandleAt(p)) {
        const TShape shape = Record().Shape(k);
        const std::int32_t edge = shape.Kind == rsPoly ? EdgeNear(shape, p, static_cast<double>(Reach())) : -1;
        if (edge >= 0) {
            if (CornerCount(shape) >= MaxCorners || Record().CornerTotal() >= MaxMapCorners) {
                context_.Note(QCoreApplication::translate("TImageMap", FullPolygonText));
                return;
            }
            Reshape(QCoreApplication::translate("TSelectTool", "Add Corner to Region %1").arg(k), WithCornerInserted(Record().Region(k), edge, p));
            // The new corner follows the corner that starts the edge, and becomes the chosen one,
            // so Delete would take it out again.
            corner_ = edge + 1;
            return;
        }
    }
    // After a pick below, the region meant has been selected again above, and another hit test
    // could replace it with a different one.
    if (pickedBelowFrom_ == 0) Pick(p);
    if (Selected() != 0) context_.EditElement();
}

void TSelectTool::MainImageMouseMove(TPoint p)
{
    switch (State_) {
    case State::Idle: View().setCursor(HandleAt(p) ? Qt::SizeAllCursor : Qt::ArrowCursor); return;
    // The handle is placed in the region as it was at the press, so rounding or snapping does not
    // add up over many moves. The dragged region is left out of the snapping.
    case State::MovingPoint: ShowDragged({WithHandleAt(before_.front(), point_, Snapped(p, moving_))}); return;
    case State::Moving: MoveDragged(p); return;
    case State::Banding: StretchBand(p); return;
    }
}

void TSelectTool::MoveDragged(TPoint p)
{
    std::int64_t dx = std::int64_t{p.X} - pressedAt_.X, dy = std::int64_t{p.Y} - pressedAt_.Y;
    const bool level = View().Modifiers() & Qt::ShiftModifier;
    // Shift clears the smaller of the two distances: (30, -8) becomes (30, 0), and a tie keeps the
    // horizontal one.
    if (level) (std::abs(dx) >= std::abs(dy) ? dy : dx) = 0;
    std::optional<TPoint> marker;
    if (const std::optional<TSnapper> snapper = Snapper(moving_); snapper && movingBox_) {
        const TSnapper::TBoxSnap snap = snapper->Box(
            {movingBox_->Left + dx, movingBox_->Top + dy, movingBox_->Right + dx, movingBox_->Bottom + dy});
        if (snap.Snap.Kind != TSnap::TKind::None) {
            // A level move keeps level: the snap moves it along its own line only.
            if (!level || dy == 0) dx += snap.Dx;
            if (!level || dy != 0) dy += snap.Dy;
            marker = snap.Snap.At;
        }
    }
    View().ShowSnapMarker(marker);
    // Kept for FinishDrag, which hands the document this distance, snap included, and not the
    // moved regions.
    movedBy_ = {dx, dy};
    std::vector<TRegion> moved;
    moved.reserve(before_.size());
    for (const TRegion& region : before_) moved.push_back(MovedRegion(region, dx, dy));
    ShowDragged(moved);
}

// Puts `changed` into the record and repaints; it must hold one region for each entry of moving_,
// in the same order.
void TSelectTool::ShowDragged(const std::vector<TRegion>& changed)
{
    // Only where the regions were and are now, with their handles, is painted
    // again: region by region for a few, else the box around them all, since
    // thousands of separate areas cost more to gather than to paint.
    constexpr std::size_t MostSeparateRegions = 8;
    const bool separate = moving_.size() <= MostSeparateRegions;
    std::optional<TBounds> was, is;
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        const std::int32_t k = moving_[i];
        // The old bounds must be read before SetRegion replaces the shape, or the place the region
        // left would not be repainted.
        const std::optional<TBounds> regionWas = ShownBounds(Record().Shape(k));
        Record().SetRegion(k, changed[i]);
        const std::optional<TBounds> regionIs = ShownBounds(Record().Shape(k));
        if (separate) {
            for (const auto& box : {regionWas, regionIs})
                if (box) View().UpdatePictureBox(*box, HandleSize);
        } else {
            was = Together(was, regionWas);
            is = Together(is, regionIs);
        }
    }
    // Both boxes are still empty when the regions were repainted one by one, so nothing is done
    // twice.
    for (const auto& box : {was, is})
        if (box) View().UpdatePictureBox(*box, HandleSize);
}

TBounds TSelectTool::Band() const
{
    return {std::min(pressedAt_.X, bandEnd_.X), std::min(pressedAt_.Y, bandEnd_.Y), std::max(pressedAt_.X, bandEnd_.X),
            std::max(pressedAt_.Y, bandEnd_.Y)};
}

void TSelectTool::StretchBand(TPoint p)
{
    // The outline is marked once at its old place and once at its new one; bandEnd_ changes in
    // between, since Band() is worked out from it.
    View().UpdatePictureOutline(Band(), 1);
    bandEnd_ = p;
    View().UpdatePictureOutline(Band(), 1);
    const bool touching = View().Modifiers() & Qt::ControlModifier;
    std::vector<std::int32_t> taken = RegionsInBand(Record(), context_.Document.Index(), Band(), touching);
    // The regions that came or went show their boxes, or no longer.
    std::vector<std::int32_t> changed;
    // Both lists must be ascending for this. If 1, 4 and 7 were banded and 4, 7 and 9 are now,
    // only 1 and 9 are repainted.
    std::set_symmetric_difference(banded_.begin(), banded_.end(), taken.begin(), taken.end(), std::back_inserter(changed));
    for (const std::int32_t k : changed)
        if (const auto box = ElementBounds(Record().Shape(k))) View().UpdatePictureOutline(*box, 1);
    banded_ = std::move(taken);
}

void TSelectTool::MainImageMouseUp(Qt::MouseButton, TPoint)
{
    View().ShowSnapMarker(std::nullopt);
    if (State_ == State::Banding) {
        State_ = State::Idle;
        View().UpdatePictureOutline(Band(), 1);
        // A band without width or height is not kept, so a plain click leaves lastBand_ empty, as
        // the press made it.
        if (const TBounds band = Band(); band.Right > band.Left && band.Bottom > band.Top) lastBand_ = band;
        // With Shift the banded regions are appended to the earlier selection, skipping those
        // already in it. Without Shift the list starts empty, so a click on bare picture clears
        // the selection.
        std::vector<std::int32_t> taken = bandAdds_ ? dragSelection_ : std::vector<std::int32_t>{};
        for (const std::int32_t k : banded_)
            if (std::find(taken.begin(), taken.end(), k) == taken.end()) taken.push_back(k);
        SelectRegions(taken);
        return;
    }
    if (State_ != State::Idle) FinishDrag();
}

void TSelectTool::FinishDrag()
{
    // Read before the state goes back to idle, since it decides below which kind of step is made.
    const bool wholeRegions = State_ == State::Moving;
    State_ = State::Idle;
    std::vector<TRegion> shown;
    // What counts is whether the regions differ from their copies, not whether the mouse moved: a
    // drag brought back to its start is treated as a click.
    bool same = true;
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        shown.push_back(Record().Region(moving_[i]));
        same = same && SameRegion(shown.back(), before_[i]);
    }
    if (same) {
        if (leaveOnRelease_ != 0) {
            std::erase(dragSelection_, leaveOnRelease_);
            SelectRegions(dragSelection_);
        }
        if (narrowOnRelease_ != 0) Select(narrowOnRelease_);
        if (pickBelowOnRelease_) {
            // Remembered for a double click, whose first click has already gone down the stack by
            // the time the second arrives.
            pickedBelowFrom_ = Selected();
            Select(NextRegionAt(pressedAt_));
        }
        pickBelowOnRelease_ = false;
        return;
    }
    pickBelowOnRelease_ = false;
    // The step makes the change again, so that undo finds the record as the drag found it.
    for (std::size_t i = 0; i < moving_.size(); ++i) Record().SetRegion(moving_[i], before_[i]);
    // A move passes only the distance, a reshape the finished region. A handle drag has just one
    // region, so front() names it.
    if (wholeRegions)
        context_.Document.MoveRegions(StepText(QT_TRANSLATE_NOOP("StepText", "Move Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Move %n Regions"), moving_), moving_, movedBy_.first,
                                      movedBy_.second);
    else context_.Document.ChangeRegions(QCoreApplication::translate("TSelectTool", "Reshape Region %1").arg(moving_.front()), moving_, shown);
    // Selected again after the step, in the order the regions had at the press.
    SelectRegions(dragSelection_);
}

// Gives up a drag or a band. A band has changed nothing in the record, so only a drag puts its
// copies back; no step is made in either case.
void TSelectTool::DropElementBeingDrawn()
{
    if (State_ == State::Idle) return;
    const bool banding = State_ == State::Banding;
    State_ = State::Idle;
    View().ShowSnapMarker(std::nullopt);
    if (!banding)
        for (std::size_t i = 0; i < moving_.size(); ++i) Record().SetRegion(moving_[i], before_[i]);
    View().update();
}

// The selected number is read before the change and selected again after it, so callers need not
// restore the selection themselves.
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
        context_.Note(QCoreApplication::translate("TSelectTool", "A polygon keeps at least 3 corners."));
        return;
    }
    Reshape(QCoreApplication::translate("TSelectTool", "Remove Corner of Region %1").arg(k), WithCornerRemoved(Record().Region(k), corner_));
    // The index would now mean another corner. With none chosen, a further Delete goes to the
    // whole region.
    corner_ = -1;
}

void TSelectTool::Nudge(std::int64_t dx, std::int64_t dy)
{
    // A copy, because Selection() returns a reference to the list's own vector and the same
    // regions are selected again after the move.
    const std::vector<std::int32_t> ks = Selection();
    context_.Document.MoveRegions(StepText(QT_TRANSLATE_NOOP("StepText", "Nudge Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Nudge %n Regions"), ks), ks, dx, dy,
                                  TMapEditorDocument::TMerge::NudgesOf);
    SelectRegions(ks);
}

void TSelectTool::StepSelection(bool forward)
{
    const std::int32_t count = Record().ElementCount;
    if (count == 0) return;
    // With several regions selected, the step starts from the one selected first.
    const std::int32_t k = Selection().empty() ? 0 : Selection().front();
    corner_ = -1;
    if (keyHandleRegion_ != 0) context_.Note(QString()); // the note that named the handle
    keyHandleRegion_ = 0;
    // Both directions wrap around. With 5 regions, forward goes from 5 to 1 and backward from 1 to
    // 5; with none selected, forward gives 1 and backward 5.
    if (forward) Select(k % count + 1);
    else Select(k <= 1 ? count : k - 1);
}

void TSelectTool::PickHandle(bool forward)
{
    const std::int32_t k = Selected();
    if (k == 0) return;
    const std::vector<THandle> handles = Handles(Record().Shape(k));
    if (handles.empty()) return;
    const std::size_t count = handles.size();
    // A new region, or a position past the end of its handles, starts from the first or the last
    // handle. Otherwise the pick wraps: with 4 handles, backward from 0 gives (0 + 4 - 1) % 4 = 3.
    // Adding count first keeps the unsigned value from dropping below zero.
    if (keyHandleRegion_ != k || keyHandle_ >= count) keyHandle_ = forward ? 0 : count - 1;
    else keyHandle_ = forward ? (keyHandle_ + 1) % count : (keyHandle_ + count - 1) % count;
    keyHandleRegion_ = k;
    // keyHandle_ is a position in the list, while corner_ holds the handle's own Index, which is
    // what removal and painting go by.
    corner_ = Record().Element(k).Shape == rsPoly ? handles[keyHandle_].Index : -1;
    context_.Note(QCoreApplication::translate("TSelectTool", "Handle %1 of %2 of region %3: the arrow keys move it, Escape lets it go.")
                      .arg(keyHandle_ + 1)
                      .arg(count)
                      .arg(k));
    View().update();
}

std::optional<THandle> TSelectTool::PickedHandle() const
{
    const std::int32_t k = Selected();
    // The pick belongs to one region, so selecting another makes it void without any reset.
    if (k == 0 || k != keyHandleRegion_) return std::nullopt;
    return PickedAmong(k, Handles(Record().Shape(k)));
}

// Takes handles the caller already has, so that painting does not gather them twice. The size
// check covers a region that has fewer handles than when the pick was made.
std::optional<THandle> TSelectTool::PickedAmong(std::int32_t k, const std::vector<THandle>& handles) const
{
    if (k == 0 || k != keyHandleRegion_ || keyHandle_ >= handles.size()) return std::nullopt;
    return handles[keyHandle_];
}

void TSelectTool::MovePickedHandle(const THandle& handle, std::int64_t dx, std::int64_t dy)
{
    const std::int32_t k = Selected();
    const TPoint to{ClampedCoordinate(handle.At.X + dx), ClampedCoordinate(handle.At.Y + dy)};
    Reshape(QCoreApplication::translate("TSelectTool", "Reshape Region %1").arg(k), WithHandleAt(Record().Region(k), handle.Index, to),
            TMapEditorDocument::TMerge::HandleMovesOf);
}

bool TSelectTool::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // The first Escape only lets go of the picked handle and keeps the region selected; the next
    // one clears the selection. A mouse press clears the pick, so Escape during a drag goes
    // straight to the branch below.
    if (key == Qt::Key_Escape && PickedHandle()) {
        keyHandleRegion_ = 0;
        corner_ = -1;
        context_.Note(QString()); // the note that named the handle
        View().update();
        return true;
    }
    if (key == Qt::Key_Escape) {
        DropElementBeingDrawn();
        corner_ = -1;
        Select(0);
        return true;
    }
    // During a drag or a band the remaining keys are refused, so no step changes the record while
    // before_ is waiting to be put back.
    if (State_ != State::Idle) return false;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        StepSelection(key == Qt::Key_Tab);
        // In a map without regions the key is left to the scroll area.
        return Record().ElementCount > 0;
    }
    if (Selection().empty()) return false;
    if (key == Qt::Key_Delete) {
        // A chosen corner goes before the region does; with several regions selected, Selected()
        // is 0 and the deletion goes to the context.
        if (corner_ >= 0 && Selected() != 0) RemoveSelectedCorner();
        else context_.DeleteElement();
        return true;
    }
    if (key == Qt::Key_BracketLeft || key == Qt::Key_BracketRight) {
        PickHandle(key == Qt::Key_BracketRight);
        return true;
    }
    const std::optional<QPoint> step = ArrowStep(key, modifiers);
    if (!step) return false;
    if (const std::optional<THandle> handle = PickedHandle()) MovePickedHandle(*handle, step->x(), step->y());
    else Nudge(step->x(), step->y());
    return true;
}

void TSelectTool::PaintOverlay(QPainter& painter, TZoom zoom) const
{
    const std::vector<std::int32_t>& selection = Selection();
    // While a band is stretched, the regions it holds show boxes along with those already
    // selected. Otherwise a single selected region shows its handles and no box.
    if (State_ == State::Banding) {
        const TBounds band = Band();
        PaintRubberBand(painter, rsRect, Corner(band.Left, band.Top), Corner(band.Right, band.Bottom), zoom);
        PaintBoxes(painter, zoom, banded_);
    } else if (selection.size() == 1) {
        PaintHandles(painter, zoom, selection.front());
        return;
    }
    PaintBoxes(painter, zoom, selection);
}

void TSelectTool::PaintHandles(QPainter& painter, TZoom zoom, std::int32_t k) const
{
    const TShape shape = Record().Shape(k);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    // A detailed outline's corners lie closer than a handle: one handle is
    // drawn in each handle-sized cell of the view, though a click finds them all.
    std::set<std::pair<int, int>> cells;
    const std::vector<THandle> handles = Handles(shape);
    // k is the one region selected: the keyboard's pick is found among these.
    const std::optional<THandle> picked = PickedAmong(k, handles);
    for (const THandle& handle : handles) {
        const QPoint centre = ViewPoint(handle.At, zoom);
        const bool chosen = (shape.Kind == rsPoly && handle.Index == corner_) || (picked && picked->Index == handle.Index);
        // The cell is claimed first, whether or not the handle is chosen. A chosen handle is
        // painted even in a taken cell, or the one the keys act on could be hidden.
        if (!cells.emplace(centre.x() / HandleSize, centre.y() / HandleSize).second && !chosen) continue;
        painter.setBrush(chosen ? Qt::black : Qt::white);
        // The pen adds a pixel to the right and bottom of the rectangle, so a size one less gives
        // a handle HandleSize wide.
        painter.drawRect(QRect(centre - QPoint(HandleSize / 2, HandleSize / 2), QSize(HandleSize - 1, HandleSize - 1)));
    }
    painter.restore();
}

void TSelectTool::PaintBoxes(QPainter& painter, TZoom zoom, const std::vector<std::int32_t>& ks) const
{
    const TBounds shown = ShownPicture(painter, zoom);
    for (const std::int32_t k : ks)
        if (const auto box = ElementBounds(Record().Shape(k)); box && box->Meets(shown))
            PaintRubberBand(painter, rsRect, Corner(box->Left, box->Top), Corner(box->Right, box->Bottom), zoom);
}
