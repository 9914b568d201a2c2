#pragma once

#include <QObject>

class QWidget;

// Lets shortcuts that are a plain letter (V for Select, T for Trace) reach
// their actions from every widget of `window` that does not take typed text:
// a spin box, a list, the findings. Those widgets claim any printable key
// first and swallow the letter; a line edit, a text editor and an editable
// combo box keep their letters. Installed on the application, as shortcuts
// are decided before the focus widget sees the key.
class TPlainKeyShortcuts : public QObject {
public:
    explicit TPlainKeyShortcuts(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};
