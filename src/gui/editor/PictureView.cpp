/*
 * Paints the picture at its zoom with the regions, grid, tool overlay and markers over it, and
 * turns mouse, wheel and focus events into signals. A paint composes the exposed area in a kept
 * frame and copies that to the widget. The averaged copy for small zooms and the sharp rendering
 * of a drawing are made on worker threads; each start takes a number, and a result whose number is
 * no longer the latest is dropped. A new picture or zoom discards both. Regions that are slow to
 * paint are kept as a layer, under a key of what their pixels depend on.
 */
#include "editor/PictureView.h"
#include "editor/MapEditorDocument.h"

#include "picture/RegionPainter.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <climits>
#include <utility>

TPictureView::TPictureView(const TMapEditorDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    // Qt then clears nothing before a paint, so PaintArea has to fill the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the view, whose keys pick, nudge and draw; Ctrl+Tab leaves it.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Picture"));
    setAccessibleDescription(tr("The picture with the map's regions"));
    setMouseTracking(true); // moves between polygon clicks arrive with no button held
    // The new count makes the keys of the layer and of the slow paints stale; dropping the layer
    // also frees its pixels at once. The repaint itself is asked for through RedrawMap.
    connect(&document_, &TMapEditorDocument::Changed, this, [this] {
        ++regionsChanged_;
        layer_.reset();
    });
    FitToZoom();
}

void TPictureView::SetPicture(QImage picture, std::shared_ptr<const TSvgPicture> drawing)
{
    drawing_ = std::move(drawing);
    // The decoders give Format_RGB32 or Format_ARGB32 already; painting relies on it.
    if (!picture.isNull() && picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture_ = std::move(picture);
    FitToZoom();
    // Comes after picture_ is set, since the worker gets a copy of it as it is now.
    Reduce();
    update();
}

void TPictureView::SetZoom(TZoom zoom)
{
    zoom_ = zoom;
    FitToZoom();
    Reduce();
    update();
}

void TPictureView::Reduce()
{
    sharp_ = QImage();
    sharpShown_ = sharpWanted_ = QRect();
    // Counting up here, with no new rendering begun, makes a sharp part still in the works arrive
    // as outdated.
    ++sharpsStarted_;
    reduced_ = QImage();
    const std::uint64_t started = ++reductionsStarted_;
    reducing_ = zoom_.Divisor > 1 && !picture_.isNull();
    if (!reducing_) return;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, started] {
        // Comes before the check, so that the watcher of a dropped result is freed too.
        watcher->deleteLater();
        if (started != reductionsStarted_) return; // another zoom or picture came meanwhile
        reduced_ = watcher->result();
        reducing_ = false;
        update();
    });
    // Captures by value: the worker holds its own reference to the shared pixels, so SetPicture
    // may replace picture_ meanwhile.
    watcher->setFuture(QtConcurrent::run([picture = picture_, divisor = zoom_.Divisor] {
        return ReducedPicture(picture, divisor);
    }));
}

void TPictureView::Sharpen(const QRect& exposed)
{
    // What is in sight and as much again around it, from whole tiles, so
    // that a scroll of a few pixels draws nothing again.
    constexpr int Tile = 256;
    // sharpWanted_ also covers a part still being rendered, so paints that arrive while the worker
    // runs do not start it again.
    if (!drawing_ || zoom_.Times == 1 || sharpWanted_.contains(exposed)) return;
    const QRect sight = visibleRegion().boundingRect();
    if (sight.isEmpty()) return;
    // Half the sight's size is added on each side. A sight of 800 by 600 at (1000, 500) asks for a
    // corner at (600, 200), which the tiles move to (512, 0); the far edges are only cut to the
    // widget.
    const QRect wanted = sight.adjusted(-sight.width() / 2, -sight.height() / 2, sight.width() / 2, sight.height() / 2);
    const QPoint from((std::max(0, wanted.left()) / Tile) * Tile, (std::max(0, wanted.top()) / Tile) * Tile);
    const QRect area = QRect(from, wanted.bottomRight()) & rect();
    // An area that stays outside even this, as when a hidden part is painted, would otherwise
    // start a rendering at each paint.
    if (!area.contains(exposed)) return;
    const std::uint64_t started = ++sharpsStarted_;
    sharpWanted_ = area;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, started] {
        watcher->deleteLater();
        if (started != sharpsStarted_) return;
        sharp_ = watcher->result();
        // The numbers match, so sharpWanted_ is still the area this result was rendered for. Until
        // now the former sharp part stayed on show with its own area.
        sharpShown_ = sharpWanted_;
        update(sharpShown_);
    });
    watcher->setFuture(QtConcurrent::run([drawing = drawing_, area, times = zoom_.Times] {
        return drawing->Render(area, times).convertToFormat(QImage::Format_ARGB32);
    }));
}

void TPictureView::SetOverlay(const TViewOverlay* overlay)
{
    overlay_ = overlay;
    update();
}

void TPictureView::RedrawMap(const std::optional<TBounds>& area, int margin)
{
    // Qt's grab would otherwise go on sending the mouse here after the change that ended the drag.
    if (QWidget::mouseGrabber() == this) releaseMouse();
    if (area) UpdatePictureBox(*area, margin);
    else update();
}

void TPictureView::FitToZoom() { setFixedSize(zoom_.ViewLength(picture_.width()), zoom_.ViewLength(picture_.height())); }

void TPictureView::UpdatePictureRect(const QRect& pictureRect) { update(ViewRect(pictureRect, zoom_)); }

QRect TPictureView::ViewArea(const TBounds& box, int margin) const
{
    // Box sides may exceed an int, so they are clamped before they become a QRect.
    const auto side = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN / 2, INT_MAX / 2)); };
    const QRect pictureRect(QPoint(side(box.Left), side(box.Top)), QPoint(side(box.Right), side(box.Bottom)));
    return ViewRect(pictureRect, zoom_).adjusted(-margin, -margin, margin, margin);
}

void TPictureView::UpdatePictureBox(const TBounds& box, int margin) { update(ViewArea(box, margin)); }

void TPictureView::UpdatePictureOutline(const TBounds& box, int margin)
{
    const QRect area = ViewArea(box, margin);
    // The band reaches `margin` pixels to either side of the outline. With a margin of 3 and a
    // left side at view x 100, it runs from 97 to 103, 7 pixels wide.
    const int band = 2 * margin + 1;
    update(QRect(area.left(), area.top(), area.width(), band));
    update(QRect(area.left(), area.bottom() - band + 1, area.width(), band));
    update(QRect(area.left(), area.top(), band, area.height()));
    update(QRect(area.right() - band + 1, area.top(), band, area.height()));
}

void TPictureView::Paint(QImage& frame, const QRect& exposed) const
{
    if (picture_.isNull()) return;
    // At 1x and above the picture's own pixels are enlarged. Below, the reduced copy already has
    // the view's scale and is painted at 1; while it is missing, sampling fills in.
    if (zoom_.Divisor == 1) PaintPicture(frame, exposed.topLeft(), picture_, zoom_.Times);
    else if (!reduced_.isNull()) PaintPicture(frame, exposed.topLeft(), reduced_, 1);
    else PaintSampled(frame, exposed);
    // A drawing's part in sight, drawn sharp at the zoom, over the picture's pixels.
    if (!sharp_.isNull()) PaintPicture(frame, exposed.topLeft() - sharpShown_.topLeft(), sharp_, 1);
    // The grid goes over the picture but under the regions, so that it hides no outline.
    if (gridShown_) PaintGrid(frame, exposed);
    static const std::vector<std::int32_t> none;
    const std::int32_t drawn = overlay_ ? overlay_->ElementBeingDrawn() : 0;
    const std::vector<std::int32_t>& moving = overlay_ ? overlay_->ElementsMoving() : none;
    // The kept layer holds all regions at their indexed places, so it cannot serve while one is
    // being drawn or moved.
    if (drawn == 0 && moving.empty()) PaintStillRegions(frame, exposed);
    else PaintRegions(frame, exposed.topLeft(), document_.Record(), document_.Index(), zoom_, ShapeColor, drawn, moving);
    if (overlay_) {
        QPainter painter(&frame);
        painter.translate(-exposed.topLeft());
        overlay_->PaintOverlay(painter, zoom_);
    }
    if (snapMarker_ || keyboardCursor_) PaintMarks(frame, exposed);
}

void TPictureView::PaintStillRegions(QImage& frame, const QRect& exposed) const
{
    // Everything the regions' pixels depend on; a difference in any part makes the layer and the
    // slow count useless.
    const TLayerKey key{regionsChanged_, zoom_, picture_.cacheKey(), ShapeColor.rgba()};
    const bool keepable = ShapeColor.alpha() == 255; // opaque pixels lie over the picture as they were painted
    if (keepable && layer_ && layer_->Key == key && layer_->Area.contains(exposed)) {
        LayOver(frame, exposed);
        return;
    }
    // The third slow paint under one key makes the layer. It also comes here when a scroll leaves
    // the layer's area, and makes a new one around the present sight.
    if (keepable && costly_ && costly_->Key == key && costly_->Paints >= 2) {
        // The exposed area is included because it may reach beyond the sight, and LayOver reads
        // all of it.
        const QRect area = exposed | visibleRegion().boundingRect();
        QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        PaintRegions(pixels, area.topLeft(), document_.Record(), document_.Index(), zoom_, ShapeColor);
        layer_ = TRegionsLayer{key, area, std::move(pixels)};
        LayOver(frame, exposed);
        return;
    }
    // Fetched before the clock starts, so that building the index does not count as slow painting.
    const TRegionIndex& index = document_.Index(); // made once after a change, not each paint
    QElapsedTimer clock;
    clock.start();
    PaintRegions(frame, exposed.topLeft(), document_.Record(), index, zoom_, ShapeColor);
    // Twice, since the first paint after a change also warms what it reads.
    if (clock.elapsed() < keepRegionsAfterMs_) costly_.reset();
    else if (costly_ && costly_->Key == key) ++costly_->Paints;
    else costly_ = TCostly{key, 1};
}

void TPictureView::LayOver(QImage& frame, const QRect& exposed) const
{
    // Where the exposed area begins inside the layer. The caller makes sure the layer contains all
    // of it, as the rows are read without a check.
    const QPoint from = exposed.topLeft() - layer_->Area.topLeft();
    for (int y = 0; y < exposed.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(layer_->Pixels.constScanLine(from.y() + y)) + from.x();
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
        // The layer was filled with transparent, which is 0, so any other value is a region's
        // pixel. An opaque colour lets it replace the picture's pixel outright.
        for (int x = 0; x < exposed.width(); ++x) out[x] = in[x] != 0 ? in[x] : out[x]; // a blend the compiler vectorises
    }
}

void TPictureView::PaintMarks(QImage& frame, const QRect& exposed) const
{
    QPainter painter(&frame);
    painter.translate(-exposed.topLeft());
    if (keyboardCursor_) {
        // Black over white, so that it shows on any picture.
        const QPoint c = ViewPoint(*keyboardCursor_, zoom_);
        // The wide white lines come first, and the thin black ones leave a white rim of one pixel.
        for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(c.x() - CrosshairArm, c.y(), c.x() + CrosshairArm, c.y());
            painter.drawLine(c.x(), c.y() - CrosshairArm, c.x(), c.y() + CrosshairArm);
        }
    }
    if (snapMarker_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(0, 120, 255));
        const QPoint c = ViewPoint(*snapMarker_, zoom_);
        painter.drawPolygon(QPolygon({c + QPoint(0, -5), c + QPoint(5, 0), c + QPoint(0, 5), c + QPoint(-5, 0)}));
    }
}

void TPictureView::PaintGrid(QImage& frame, const QRect& exposed) const
{
    // The distance between lines in view pixels: a spacing of 10 gives 5 at 1/2 and is drawn, but
    // 1 at 1/8 and is left out.
    const std::int64_t gap = std::int64_t{gridSpacing_} * zoom_.Times / zoom_.Divisor;
    if (gap < MinGridGap) return;
    QPainter painter(&frame);
    painter.translate(-exposed.topLeft());
    painter.setPen(QPen(QColor(128, 128, 128, 120), 0));
    // The grid lines whose picture pixels the exposed area shows.
    const auto lines = [&](int from, int to, auto draw) {
        const std::int64_t start = zoom_.ToPicture(from);
        // Rounds down to a multiple of the spacing, also below zero where % gives a negative rest:
        // for a spacing of 10, 37 becomes 30 and -3 becomes -10. The first line may thus lie
        // before the exposed area.
        const std::int64_t first = start - ((start % gridSpacing_) + gridSpacing_) % gridSpacing_;
        for (std::int64_t p = first; p <= zoom_.ToPicture(to); p += gridSpacing_) {
            const QPoint at = ViewPoint({static_cast<std::int32_t>(p), static_cast<std::int32_t>(p)}, zoom_);
            draw(at);
        }
    };
    lines(exposed.left(), exposed.right(), [&](QPoint at) { painter.drawLine(at.x(), exposed.top(), at.x(), exposed.bottom()); });
    lines(exposed.top(), exposed.bottom(), [&](QPoint at) { painter.drawLine(exposed.left(), at.y(), exposed.right(), at.y()); });
}

void TPictureView::SetGrid(bool shown, int spacing)
{
    gridShown_ = shown;
    // PaintGrid takes remainders by the spacing and steps by it, so it must never be 0.
    gridSpacing_ = std::clamp(spacing, 1, MaxGridSpacing);
    update();
}

QRect TPictureView::MarkerArea(TPoint at) const
{
    const QPoint c = ViewPoint(at, zoom_);
    // The diamond reaches 5 pixels from its centre, and two more allow for the pen and its
    // smoothed edge: 2 * 7 + 1 = 15.
    return QRect(c - QPoint(7, 7), QSize(15, 15));
}

QRect TPictureView::CrosshairArea(TPoint at) const
{
    const QPoint c = ViewPoint(at, zoom_);
    // Two pixels beyond the arm cover the ends and the width of the white lines; a smaller area
    // would leave traces when the crosshair moves.
    const int reach = CrosshairArm + 2;
    return QRect(c - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

void TPictureView::ShowKeyboardCursor(std::optional<TPoint> at)
{
    // The pointer's moves call this each time with no point, so an unchanged state must cost
    // nothing.
    if (at == keyboardCursor_) return;
    // The old place is scheduled while its point is still known.
    if (keyboardCursor_) update(CrosshairArea(*keyboardCursor_));
    keyboardCursor_ = at;
    if (!keyboardCursor_) return;
    update(CrosshairArea(*keyboardCursor_));
    emit ShowArea(CrosshairArea(*keyboardCursor_));
}

void TPictureView::ShowSnapMarker(std::optional<TPoint> at)
{
    if (at == snapMarker_) return;
    if (snapMarker_) update(MarkerArea(*snapMarker_));
    snapMarker_ = at;
    if (snapMarker_) update(MarkerArea(*snapMarker_));
}

void TPictureView::PaintSampled(QImage& frame, const QRect& exposed) const
{
    // The exposed area may reach outside the widget, where there is no picture to sample.
    const QRect area = exposed & rect();
    if (area.isEmpty()) return;
    QImage part(area.size(), picture_.format());
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture_.constScanLine(
            static_cast<int>(std::min<std::int64_t>(zoom_.ToPicture(area.top() + y), picture_.height() - 1))));
        auto* out = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            out[x] = in[std::min<std::int64_t>(zoom_.ToPicture(area.left() + x), picture_.width() - 1)];
    }
    // `part` begins at the cut area, so the offset is zero unless the cut moved the top left
    // corner.
    PaintPicture(frame, exposed.topLeft() - area.topLeft(), part, 1);
}

void TPictureView::paintEvent(QPaintEvent* event)
{
    // A few thin areas far apart (a band's sides) are painted each alone;
    // otherwise the box around them, where a region was and is say, costs
    // less than painting its pieces one by one.
    constexpr int MostSeparateAreas = 16;
    const QRegion exposed = event->region() & rect();
    const QRect around = exposed.boundingRect();
    qint64 separate = 0;
    // The rectangles of a QRegion do not overlap, so the sum is the true area. The sides of a 400
    // pixel square, 7 wide, make 11,004 pixels against 160,000: under a quarter, so each is
    // painted alone.
    for (const QRect& area : exposed) separate += qint64{area.width()} * area.height();
    if (exposed.rectCount() <= MostSeparateAreas && separate * 4 <= qint64{around.width()} * around.height())
        for (const QRect& area : exposed) PaintArea(area);
    else
        PaintArea(around);
}

void TPictureView::PaintArea(const QRect& exposed)
{
    if (exposed.isEmpty()) return;
    // Each side only grows, so that alternating tall and wide areas settle on one frame. `frame`
    // below uses this frame's line length, since it can be narrower.
    if (frame_.width() < exposed.width() || frame_.height() < exposed.height())
        frame_ = QImage(exposed.size().expandedTo(frame_.size()), QImage::Format_RGB32);
    // A view into the kept frame, so that no paint allocates.
    QImage frame(frame_.bits(), exposed.width(), exposed.height(), frame_.bytesPerLine(), QImage::Format_RGB32);
    Paint(frame, exposed);
    QPainter(this).drawImage(exposed.topLeft(), frame);
    // Comes after the drawing, so the paint never waits; the finished part asks for a repaint of
    // its own.
    Sharpen(exposed);
}

TPoint TPictureView::PicturePoint(const QMouseEvent* event)
{
    // Set before the signal goes out, because this runs as its argument: a receiver that calls
    // Modifiers() gets those of the same event.
    modifiers_ = event->modifiers();
    const QPoint at = event->position().toPoint();
    lastPointer_ = TPoint{static_cast<std::int32_t>(zoom_.ToPicture(at.x())), static_cast<std::int32_t>(zoom_.ToPicture(at.y()))};
    return *lastPointer_;
}

void TPictureView::mousePressEvent(QMouseEvent* event) { emit MouseDown(event->button(), PicturePoint(event)); }

// Qt sends this in place of the second press, so a double click gives one MouseDown but two
// MouseUps.
void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) { emit DoubleClicked(event->button(), PicturePoint(event)); }

void TPictureView::mouseMoveEvent(QMouseEvent* event)
{
    ShowKeyboardCursor(std::nullopt);
    emit MouseMove(PicturePoint(event));
}

// lastPointer_ stays as it is, since it tells where the real pointer was.
void TPictureView::PointerFromKeyboard(TPoint at)
{
    modifiers_ = Qt::NoModifier;
    emit MouseMove(at);
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event) { emit MouseUp(event->button(), PicturePoint(event)); }

void TPictureView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab leave the view, whose Tab steps through the regions.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // Calls the base class directly: the override here would offer the Tab to OnKey first, and
        // the focus might not leave.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (OnKey && OnKey(event->key(), event->modifiers())) return;
    QWidget::keyPressEvent(event);
}

// The crosshair shows only while the view has the focus, so that it shows
// where the keys act; it comes back where it was, as after a dialog.
void TPictureView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A click leaves the crosshair hidden, since the pointer is then in use. The exchange empties
    // hiddenCursor_, so it is brought back once.
    if (hiddenCursor_ && event->reason() != Qt::MouseFocusReason) ShowKeyboardCursor(std::exchange(hiddenCursor_, std::nullopt));
    else if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) emit FocusedByKeyboard();
    emit FocusChanged(true);
}

void TPictureView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A popup such as a context menu takes the focus only for a while, and the crosshair stays to
    // show where it acts.
    if (keyboardCursor_ && event->reason() != Qt::PopupFocusReason) {
        // Saved first, because the next call clears keyboardCursor_.
        hiddenCursor_ = keyboardCursor_;
        ShowKeyboardCursor(std::nullopt);
    }
    emit FocusChanged(false);
}

bool TPictureView::focusNextPrevChild(bool next)
{
    // Qt turns a plain Tab into this call before keyPressEvent sees it, so OnKey must be asked
    // here. True tells Qt the key is used up; on false the focus moves on as usual.
    if (OnKey && OnKey(next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier)) return true;
    return QWidget::focusNextPrevChild(next);
}

void TPictureView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    // Fine wheels and touchpads send less than a step of 120 at a time, so the rest is carried
    // over. Three turns of 50 give 0, 0 and then 1 step, with 30 left; backwards the same holds
    // with negative numbers.
    wheelSteps_ += event->angleDelta().y();
    const int steps = wheelSteps_ / QWheelEvent::DefaultDeltasPerStep;
    wheelSteps_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) emit ZoomRequested(steps, event->position().toPoint());
    event->accept();
}
