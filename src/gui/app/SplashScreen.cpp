/*
 * Builds a small fixed-size window with a title and a logo, placed by hand in pixels, which closes
 * on a mouse press.
 */
#include "app/SplashScreen.h"

#include <QLabel>

TSplashScreen::TSplashScreen(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowDoesNotAcceptFocus)
{
    // Showing the window leaves the active window as it is, so typing still goes there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Welcome to ..."));
    setFixedSize(314, 200);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    titleLabel = new QLabel(QStringLiteral("Talvex Linkweave 1.3"), this);
    titleLabel->setGeometry(26, 16, 257, 29);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Sized in pixels like the label around it, so the text does not outgrow its box at another
    // font resolution.
    font.setPixelSize(24);
    titleLabel->setFont(font);
    QPalette navy = titleLabel->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    titleLabel->setPalette(navy);

    logo = new QLabel(this);
    logo->setGeometry(106, 64, 97, 89);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/icons/linkweave.svg")).scaled(32, 32));
}

// The labels pass plain clicks on to their parent, so a press on them closes the window too.
void TSplashScreen::mousePressEvent(QMouseEvent*) { close(); }
