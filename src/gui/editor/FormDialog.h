#pragma once

#include <QBoxLayout>
#include <QCoreApplication>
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
    // A question and its field; `field` may be a layout's row of widgets, and
    // `note` (the room left, say) goes at the right of the question's line.
    QLabel* AddQuestion(const QString& text, QWidget* field, QWidget* note = nullptr)
    {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        // A row's field is named by the question too, as a buddy is for screen readers.
        if (field->metaObject() == &QWidget::staticMetaObject)
            if (auto* edit = field->findChild<QLineEdit*>()) edit->setAccessibleName(label->text().remove(QLatin1Char('&')));
        if (note) {
            auto* line = new QHBoxLayout;
            line->addWidget(label);
            line->addStretch();
            line->addWidget(note);
            layout_->addLayout(line);
        } else {
            layout_->addWidget(label);
        }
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

    // A read-only path field with a browse button (a folder) at its right,
    // as one row to hand to AddQuestion; Tab reaches the button, and Enter or
    // Space presses it while it has the focus.
    QWidget* NewPathRow(QLineEdit*& edit, QPushButton*& browse)
    {
        auto* pathRow = new QWidget(this);
        auto* row = new QHBoxLayout(pathRow);
        row->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(pathRow);
        edit->setMinimumWidth(313);
        // Chosen with the button beside it, never typed: it looks so.
        edit->setReadOnly(true);
        QPalette looks = edit->palette();
        looks.setColor(QPalette::Base, looks.color(QPalette::Window));
        edit->setPalette(looks);
        edit->setPlaceholderText(QCoreApplication::translate("TFormDialog", "Choose the picture with the button on the right"));
        // The button is the row's stop for Tab; the path is still selected with the mouse.
        edit->setFocusPolicy(Qt::ClickFocus);
        // A push button, so that it shows the focus and Enter presses it while it has it.
        browse = new QPushButton(pathRow);
        browse->setIcon(QIcon(QStringLiteral(":/icons/folder.svg")));
        browse->setToolTip(QCoreApplication::translate("TFormDialog", "Choose the Picture"));
        browse->setAccessibleName(QCoreApplication::translate("TFormDialog", "Choose the Picture"));
        browse->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(edit);
        row->addWidget(browse);
        return pathRow;
    }

    // OK (the default button, running `onOk`) and Cancel in a row at the
    // bottom right, after the fields in tab order.
    template <class OnOk>
    void AddOkCancel(QPushButton*& ok, QPushButton*& cancel, OnOk onOk)
    {
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        cancel = new QPushButton(QCoreApplication::translate("TFormDialog", "Cancel"), this);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        layout_->addLayout(row);
        connect(ok, &QPushButton::clicked, this, onOk);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    // Tab order through `widgets` as given.
    void SetTabOrder(std::initializer_list<QWidget*> widgets)
    {
        QWidget* before = nullptr;
        for (QWidget* widget : widgets) {
            if (before) setTabOrder(before, widget);
            before = widget;
        }
    }

    QVBoxLayout* layout_;
};
