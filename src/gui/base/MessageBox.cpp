/*
 * Shows the program's message boxes through one helper, Run, which decides what Escape and Enter
 * do. ShowMessage takes its icon and caption from the message kind, while ShowError uses the
 * application's title and makes sure the sentence is ended.
 */
#include "base/MessageBox.h"

#include "base/Exception.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

struct KindLook {
    QMessageBox::Icon icon;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translators, and
    // MessageCaption looks up the translation on each call.
    const char* caption;
};

KindLook LookOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Warning: return {QMessageBox::Warning, QT_TRANSLATE_NOOP("TMessageBox", "Warning")};
    case TMessageKind::Error: return {QMessageBox::Critical, QT_TRANSLATE_NOOP("TMessageBox", "Error")};
    case TMessageKind::Information: return {QMessageBox::Information, QT_TRANSLATE_NOOP("TMessageBox", "Information")};
    case TMessageKind::Confirm: break;
    }
    // Confirm leaves the switch to arrive here, so the function returns a look for any value.
    return {QMessageBox::Question, QT_TRANSLATE_NOOP("TMessageBox", "Confirm")};
}

QMessageBox::StandardButton Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons, const TButtonTexts& texts = {})
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // Each button named in `texts` must also be in `buttons`, since the box returns null for one
    // it does not have.
    for (const auto& [button, label] : texts) box.button(button)->setText(label);
    // Escape gets the first of these that the box has: Cancel for Yes, No and Cancel, but No for
    // Yes and No.
    for (const QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (buttons & escape) {
            box.setEscapeButton(escape);
            break;
        }
    // A button that loses work (reload, discard) is never the one Enter presses.
    if ((buttons & (QMessageBox::Reset | QMessageBox::Discard)) && (buttons & QMessageBox::Cancel))
        box.setDefaultButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QString MessageCaption(TMessageKind kind)
{
    return QCoreApplication::translate("TMessageBox", "%1 - Talvex Linkweave")
        .arg(QCoreApplication::translate("TMessageBox", LookOf(kind).caption));
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                                        QMessageBox::StandardButtons buttons, const TButtonTexts& texts)
{
    return Run(parent, LookOf(kind).icon, MessageCaption(kind), text, buttons, texts);
}

namespace {

// The message ended as ErrorText ends it, with the full stop of the user's
// language ("。" in Japanese), and none after a sentence that language has ended.
QString EndedError(const QString& message)
{
    const std::string text = message.toStdString();
    // The ideographic full stop and the full-width exclamation and question marks, which already
    // end a sentence.
    const bool ended = message.endsWith(QChar(0x3002)) || message.endsWith(QChar(0xFF01)) || message.endsWith(QChar(0xFF1F));
    // ErrorText serves only as a test here: if it would change the text, the end is missing and
    // the translated pattern adds it. "Cannot read the file" passes through "%1." and so gets the
    // stop of the user's language.
    if (ended || ErrorText(text) == text) return message;
    return QCoreApplication::translate("TMessageBox", "%1.").arg(message);
}

} // namespace

void ShowError(QWidget* parent, const QString& message)
{
    Run(parent, QMessageBox::Critical, ApplicationTitle, EndedError(message), QMessageBox::Ok);
}
