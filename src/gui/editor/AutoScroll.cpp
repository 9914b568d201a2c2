/*
 * Scrolls an area from a timer while a mouse button is held. The event filter on the area's widget
 * records the pointer and the buttons, starting the timer on a press or drag and stopping it on
 * release or hide. A tick turns the pointer's overshoot into scroll bar steps and sends the widget
 * a matching mouse move.
 */
#include "editor/AutoScroll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// How far `at` is past the span 0 to `length` - 1, with its sign; 0 within.
int Beyond(int at, int length)
{
    // With a length of 100, -3 gives -3, 99 gives 0, 100 gives 1, and 200 is cut from 101 to 40.
    if (at < 0) return std::max(at, -TAutoScroll::MaxStep);
    if (at >= length) return std::min(at - length + 1, TAutoScroll::MaxStep);
    return 0;
}

} // namespace

TAutoScroll::TAutoScroll(QScrollArea& area) : QObject(&area), area_(area)
{
    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, this, &TAutoScroll::Step);
    area_.widget()->installEventFilter(this);
}

bool TAutoScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_.widget()) return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Kept relative to the viewport because the widget's own coordinates shift under a resting
        // pointer as it scrolls.
        pointer_ = area_.widget()->mapTo(area_.viewport(), mouse->position().toPoint());
        buttons_ = mouse->buttons();
        if (buttons_ != Qt::NoButton && !timer_.isActive()) timer_.start();
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Hide) {
        buttons_ = Qt::NoButton;
        timer_.stop();
    }
    return false;
}

void TAutoScroll::Step()
{
    if (buttons_ == Qt::NoButton) {
        timer_.stop();
        return;
    }
    const QSize shown = area_.viewport()->size();
    const int dx = Beyond(pointer_.x(), shown.width()), dy = Beyond(pointer_.y(), shown.height());
    QScrollBar* horizontal = area_.horizontalScrollBar();
    QScrollBar* vertical = area_.verticalScrollBar();
    const QPoint before(horizontal->value(), vertical->value());
    horizontal->setValue(horizontal->value() + dx);
    vertical->setValue(vertical->value() + dy);
    // Both bars are at their ends or the pointer is inside: no move needs sending.
    if (QPoint(horizontal->value(), vertical->value()) == before) return;
    QWidget* widget = area_.widget();
    const QPointF at = widget->mapFrom(area_.viewport(), pointer_);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons_, Qt::NoModifier);
    QApplication::sendEvent(widget, &move); // it passes this filter too, at the same place in the viewport
}
