#pragma once

#include <QWidget>

class QLabel;

// The window shown alone while the program starts.
class TSplashScreen : public QWidget {
public:
    explicit TSplashScreen(QWidget* owner);

    QLabel* titleLabel;
    QLabel* logo;
};
