#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <type_traits>

// Answers the next modal window of kind Window once it is up: `answer` gets it
// and must close it. Returns a flag that records whether one was seen at all.
// It gives up after ten seconds, so that it never answers a later test's window.
template <class Window = QWidget>
std::shared_ptr<bool> AnswerNextModal(std::type_identity_t<std::function<void(Window*)>> answer)
{
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, seen, answer, ticks] {
        auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!modal && ++*ticks < 2000) return;
        if (!modal) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        *seen = true;
        answer(modal);
    });
    timer->start();
    return seen;
}

// Presses a standard button of the next message box, and keeps its text.
inline std::shared_ptr<bool> PressInNextBox(QMessageBox::StandardButton button, QString* text = nullptr,
                                            QString* caption = nullptr)
{
    return AnswerNextModal<QMessageBox>([=](QMessageBox* box) {
        if (text) *text = box->text();
        if (caption) *caption = box->windowTitle();
        box->button(button)->click();
    });
}

// Lets the event loop run until `window` is the active window, at most five
// seconds: a window shown is activated a little later, the more so under load.
inline void WaitUntilActive(QWidget* window)
{
    for (QDeadlineTimer wait(5000); !window->isActiveWindow() && !wait.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Types `path` into a file dialog's name field as a user does, with the focus
// in the field (so that the dialog's list, still filling in the background,
// cannot replace the text), and accepts it.
inline void AcceptFileDialogWith(QFileDialog* dialog, const QString& path)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    WaitUntilActive(dialog);
    name->setFocus();
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides accept()
}
