#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QScrollArea;

// Scrolls `area` while a mouse button is held over its widget and the
// pointer is past the edge of what shows, as drawing programs do: the
// further past, the faster (up to MaxStep view pixels a tick). After each
// step the widget is sent the move again at its new position under the
// pointer, so that a figure being dragged follows.
class TAutoScroll : public QObject {
public:
    static constexpr int TickMs = 25;
    static constexpr int MaxStep = 40;

    explicit TAutoScroll(QScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();

    QScrollArea& area_;
    QTimer timer_;
    QPoint pointer_; // in the viewport's coordinates
    Qt::MouseButtons buttons_;
};
