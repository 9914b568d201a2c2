#pragma once

#include "editor/PictureView.h"
#include "geometry/Snap.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TElementList;
class TMapEditorDocument;

// The step an arrow key makes on the picture: one picture pixel, ten with
// Shift; nothing for other keys.
std::optional<QPoint> ArrowStep(int key, Qt::KeyboardModifiers modifiers);

// What a drawing tool needs of the editor around it.
struct TToolContext {
    TMapEditorDocument& Document;
    TPictureView& View;
    // Asks for the texts of the element just finished; keeps it on OK,
    // drops it on Cancel.
    std::function<void()> AskElementInfo;
    // A short note in the status bar.
    std::function<void(const QString&)> Note;
    // The element list, whose selected row is the selected region.
    TElementList& List;
    // Opens the Map Element Information dialog for the selected region.
    std::function<void()> EditElement;
    // Deletes the selected region without a question.
    std::function<void()> DeleteElement;
};

// A drawing tool: turns the gestures on the picture, in picture pixels, into
// elements of the document, and paints the figure being drawn. Every press
// on the picture marks the document modified. An element being drawn is
// never stored outside its own slot: commands that could move the elements
// under it drop it first (DropElementBeingDrawn).
class TRegionTool : public TViewOverlay {
public:
    explicit TRegionTool(TToolContext& context) : context_(context) {}

    virtual void MainImageMouseDown(Qt::MouseButton button, TPoint p) = 0;
    virtual void MainImageMouseMove(TPoint p) = 0;
    virtual void MainImageMouseUp(Qt::MouseButton button, TPoint p) = 0;
    // The second press of a double click: for drawing, a press like any other.
    virtual void MainImageDoubleClick(Qt::MouseButton button, TPoint p) { MainImageMouseDown(button, p); }
    virtual bool ShapeInProgress() const = 0;
    // Space or Enter on the keyboard's crosshair at p: what a click there
    // does (a press and a release). Enter (`finish`) also ends a figure of
    // any number of corners.
    virtual void KeyboardCorner(TPoint p, bool finish);
    // A key pressed over the picture; false leaves it to the scroll area.
    // Escape drops a shape being drawn.
    virtual bool KeyPress(int key, Qt::KeyboardModifiers modifiers);
    // Drops the element being drawn, as a too-small shape is dropped (the
    // Select tool: puts back a region being dragged).
    virtual void DropElementBeingDrawn();

    std::int32_t ElementBeingDrawn() const override;

    // p snapped as the view's settings say (TSnapper, leaving out regions
    // `moving`), with the marker shown where it snapped; p as it is, and no
    // marker, when snapping is off or Alt is held.
    TPoint Snapped(TPoint p, const std::vector<std::int32_t>& moving = {}) const;

protected:
    // What the tools work on, each in one step: the record, with the
    // counters of the element being drawn; the selected region (0 for none);
    // the view.
    TImageMap& Record() const;
    TMapDocumentState& Map() const;
    // The selected region when exactly one is, else 0.
    std::int32_t Selected() const;
    // The selected regions, in the order they were selected.
    const std::vector<std::int32_t>& Selection() const;
    void Select(std::int32_t k) const;
    void SelectRegions(const std::vector<std::int32_t>& ks) const;
    // The snapper the view's settings make, leaving out regions `moving`
    // (ascending); none when snapping is off or Alt is held.
    std::optional<TSnapper> Snapper(std::vector<std::int32_t> moving) const;
    TPictureView& View() const { return context_.View; }

    // Starts an element of `shape` at p, unless the map is full (then says so).
    bool BeginRegion(TRegionShape shape, TPoint p);
    // Moves the free end of the figure being drawn to `end`, repainting
    // where the figure was and where it is now.
    void DrawRubberBand(TPoint end);
    // Back to idle once the element has been dropped or finished.
    virtual void Reset() = 0;

    TToolContext& context_;
    TPoint StartPoint{};
    TPoint AnchorPoint{}; // the fixed end of the rubber band
    TPoint RubberEnd{};   // its free end
};
