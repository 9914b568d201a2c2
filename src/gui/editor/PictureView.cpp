#include "editor/PictureView.h"

#include "picture/RegionPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QPainter>

TPictureView::TPictureView(const TMapDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus); // the select tool's keys
    setMouseTracking(true); // moves between polygon clicks arrive with no button held
    FitToZoom();
}

void TPictureView::SetPicture(QImage picture)
{
    // The decoders give Format_RGB32 already; painting relies on it.
    if (!picture.isNull() && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    picture_ = std::move(picture);
    FitToZoom();
    update();
}

void TPictureView::SetZoom(int zoom)
{
    zoom_ = zoom;
    FitToZoom();
    update();
}

void TPictureView::SetOverlay(const TViewOverlay* overlay)
{
    overlay_ = overlay;
    update();
}

void TPictureView::RedrawMap()
{
    if (QWidget::mouseGrabber() == this) releaseMouse();
    update();
}

void TPictureView::FitToZoom() { setFixedSize(picture_.size() * zoom_); }

void TPictureView::UpdatePictureRect(const QRect& pictureRect) { update(ViewRect(pictureRect, zoom_)); }

void TPictureView::Paint(QImage& frame, const QRect& exposed) const
{
    if (picture_.isNull()) return;
    PaintPicture(frame, exposed.topLeft(), picture_, zoom_);
    PaintRegions(frame, exposed.topLeft(), document_, zoom_, ShapeColor, overlay_ ? overlay_->ElementBeingDrawn() : 0);
    if (overlay_) {
        QPainter painter(&frame);
        painter.translate(-exposed.topLeft());
        overlay_->PaintOverlay(painter, zoom_);
    }
}

void TPictureView::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect() & rect();
    if (exposed.isEmpty()) return;
    if (frame_.width() < exposed.width() || frame_.height() < exposed.height())
        frame_ = QImage(exposed.size().expandedTo(frame_.size()), QImage::Format_RGB32);
    // A view into the kept frame, so that no paint allocates.
    QImage frame(frame_.bits(), exposed.width(), exposed.height(), frame_.bytesPerLine(), QImage::Format_RGB32);
    Paint(frame, exposed);
    QPainter(this).drawImage(exposed.topLeft(), frame);
}

TPoint TPictureView::PicturePoint(const QMouseEvent* event)
{
    modifiers_ = event->modifiers();
    const QPoint at = event->position().toPoint();
    return TPoint{at.x() / zoom_, at.y() / zoom_};
}

void TPictureView::mousePressEvent(QMouseEvent* event) { emit MouseDown(event->button(), PicturePoint(event)); }

void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) { emit DoubleClicked(event->button(), PicturePoint(event)); }

void TPictureView::mouseMoveEvent(QMouseEvent* event) { emit MouseMove(PicturePoint(event)); }

void TPictureView::mouseReleaseEvent(QMouseEvent* event) { emit MouseUp(event->button(), PicturePoint(event)); }

void TPictureView::keyPressEvent(QKeyEvent* event)
{
    if (OnKey && OnKey(event->key(), event->modifiers())) return;
    QWidget::keyPressEvent(event);
}

void TPictureView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    wheelSteps_ += event->angleDelta().y();
    const int steps = wheelSteps_ / QWheelEvent::DefaultDeltasPerStep;
    wheelSteps_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) emit ZoomRequested(steps, event->position().toPoint());
    event->accept();
}
