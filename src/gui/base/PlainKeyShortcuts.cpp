#include "base/PlainKeyShortcuts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A widget the user types words into; a spin box's own line edit is not one.
bool TakesText(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !qobject_cast<const QAbstractSpinBox*>(line->parentWidget());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool IsPlainLetter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !(key.modifiers() & chords) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
}

} // namespace

TPlainKeyShortcuts::TPlainKeyShortcuts(QWidget& window) : QObject(&window), window_(window)
{
    qApp->installEventFilter(this);
}

bool TPlainKeyShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_ || TakesText(widget)) return false;
    // Left unaccepted, the key goes to the shortcut; without one it comes back as a key press.
    return IsPlainLetter(*static_cast<QKeyEvent*>(event));
}
