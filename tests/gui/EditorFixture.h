#pragma once

// What the editor's widget tests share: the main window over a plain
// picture, mouse events on the view, and answers to the element dialog.

#include "app/Forms.h"
#include "editor/ElementDialog.h"
#include "editor/PictureView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

// Answers every Map Element Information dialog that opens: the texts it
// finds are kept, then `fill` may change them, then OK or Cancel.
class ElementDialogAnswerer {
public:
    ElementDialogAnswerer(bool ok = true, std::function<void(TElementDialog*)> fill = {})
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this, ok, fill] {
            auto* form = qobject_cast<TElementDialog*>(QApplication::activeModalWidget());
            if (!form || form == handled_) return;
            handled_ = form;
            ++opened;
            seenUrl = form->urlEdit->text();
            seenAlt = form->altTextEdit->text();
            seenMouseOver = form->mouseOverEdit->text();
            if (fill) fill(form);
            else form->urlEdit->setText(QStringLiteral("u%1").arg(opened));
            (ok ? form->okButton : form->cancelButton)->click();
            QTimer::singleShot(0, &timer_, [this] { handled_ = nullptr; });
        });
        timer_.start();
    }

    int opened = 0;
    QString seenUrl, seenAlt, seenMouseOver;

private:
    QTimer timer_;
    QPointer<TElementDialog> handled_;
};

struct Event {
    char kind; // p press, m move, r release, d the second press of a double click
    Qt::MouseButton button;
    int x, y;
};

inline void Send(TPictureView* view, const Event& e)
{
    const QPoint at(e.x, e.y);
    switch (e.kind) {
    case 'p': QTest::mousePress(view, e.button, {}, at); break;
    case 'r': QTest::mouseRelease(view, e.button, {}, at); break;
    case 'd': QTest::mouseDClick(view, e.button, {}, at); break;
    default: {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    }
}

struct Forms {
    TApplicationForms forms{0};
    TMainForm& form = *forms.MainForm;

    Forms()
    {
        QImage picture(100, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        form.Editor().ShowPicture(picture);
        form.Editor().MainImage->setEnabled(true);
        form.show();
    }
};

// What the view shows, at zoom 1 pixel for pixel the picture's.
inline QImage Shown(TMainForm& form)
{
    return form.Editor().MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using Points = std::vector<std::pair<int, int>>;

// Adds an element of `shape` with `points` to the record, as drawing would.
inline void AddElement(TMapDocumentState& map, TRegionShape shape, const Points& points)
{
    map.BeginElement(shape);
    for (auto [x, y] : points) map.AddPoint(x, y);
}

// A mouse event on the view in view pixels: a press or release of the left
// button, or a move with it held.
inline void SendMouse(TPictureView* view, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    const bool move = type == QEvent::MouseMove;
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), move ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    QApplication::sendEvent(view, &event);
}

