#pragma once

#include <QDialog>
#include <QKeyEvent>

// A modal dialog that Escape does not close: only its Cancel button and its
// close box cancel it.
class TNoEscapeDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
    }
};
