/*
 * Counts a line edit's text in UTF-8 bytes, both to refuse an edit that is too long and to show
 * the room left.
 */
#include "base/ByteLimit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

QValidator::State TByteLimit::validate(QString& input, int&) const
{
    // Invalid, not Intermediate, makes the line edit reject the change and keep its old text. With
    // a capacity of 3, "né" fits exactly.
    return input.toUtf8().size() <= capacity_ ? Acceptable : Invalid;
}

QLabel* LimitBytes(QLineEdit* edit, int capacity)
{
    edit->setValidator(new TByteLimit(capacity, edit));
    auto* room = new QLabel(edit->parentWidget());
    room->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    room->setEnabled(false); // drawn as a quiet note beside the question
    const auto show = [room, capacity](const QString& text) {
        const auto left = capacity - text.toUtf8().size();
        room->setText(left == 1 ? QCoreApplication::translate("TByteLimit", "1 byte left") : QCoreApplication::translate("TByteLimit", "%n bytes left", "", left));
    };
    QObject::connect(edit, &QLineEdit::textChanged, room, show);
    // Fills the label for the text already there, before the first textChanged.
    show(edit->text());
    return room;
}
