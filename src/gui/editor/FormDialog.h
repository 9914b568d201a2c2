#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A modal form: questions above their fields, one under the other, and the
// buttons in a row at the bottom right, laid out by Qt so that every text
// fits whatever the font and the scale factor. Escape, the close box and
// the Cancel button cancel it, as on every desktop.
class TFormDialog : public QDialog {
public:
    TFormDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), layout_(new QVBoxLayout(this))
    {
        layout_->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    // A question and its field; `field` may be a layout's row of widgets.
    QLabel* AddQuestion(const QString& text, QWidget* field)
    {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        layout_->addWidget(label);
        layout_->addWidget(field);
        layout_->addSpacing(4);
        return label;
    }

    QLineEdit* NewEdit()
    {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(329);
        return edit;
    }

    // The row of buttons, right-aligned, in the order given.
    void AddButtons(std::initializer_list<QPushButton*> buttons)
    {
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton* button : buttons) row->addWidget(button);
        layout_->addLayout(row);
    }

    QVBoxLayout* layout_;
};
