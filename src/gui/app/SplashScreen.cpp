/*
 * Builds a white window with the title above the logo, and closes it from two places: its own
 * mouse handler, and an event filter on the whole application that looks for input in the owner's
 * window.
 */
#include "app/SplashScreen.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

// Created without a parent widget, so the owner does not delete it. The QPointer turns null if the
// owner goes first, and eventFilter tests for that.
TSplashScreen::TSplashScreen(QWidget* owner)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), owner_(owner)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Welcome to ..."));
    setMinimumSize(314, 200);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    titleLabel = new QLabel(QStringLiteral("Talvex Linkweave 1.3"));
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(24);
    titleLabel->setFont(font);
    QPalette navy = titleLabel->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    titleLabel->setPalette(navy);

    logo = new QLabel;
    logo->setFixedSize(97, 89);
    logo->setScaledContents(true);
    // Rendered at 32 by 32, then stretched to the label's 97 by 89 by the scaled contents.
    logo->setPixmap(QPixmap(QStringLiteral(":/icons/linkweave.svg")).scaled(32, 32));
    // Laid out, so that the title fits whatever font stands in for Arial.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 16, 26, 40);
    layout->setSpacing(19);
    layout->addWidget(titleLabel);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without a frame it would show no edge on a white desktop.
    setStyleSheet(QStringLiteral("TSplashScreen { border: 1px solid #808080; }"));
    // A QWidget subclass does not paint its style sheet's border without this.
    setAttribute(Qt::WA_StyledBackground);
    // Installed on the application because key and mouse events go to the owner's child widgets,
    // where a filter on the owner alone would miss them.
    qApp->installEventFilter(this);
}

void TSplashScreen::mousePressEvent(QMouseEvent*) { close(); }

bool TSplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    const bool input = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog is a window of its own, so input there does not count.
    if (input && owner_ && widget && widget->window() == owner_) close();
    // The event still reaches its target, so the click that closes the splash also does its normal
    // work.
    return false;
}
