#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The frameless picture shown as the program starts, in the middle of the
// screen. It is a window of its own, not one kept above the main window: it
// takes neither the focus nor the input of the window, and goes at a click
// on it or at the first key or click in `owner`, whichever comes first.
class TSplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit TSplashScreen(QWidget* owner);

    QLabel* titleLabel;
    QLabel* logo;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> owner_;
};
