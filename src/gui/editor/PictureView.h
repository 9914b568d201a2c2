#pragma once

#include "document/MapDocument.h"
#include "geometry/Geometry.h"
#include "picture/SvgPicture.h"
#include "picture/Zoom.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the active tool adds to the view: its figure being drawn.
class TMapEditorDocument;

class TViewOverlay {
public:
    virtual ~TViewOverlay() = default;
    // Paints in view pixels at `zoom`.
    virtual void PaintOverlay(QPainter& painter, TZoom zoom) const = 0;
    // The element whose drawing is under way (1-based), which the overlay
    // shows in place of the finished regions; 0 for none.
    virtual std::int32_t ElementBeingDrawn() const = 0;
    // The regions being dragged (ascending), which may lie beyond the boxes
    // the map's index knows them by until the drag ends.
    virtual const std::vector<std::int32_t>& ElementsMoving() const
    {
        static const std::vector<std::int32_t> none;
        return none;
    }
};

// The picture control: owns the picture (the only full copy the program
// holds) and the one zoom (1/8 to 7, see TZoom), and does all painting. It
// measures the picture at the zoom, and paints only the exposed part: the
// picture (above 1x nearest neighbour, straight from its pixels; below 1x
// from the one reduced copy it keeps, averaged), transparent parts over a
// checkerboard, then the regions of the document whose boxes meet it, then
// the active tool's overlay. The reduced copy is made in the background; until
// it is ready the picture shows sampled. Mouse positions are delivered in
// picture pixels (floor(view / zoom)); while a button is held the control
// keeps receiving them (Qt's implicit grab), also outside its area.
class TPictureView : public QWidget {
    Q_OBJECT

public:
    explicit TPictureView(const TMapEditorDocument& document, QWidget* parent = nullptr);

    // `drawing`: the picture's SVG, when it is one. Above 1x the part of it
    // in sight (and a margin) is then drawn again sharp at the zoom, in the
    // background, and shown once ready; until then, and beyond that part,
    // the picture shows as any other.
    void SetPicture(QImage picture, std::shared_ptr<const TSvgPicture> drawing = nullptr);
    const QImage& Picture() const { return picture_; }
    void SetZoom(TZoom zoom);
    TZoom ZoomFactor() const { return zoom_; }
    // True while the averaged copy for a zoom below 1x is being made.
    bool Reducing() const { return reducing_; }
    void SetOverlay(const TViewOverlay* overlay);
    // Schedules a repaint of the regions and the overlay, and releases a
    // mouse grab, as after every change of the map: within `margin` of
    // `area` (picture pixels) where the change shows only there, else of
    // the whole view.
    void RedrawMap(const std::optional<TBounds>& area = std::nullopt, int margin = 0);
    // Repaints the view area of a rectangle of picture pixels.
    void UpdatePictureRect(const QRect& pictureRect);
    // Repaints the view pixels within `margin` of the picture box `box`.
    void UpdatePictureBox(const TBounds& box, int margin);
    // Repaints the view pixels within `margin` of the sides of `box` only,
    // where a box's outline is drawn.
    void UpdatePictureOutline(const TBounds& box, int margin);
    // The view area within `margin` of the picture box `box`.
    QRect ViewArea(const TBounds& box, int margin) const;
    // Paints the view's `exposed` area (view pixels) into `frame`, sized to
    // it: what paintEvent shows, open to the benchmarks.
    void Paint(QImage& frame, const QRect& exposed) const;

    // The grid: a line every `spacing` picture pixels (1 to MaxGridSpacing),
    // through the middle of the pixels it marks, drawn only at zooms where
    // its lines lie at least MinGridGap view pixels apart.
    static constexpr int MinGridGap = 4;
    // Half the keyboard crosshair's width, in view pixels.
    static constexpr int CrosshairArm = 8;
    static constexpr int MaxGridSpacing = 1000;
    void SetGrid(bool shown, int spacing);
    bool GridShown() const { return gridShown_; }
    int GridSpacing() const { return gridSpacing_; }
    // Whether drawing and dragging snap (see TSnapper).
    bool Snapping = false;
    // Marks the point snapped to with a small diamond; nothing clears it.
    void ShowSnapMarker(std::optional<TPoint> at);
    std::optional<TPoint> SnapMarker() const { return snapMarker_; }
    // The keyboard's crosshair at picture point `at` (none: hidden), kept in
    // sight: the view asks for the area around it to be shown (ShowArea).
    void ShowKeyboardCursor(std::optional<TPoint> at);
    std::optional<TPoint> KeyboardCursor() const { return keyboardCursor_; }
    // The crosshair moved to picture point `at`: MouseMove as from the
    // pointer, with no modifiers held. A move of the pointer itself hides the crosshair.
    void PointerFromKeyboard(TPoint at);
    // The last picture point the pointer was at, if it has been over the view.
    std::optional<TPoint> LastPointer() const { return lastPointer_; }

    const TMapEditorDocument& Document() const { return document_; }
    // The selected regions as assistive technology is told of them (see
    // AnnounceSelection); the painting does not use them.
    void SetAccessibleSelection(std::vector<std::int32_t> selection) { accessibleSelection_ = std::move(selection); }
    const std::vector<std::int32_t>& AccessibleSelection() const { return accessibleSelection_; }

    QColor ShapeColor = QColor(255, 0, 0);
    // A paint of the regions that takes `ms` or more makes the view keep
    // them, as painted, while none of them changes (PaintStillRegions).
    static constexpr int KeepRegionsAfterMs = 16;
    void KeepRegionsAfter(int ms) { keepRegionsAfterMs_ = ms; }
    // The keyboard modifiers of the last mouse event.
    Qt::KeyboardModifiers Modifiers() const { return modifiers_; }
    // Keys pressed while the view has the focus (Tab and Backtab too); false passes a key on.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKey;

signals:
    void MouseDown(Qt::MouseButton button, TPoint at);
    void MouseMove(TPoint at);
    void MouseUp(Qt::MouseButton button, TPoint at);
    // The second press of a double click.
    void DoubleClicked(Qt::MouseButton button, TPoint at);
    // Ctrl and the wheel: zoom by `steps` around view pixel `at`.
    void ZoomRequested(int steps, QPoint at);
    // The view area (view pixels) that should be scrolled into sight.
    void ShowArea(QRect area);
    // Tab or Shift+Tab brought the focus here, and no crosshair came back with it.
    void FocusedByKeyboard();
    // The view took the focus (true) or lost it.
    void FocusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The regions, with none moving or being drawn. Where painting them took
    // longer than a frame twice in a row, the next paint keeps them as painted over the
    // view in sight, and paints after it lay those pixels over the picture
    // until the map, the zoom, the picture or the colour changes: the
    // outlines' rows are not worked out again for a scroll, the pointer's
    // marks or a band. A map that paints fast is painted afresh each time,
    // which costs less than laying a kept copy over it.
    void PaintStillRegions(QImage& frame, const QRect& exposed) const;
    void LayOver(QImage& frame, const QRect& exposed) const;
    void PaintGrid(QImage& frame, const QRect& exposed) const;
    // The view area the marker at `at` covers.
    QRect MarkerArea(TPoint at) const;
    // The view area the keyboard's crosshair at `at` covers.
    QRect CrosshairArea(TPoint at) const;
    void PaintMarks(QImage& frame, const QRect& exposed) const;
    void FitToZoom();
    // Paints `exposed` (view pixels) onto the widget through the kept frame.
    void PaintArea(const QRect& exposed);
    // Below 1x, before the averaged copy is made: every Divisor-th pixel.
    void PaintSampled(QImage& frame, const QRect& exposed) const;
    // Starts making the averaged copy the zoom needs, or drops it above 1x.
    void Reduce();
    // Starts drawing the drawing sharp around what is in sight, unless the
    // sharp part holds `exposed` already or is being drawn for it.
    void Sharpen(const QRect& exposed);
    // The event's point in picture pixels; keeps its modifiers for Modifiers().
    TPoint PicturePoint(const QMouseEvent* event);

    const TMapEditorDocument& document_;
    const TViewOverlay* overlay_ = nullptr;
    Qt::KeyboardModifiers modifiers_;
    QImage picture_;
    QImage reduced_; // the picture averaged at zoom_'s divisor; null above 1x, or while it is made
    bool reducing_ = false;
    std::uint64_t reductionsStarted_ = 0; // a copy made for an earlier zoom or picture is dropped
    std::shared_ptr<const TSvgPicture> drawing_;
    QImage sharp_;    // view area sharpShown_ of the drawing at the zoom; null when there is none
    QRect sharpShown_;
    QRect sharpWanted_; // the view area being drawn, or sharpShown_
    std::uint64_t sharpsStarted_ = 0; // one drawn for an earlier zoom or picture is dropped
    QImage frame_; // the exposed area being painted, kept for the next paint
    struct TLayerKey {
        std::uint64_t Changes; // regionsChanged_
        TZoom Zoom;
        qint64 Picture;
        QRgb Colour;
        bool operator==(const TLayerKey&) const = default;
    };
    struct TRegionsLayer {
        TLayerKey Key;
        QRect Area; // view pixels
        QImage Pixels; // the regions' pixels, transparent elsewhere
    };
    std::uint64_t regionsChanged_ = 0; // counts the map's changes
    struct TCostly {
        TLayerKey Key;
        int Paints; // the paints in a row that took long
    };
    mutable std::optional<TCostly> costly_;
    mutable std::optional<TRegionsLayer> layer_;
    int keepRegionsAfterMs_ = KeepRegionsAfterMs;
    TZoom zoom_;
    int wheelSteps_ = 0; // eighths of a degree not yet turned into a zoom step
    bool gridShown_ = false;
    int gridSpacing_ = 10;
    std::optional<TPoint> snapMarker_;
    std::optional<TPoint> keyboardCursor_;
    std::optional<TPoint> hiddenCursor_; // the crosshair while the focus is elsewhere
    std::optional<TPoint> lastPointer_;
    std::vector<std::int32_t> accessibleSelection_;
};
