#pragma once

#include <QDialog>

// The Map Element Information dialog.
class TURLForm : public QDialog {
    Q_OBJECT

public:
    explicit TURLForm(QWidget* parent = nullptr);
};
