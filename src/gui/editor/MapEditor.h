#pragma once

#include "editor/BoxTool.h"
#include "editor/ElementList.h"
#include "editor/MapEditorDocument.h"
#include "editor/PictureView.h"
#include "editor/PolygonTool.h"
#include "editor/SelectTool.h"
#include "editor/TraceTool.h"
#include "html/OutputStyle.h"
#include "picture/LoadGraphic.h"

#include <QObject>

class QAction;

// The editing side of the main window: the document, the picture view, the
// element list and the drawing tools, wired so that the view and the list
// follow the document. The window places the two widgets; the commands use
// the rest.
class TMapEditor : public QObject {
    Q_OBJECT

public:
    // `deleteElement` and `editElement` are the element list's pop-up
    // commands; `deleteAtOnce` deletes the selected region without a question.
    TMapEditor(QAction* deleteElement, QAction* editElement, QAction* deleteAtOnce);

    TMapEditorDocument Document;
    TPictureView* MainImage;
    TElementList* elementList;

    // What the commands work on, each in one step: the record, and the
    // selected region (the list's selected row; 0 for none).
    TImageMap& Record() { return Document.Record(); }
    const TImageMap& Record() const { return Document.Record(); }
    // The selected region when exactly one is selected, else 0.
    std::int32_t Selected() const { return elementList->SelectedElement(); }
    // The selected regions, in the order they were selected.
    const std::vector<std::int32_t>& Selection() const { return elementList->SelectedElements(); }
    void Select(std::int32_t k) { elementList->SelectElement(k); }
    void SelectRegions(const std::vector<std::int32_t>& ks) { elementList->SelectElements(ks); }
    // Every region, in list order.
    void SelectAll();

    // Where a finished element's dialog and the status-bar notes go.
    void SetToolCallbacks(std::function<void()> askElementInfo, std::function<void(const QString&)> note);

    // The drawing tool last chosen; Selecting() and Tracing() say whether
    // the Select or the Trace tool is in use in its place.
    TRegionShape CurrentTool() const { return currentTool_; }
    bool Selecting() const { return mode_ == TMode::Selecting; }
    bool Tracing() const { return mode_ == TMode::Tracing; }
    TRegionTool& Tool()
    {
        if (mode_ == TMode::Selecting) return select_;
        if (mode_ == TMode::Tracing) return trace_;
        return *tools_[currentTool_];
    }
    // Drops an element being drawn, then makes `tool` the active one.
    void SetTool(TRegionShape tool);
    void SetSelectTool();
    void SetTraceTool();
    TSelectTool& SelectTool() { return select_; }
    TTraceTool& TraceTool() { return trace_; }
    void SetZoom(TZoom zoom) { MainImage->SetZoom(zoom); }
    void DropElementBeingDrawn() { Tool().DropElementBeingDrawn(); }
    // The picture of a new or opened map, at the current zoom.
    void ShowPicture(QImage picture, std::shared_ptr<const TSvgPicture> drawing = nullptr)
    {
        plainCanvas_ = false;
        MainImage->SetPicture(std::move(picture), std::move(drawing));
    }
    void ShowPicture(TLoadedPicture picture) { ShowPicture(std::move(picture.Bitmap), std::move(picture.Drawing)); }
    // In place of a picture that cannot be shown: a plain canvas from (0, 0)
    // to the far corner of the regions' extent, at least 16 and at most 4,096
    // pixels a side, so that a map whose coordinates run far out still opens.
    void ShowPlainCanvas();
    // The size of the picture shown; nothing for a plain canvas or none.
    std::optional<TPictureSize> PictureSize() const;
    // What the status bar says of picture point p: its coordinates and the
    // link a browser follows there ("120, 45: https://example.org/",
    // "(default)" marks the default URL).
    QString PointNote(TPoint p) const;

    // A key over the picture: the tool's own first (Escape, the Select
    // tool's nudges and handles), then the keyboard's crosshair: the arrows
    // move it (one picture pixel, ten with Shift), the tool follows it as it
    // follows the pointer, and Space or Enter sets a corner there.
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers);

signals:
    // The pointer moved over the picture to `at`: the point snapped to where
    // the snap marker shows, else the point a tool takes.
    void PointerMoved(TPoint at);

private:
    // The crosshair's keys; false for the others.
    bool CrosshairKey(int key, Qt::KeyboardModifiers modifiers);
    // Where the crosshair starts: where the pointer was, else the middle of what shows.
    TPoint CrosshairStart() const;

    // Repaints where the selection's handles and boxes were and are.
    void RepaintSelection();

    // Where a drawing tool takes a pointer at `at`: snapped, as the view
    // says, to all but the region being drawn. The other tools take it as it is.
    TPoint Placed(TPoint at);

    TToolContext context_;
    TRectangleTool rectangle_;
    TCircleTool circle_;
    TPolygonTool polygon_;
    TSelectTool select_;
    TTraceTool trace_;
    TRegionTool* tools_[3];
    TRegionShape currentTool_ = rsRect;
    enum class TMode { Drawing, Selecting, Tracing } mode_ = TMode::Drawing;
    bool plainCanvas_ = false;
    std::optional<TBounds> selectionShown_; // where the selection's handles were last painted
};
