/*
 * Turns a message kind into an icon and a caption and runs a modal box with them. ShowMessage and
 * ShowError both end in Run, which maps the box's result back to the button pressed.
 */
#include "base/MessageBox.h"

#include "base/Exception.h"

namespace {

struct KindLook {
    QMessageBox::Icon icon;
    const char* caption;
};

KindLook LookOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Warning: return {QMessageBox::Warning, "Warning"};
    case TMessageKind::Error: return {QMessageBox::Critical, "Error"};
    case TMessageKind::Information: return {QMessageBox::Information, "Information"};
    case TMessageKind::Confirm: break;
    }
    // Confirm leaves the switch for this line, which also gives the function a value after the
    // switch.
    return {QMessageBox::Question, "Confirm"};
}

QMessageBox::StandardButton Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // Without Cancel, Qt picks the escape button by role, so a box with Yes and No answers No on
    // Escape.
    if (buttons & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                                        QMessageBox::StandardButtons buttons)
{
    const KindLook look = LookOf(kind);
    return Run(parent, look.icon, QString::fromLatin1(look.caption), text, buttons);
}

void ShowError(QWidget* parent, const QString& message)
{
    Run(parent, QMessageBox::Critical, ApplicationTitle, QString::fromStdString(ErrorText(message.toStdString())),
        QMessageBox::Ok);
}
