#pragma once

#include <QWidget>

class QLabel;

// The window shown over the main window as the program starts; it takes
// neither the focus nor the input of the window under it, and a click
// closes it.
class TSplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit TSplashScreen(QWidget* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;

public:
    QLabel* titleLabel;
    QLabel* logo;
};
