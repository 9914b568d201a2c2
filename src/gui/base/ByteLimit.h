#pragma once

#include <QValidator>

class QLabel;
class QLineEdit;

// Refuses an edit that would make the text longer than `capacity` bytes of
// UTF-8, the measure of the map record's fixed fields: typing stops there and
// a longer paste is refused whole, rather than cut later without a word.
class TByteLimit : public QValidator {
public:
    TByteLimit(int capacity, QObject* parent) : QValidator(parent), capacity_(capacity) {}
    State validate(QString& input, int& position) const override;

private:
    int capacity_;
};

// Limits `edit` to `capacity` bytes and returns a label, kept up to date,
// that says how many are left ("37 bytes left").
QLabel* LimitBytes(QLineEdit* edit, int capacity);
