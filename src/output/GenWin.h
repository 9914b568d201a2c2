#pragma once

#include <QDialog>

// The Generated Image Map window.
class TGenForm : public QDialog {
    Q_OBJECT

public:
    explicit TGenForm(QWidget* parent = nullptr);
};
