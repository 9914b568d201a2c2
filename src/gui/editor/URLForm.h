#pragma once

#include "editor/FormDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Map Element Information dialog: link, target frame, mouse-over text and
// pop-up (ALT) text of one element. Created once; its fields keep their texts
// from one showing to the next. It always opens in the URL field, with no
// text selected, so typing never wipes a text carried over.
class TURLForm : public TFormDialog {
    Q_OBJECT

public:
    explicit TURLForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1; // URL
    QLabel* Label2;
    QComboBox* Edit2; // target frame
    QLabel* Label3;
    QLineEdit* Edit3; // mouse-over text
    QLabel* Label4;
    QLineEdit* Edit4; // pop-up (ALT) text
    QPushButton* Button1;
    QPushButton* Button2;

    void OButton1Click();
    void OButton2Click() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;
};
