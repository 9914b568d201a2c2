#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A modal dialog that Escape does not close: only its Cancel button and its
// close box cancel it. It places its controls at fixed positions.
class TNoEscapeDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    QLabel* AddLabel(const QString& text, int x, int y)
    {
        auto* label = new QLabel(text, this);
        label->move(x, y);
        label->adjustSize();
        return label;
    }

    QLineEdit* AddEdit(int x, int y, int width)
    {
        auto* edit = new QLineEdit(this);
        edit->setGeometry(x, y, width, 21);
        return edit;
    }

    QPushButton* AddButton(const QString& text, int x, int y)
    {
        auto* button = new QPushButton(text, this);
        button->setGeometry(x, y, 75, 25);
        return button;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
    }
};
