/*
 * Joins the document, the picture view, the element list and the tools. Mouse events and keys from
 * the picture go to the tool in use; while drawing, that tool first gets to snap the point. The
 * arrow keys move a crosshair whose position is reported as if the pointer had moved, so the tools
 * need no separate path for it. A change of the document repaints the changed area and refills the
 * list, and a change of the list's selection repaints the handles on the picture.
 */
#include "editor/MapEditor.h"

#include "base/FieldText.h"
#include "editor/PictureAccessible.h"
#include "geometry/RegionIndex.h"

#include <algorithm>
#include <numeric>

TMapEditor::TMapEditor(QAction* deleteElement, QAction* editElement, QAction* deleteAtOnce)
    : MainImage(new TPictureView(Document)),
      elementList(new TElementList(Document.Record(), deleteElement, editElement)),
      context_{Document, *MainImage, {}, {}, *elementList, [editElement] { editElement->trigger(); },
               [deleteAtOnce] { deleteAtOnce->trigger(); }}, rectangle_(context_), circle_(context_), polygon_(context_),
      select_(context_), trace_(context_),
      tools_{&rectangle_, &circle_, &polygon_}
{
    MainImage->setObjectName(QStringLiteral("MainImage"));
    MainImage->setEnabled(false);
    MainImage->SetOverlay(&Tool());
    // Slots run in the order they were connected. This repaint comes first; the refill connected
    // next clears the list's selection, and its SelectionChanged then repaints the handles once
    // more.
    connect(&Document, &TMapEditorDocument::Changed, MainImage, [this] {
        MainImage->RedrawMap(Document.ChangedArea(), TSelectTool::HandleSize);
        RepaintSelection();
    });
    connect(&Document, &TMapEditorDocument::Changed, elementList,
            [this] { elementList->FillElementList(Document.ElementBeingDrawn()); });
    // SelectElements leaves out numbers past the rows shown, and a refill clears the selection, so
    // this signal has to come after the Changed that refills the list.
    connect(&Document, &TMapEditorDocument::SelectionRestored, elementList, &TElementList::SelectElements);
    connect(MainImage, &TPictureView::MouseDown, this,
            [this](Qt::MouseButton button, TPoint at) { Tool().MainImageMouseDown(button, Placed(at)); });
    connect(MainImage, &TPictureView::MouseMove, this, [this](TPoint at) {
        const TPoint placed = Placed(at);
        Tool().MainImageMouseMove(placed);
        // While a snap marker is shown, its point is reported instead, so the receiver learns
        // where a corner would land.
        emit PointerMoved(MainImage->SnapMarker().value_or(placed));
    });
    connect(MainImage, &TPictureView::MouseUp, this, [this](Qt::MouseButton button, TPoint at) {
        const TPoint placed = Placed(at);
        MainImage->ShowSnapMarker(std::nullopt); // a finished figure's dialog may follow
        Tool().MainImageMouseUp(button, placed);
    });
    connect(MainImage, &TPictureView::DoubleClicked, this,
            [this](Qt::MouseButton button, TPoint at) { Tool().MainImageDoubleClick(button, Placed(at)); });
    MainImage->OnKey = [this](int key, Qt::KeyboardModifiers modifiers) { return KeyPress(key, modifiers); };
    // Reached with Tab, the picture shows where the keys will act.
    connect(MainImage, &TPictureView::FocusedByKeyboard, this, [this] {
        // A crosshair already shown stays where it is, and without a picture there is no place for
        // one.
        if (MainImage->KeyboardCursor() || MainImage->Picture().isNull()) return;
        MainImage->ShowKeyboardCursor(CrosshairStart());
        MainImage->PointerFromKeyboard(*MainImage->KeyboardCursor());
    });
    // The selected regions' handles follow the list's selection.
    connect(elementList, &TElementList::SelectionChanged, this, &TMapEditor::RepaintSelection);
    InstallPictureAccessibility();
    // Connected after the list's refill, so the announcement goes out when the list already has
    // its new rows.
    connect(&Document, &TMapEditorDocument::Changed, MainImage, [this] { AnnounceRegionsChanged(MainImage); });
    connect(elementList, &TElementList::SelectionChanged, MainImage,
            [this] { AnnounceSelection(MainImage, elementList->SelectedElements()); });
}

bool TMapEditor::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // The tool is asked first and can claim an arrow, Space or Enter; the crosshair gets only the
    // keys it leaves.
    return Tool().KeyPress(key, modifiers) || CrosshairKey(key, modifiers);
}

TPoint TMapEditor::CrosshairStart() const
{
    if (const auto pointer = MainImage->LastPointer()) return *pointer;
    // With no pointer position to go by, the middle of the part scrolled into view is used, so the
    // crosshair appears where the user is looking. The widget's coordinates are turned into
    // picture pixels by the zoom.
    const QRect shown = MainImage->visibleRegion().boundingRect();
    const TZoom zoom = MainImage->ZoomFactor();
    return {static_cast<std::int32_t>(zoom.ToPicture(shown.center().x())),
            static_cast<std::int32_t>(zoom.ToPicture(shown.center().y()))};
}

bool TMapEditor::CrosshairKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QImage& picture = MainImage->Picture();
    if (picture.isNull()) return false;
    const std::optional<TPoint> shown = MainImage->KeyboardCursor();
    const bool corner = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (corner) {
        // Without a crosshair there is no point to act at, so the key is reported as not handled.
        if (!shown) return false;
        const TPoint placed = Placed(*shown);
        MainImage->ShowSnapMarker(std::nullopt); // a finished figure's dialog may follow
        // The flag is the one difference between the keys here: false for Space, true for Return
        // and Enter.
        Tool().KeyboardCorner(placed, key != Qt::Key_Space);
        return true;
    }
    const std::optional<QPoint> step = ArrowStep(key, modifiers);
    if (!step) return false;
    const TPoint from = shown ? *shown : CrosshairStart();
    // The last pixel is at width - 1: in a picture 100 wide, a step of 10 from 98 stops at 99, not
    // 108.
    const TPoint to{std::clamp(from.X + step->x(), 0, picture.width() - 1),
                    std::clamp(from.Y + step->y(), 0, picture.height() - 1)};
    MainImage->ShowKeyboardCursor(to);
    // The tool and the status bar follow the crosshair as they follow the pointer.
    MainImage->PointerFromKeyboard(to);
    return true;
}

TPoint TMapEditor::Placed(TPoint at)
{
    // Selecting and tracing get the point as it came. While drawing, the unfinished element's
    // number goes along to Snapped; 0 means there is none and becomes an empty list, not an
    // element number.
    if (mode_ != TMode::Drawing) return at;
    const std::int32_t drawn = Document.ElementBeingDrawn();
    return Tool().Snapped(at, drawn == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{drawn});
}

void TMapEditor::SelectAll()
{
    std::vector<std::int32_t> all(static_cast<std::size_t>(Record().ElementCount));
    // Elements are numbered from 1, so three of them give 1, 2, 3, and an empty map selects
    // nothing.
    std::iota(all.begin(), all.end(), 1);
    SelectRegions(all);
}

void TMapEditor::SetToolCallbacks(std::function<void()> askElementInfo, std::function<void(const QString&)> note)
{
    context_.AskElementInfo = std::move(askElementInfo);
    context_.Note = std::move(note);
}

void TMapEditor::SetTool(TRegionShape tool)
{
    DropElementBeingDrawn();
    MainImage->ShowSnapMarker(std::nullopt);
    // Shape and mode are set before Tool() is asked for the overlay, which would otherwise still
    // be the previous tool.
    currentTool_ = tool;
    mode_ = TMode::Drawing;
    MainImage->SetOverlay(&Tool());
    MainImage->setCursor(Qt::ArrowCursor);
}

void TMapEditor::SetSelectTool()
{
    DropElementBeingDrawn();
    MainImage->ShowSnapMarker(std::nullopt);
    // currentTool_ is left alone, so the last drawing shape is still known in this mode.
    mode_ = TMode::Selecting;
    MainImage->SetOverlay(&Tool());
    MainImage->setCursor(Qt::ArrowCursor);
}

void TMapEditor::SetTraceTool()
{
    DropElementBeingDrawn();
    MainImage->ShowSnapMarker(std::nullopt);
    mode_ = TMode::Tracing;
    MainImage->SetOverlay(&Tool());
    MainImage->setCursor(Qt::CrossCursor);
}

// With English number grouping, the point 1200, 40 over a region linked to a.html reads 1,200, 40:
// a.html. Where neither a region nor the default link is hit, the point stands alone.
QString TMapEditor::PointNote(TPoint p) const
{
    const TImageMap& record = Document.Record();
    // The locale's digits and grouping, as the rest of the window shows numbers.
    const QString at = QStringLiteral("%L1, %L2").arg(p.X).arg(p.Y);
    const THit hit = HitTest(record, Document.Index(), p.X, p.Y);
    if (hit.Kind == THit::TKind::Region)
        return at + QStringLiteral(": ") +
               (record.Extra(hit.Region).NoLink ? NoLinkText() : Text(record.Element(hit.Region).URL));
    if (hit.Kind == THit::TKind::Default)
        return at + QStringLiteral(": ") + Text(record.DefaultURL) +
               tr(" (default)");
    return at;
}

void TMapEditor::ShowPlainCanvas()
{
    // The canvas reaches one pixel past the farthest region: a right edge of 299 gives a width of
    // 300. With no regions it is 16 by 16, and an edge at 5000 is cut to 4096. The 64-bit sums
    // keep the added 1 from overflowing.
    constexpr std::int64_t Smallest = 16, Largest = 4096;
    std::int64_t right = 0, bottom = 0;
    const TImageMap& record = Document.Record();
    for (std::int32_t k = 1; k <= record.ElementCount; ++k)
        if (const auto bounds = ElementBounds(record.Shape(k))) {
            right = std::max<std::int64_t>(right, bounds->Right);
            bottom = std::max<std::int64_t>(bottom, bounds->Bottom);
        }
    QImage canvas(static_cast<int>(std::clamp(right + 1, Smallest, Largest)),
                  static_cast<int>(std::clamp(bottom + 1, Smallest, Largest)), QImage::Format_RGB32);
    canvas.fill(QColor(224, 224, 224));
    ShowPicture(std::move(canvas));
    // PictureSize reads this flag and reports no size, since the canvas was measured from the
    // regions and not from a picture.
    plainCanvas_ = true;
}

std::optional<TPictureSize> TMapEditor::PictureSize() const
{
    const QImage& picture = MainImage->Picture();
    if (plainCanvas_ || picture.isNull()) return std::nullopt;
    return TPictureSize{picture.width(), picture.height()};
}

void TMapEditor::RepaintSelection()
{
    const std::optional<TBounds> shown = Document.ShownArea(Selection());
    // The area of the last call is repainted to wipe handles that are gone, the new one to draw
    // those present now. Either may be empty and is then skipped.
    for (const auto& box : {selectionShown_, shown})
        if (box) MainImage->UpdatePictureBox(*box, TSelectTool::HandleSize);
    selectionShown_ = shown;
}
