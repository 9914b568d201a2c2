#pragma once

#include "editor/FormDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TOpenPictureDialog;

inline const QString PictureFilter =
    QStringLiteral("Web Graphics Files|*.gif;*.jpg|GIF Graphics|*.gif|JPEG Graphics|*.jpg|All Files|*.*");

// The New Image Map dialog: the picture (chosen with the browse button), the
// map name and the default URL.
class TNewWizard : public TFormDialog {
    Q_OBJECT

public:
    TNewWizard(QWidget* parent, TOpenPictureDialog* openPDialog);

    QLabel* Label1;
    QLineEdit* Edit1; // the picture's full path
    QToolButton* SpeedButton1;
    QLabel* Label2;
    QLineEdit* Edit2; // the map name
    QLabel* Label3;
    QLineEdit* Edit3; // the default URL
    QPushButton* Button1;
    QPushButton* Button2;

    void SpeedButton1Click();
    void OButton1Click();
    void OButton2Click() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TOpenPictureDialog* OpenPDialog;
};
