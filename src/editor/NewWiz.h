#pragma once

#include <QDialog>

// The New Image Map dialog.
class TNewWizard : public QDialog {
    Q_OBJECT

public:
    explicit TNewWizard(QWidget* parent = nullptr);
};
