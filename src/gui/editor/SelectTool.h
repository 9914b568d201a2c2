#pragma once

#include "editor/MapEditorDocument.h"
#include "editor/RegionTool.h"
#include "geometry/Reshape.h"

#include <optional>
#include <utility>
#include <vector>

// Picking and reshaping regions on the picture. A click picks the region a
// browser follows there (the first in the list); another click at the same
// spot, released where it was pressed, picks the next one stacked there, as
// do Alt and a click and Select Region Below. Shift and a click adds a region
// to the selection or takes it out; a band dragged from an empty spot
// selects the regions wholly inside it, or with Ctrl those it touches
// (with Shift, it adds them); a click on one of several selected, without
// a drag, selects it alone. Tab
// and Shift+Tab step one region through the list. A selected region shows
// its handles (see Handles), the same size on the screen at every zoom;
// several show their boxes. Dragging inside a selected region moves the
// selection (Shift keeps the move level or upright), dragging a handle
// reshapes the one region; each drag is one step of the history. Moves and
// handles snap as the view says (Alt: not). The arrow keys nudge the
// selection one picture pixel (ten with Shift), and a run of nudges of the
// same regions is one step. From the keyboard, [ and ] pick the selected
// region's handles in turn and the arrows then move the one picked (a run
// of moves is one step); Escape lets it go. Escape clears the selection; Delete removes the
// regions. On a polygon, a click on a corner's handle selects that corner,
// which Delete (or Remove Corner) removes, and a double click on an edge adds
// a corner there; a polygon keeps 3 to 10,000 corners.
class TSelectTool : public TRegionTool {
public:
    // A handle's side on the screen, in view pixels.
    static constexpr int HandleSize = 7;

    using TRegionTool::TRegionTool;

    void MainImageMouseDown(Qt::MouseButton button, TPoint p) override;
    void MainImageMouseMove(TPoint p) override;
    void MainImageMouseUp(Qt::MouseButton button, TPoint p) override;
    // A double click on a region edits it.
    void MainImageDoubleClick(Qt::MouseButton button, TPoint p) override;
    bool ShapeInProgress() const override { return false; }
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers) override;
    void PaintOverlay(QPainter& painter, TZoom zoom) const override;
    // A drag under way ends with the regions put back as they were.
    void DropElementBeingDrawn() override;
    const std::vector<std::int32_t>& ElementsMoving() const override;
    // Removes the selected corner of the selected polygon, keeping 3.
    void RemoveSelectedCorner();
    // Selects the next region stacked at the spot last clicked (with either
    // button) after the selected one, round to the first.
    void SelectRegionBelow();
    bool HasSelectedCorner() const { return corner_ >= 0; }
    // The band the last press dragged, once let go; none after a press of
    // any other kind, or a band of no width or height.
    const std::optional<TBounds>& LastBand() const { return lastBand_; }

protected:
    void Reset() override { State_ = State::Idle; }

private:
    enum class State { Idle, Moving, MovingPoint, Banding };

    // The selected region's handle under the picture point p, if any.
    std::optional<std::int32_t> HandleAt(TPoint p) const;
    void Pick(TPoint p);
    // The next region stacked at p after the selected one, round to the
    // first; 0 where there is none.
    std::int32_t NextRegionAt(TPoint p) const;
    // True when p is close enough to `spot` to count as a click there again.
    bool SameSpot(const std::optional<TPoint>& spot, TPoint p) const;
    // A drag of regions `ks` (or of a handle of the one) begins.
    void BeginDrag(State state, const std::vector<std::int32_t>& ks);
    // Shows `changed` in place of the regions being dragged while a drag lasts.
    void ShowDragged(const std::vector<TRegion>& changed);
    void MoveDragged(TPoint p);
    // A band begins at p; with Shift it adds to the selection, else it replaces it.
    void BeginBand(TPoint p);
    void StretchBand(TPoint p);
    void FinishDrag();
    void Nudge(std::int64_t dx, std::int64_t dy);
    // [ and ]: picks the selected region's handle before or after the one picked.
    void PickHandle(bool forward);
    // The handle picked from the keyboard, if it is still the selected region's.
    std::optional<THandle> PickedHandle() const;
    // The same among `handles`, region k's handles, worked out by the caller.
    std::optional<THandle> PickedAmong(std::int32_t k, const std::vector<THandle>& handles) const;
    // Moves `handle`, the one PickedHandle gives, by (dx, dy).
    void MovePickedHandle(const THandle& handle, std::int64_t dx, std::int64_t dy);
    // Selects the region after (or before) the first selected, in list order, round.
    void StepSelection(bool forward);
    // Makes `changed` the selected region, as one step named `step`.
    void Reshape(const QString& step, const TRegion& changed,
                 TMapEditorDocument::TMerge merge = TMapEditorDocument::TMerge::None);
    // How far from a point a click still reaches it, in picture pixels.
    std::int64_t Reach() const;
    // One selected region's handles; several regions' dashed boxes, where the frame shows them.
    void PaintHandles(QPainter& painter, TZoom zoom, std::int32_t k) const;
    void PaintBoxes(QPainter& painter, TZoom zoom, const std::vector<std::int32_t>& ks) const;
    // The band as a box of picture pixels.
    TBounds Band() const;

    State State_ = State::Idle;
    TPoint pressedAt_{};
    std::vector<std::int32_t> moving_; // the regions being dragged, ascending
    std::vector<TRegion> before_; // those regions as the drag found them
    std::vector<std::int32_t> dragSelection_; // the selection as the drag found it, in its order
    std::optional<TBounds> movingBox_; // their boxes together, as the drag found them
    std::pair<std::int64_t, std::int64_t> movedBy_; // how far a whole-region drag has moved them
    TPoint bandEnd_{}; // the band runs from pressedAt_ to here
    std::vector<std::int32_t> banded_; // the regions the band takes
    std::optional<TBounds> lastBand_;
    bool bandAdds_ = false; // Shift: the band adds to the selection
    std::int32_t leaveOnRelease_ = 0; // Shift and a click on a selected region takes it out
    std::int32_t narrowOnRelease_ = 0; // a click on one of several selected selects it alone
    std::int32_t point_ = 0; // the handle being dragged
    std::optional<TPoint> lastPick_; // the last left press that picked
    std::optional<TPoint> lastClick_; // the last press of either button
    bool pickBelowOnRelease_ = false; // a repeated click, unless it drags
    std::int32_t pickedBelowFrom_ = 0; // the region the last release went down from
    std::int32_t corner_ = -1; // the selected polygon's selected corner
    std::int32_t keyHandleRegion_ = 0; // the region whose handle the keyboard picked
    std::size_t keyHandle_ = 0;        // that handle's place among the region's handles
};
