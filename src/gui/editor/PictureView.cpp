#include "editor/PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

TPictureView::TPictureView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves between polygon clicks arrive with no button held
    FitToZoom();
}

void TPictureView::SetPicture(const QImage& picture)
{
    bitmap_ = picture;
    FitToZoom();
    update();
}

void TPictureView::RestorePicture(const QImage& clean)
{
    if (clean.isNull() || bitmap_.size() != clean.size() || bitmap_.format() != clean.format() ||
        bitmap_.bytesPerLine() != clean.bytesPerLine()) {
        SetPicture(clean);
        return;
    }
    std::memcpy(bitmap_.bits(), clean.constBits(), static_cast<std::size_t>(clean.sizeInBytes()));
    update();
}

void TPictureView::SetZoom(int zoom)
{
    zoom_ = zoom;
    FitToZoom();
    update();
}

void TPictureView::FitToZoom() { setFixedSize(bitmap_.size() * zoom_); }

void TPictureView::UpdatePictureRect(const QRect& pictureRect)
{
    const QRect normal = pictureRect.normalized();
    update(QRect(normal.topLeft() * zoom_, normal.size() * zoom_));
}

void TPictureView::paintEvent(QPaintEvent* event)
{
    const QRect dirty = event->rect();
    const QRect source = QRect(QPoint(dirty.left() / zoom_, dirty.top() / zoom_),
                               QPoint(dirty.right() / zoom_, dirty.bottom() / zoom_)) &
                         bitmap_.rect();
    if (source.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), bitmap_, source);
}

void TPictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), at.x(), at.y());
}

// The second press of a double click is a press like any other.
void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TPictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(at.x(), at.y());
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), at.x(), at.y());
}
