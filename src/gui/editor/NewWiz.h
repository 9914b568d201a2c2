#pragma once

#include "editor/FormDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TOpenPictureDialog;

inline const QString PictureFilter =
    QStringLiteral("Web Graphics Files|*.gif;*.jpg|GIF Graphics|*.gif|JPEG Graphics|*.jpg|All Files|*.*");

// True when `path` fits the map's picture path; otherwise says so over
// `parent` and returns false.
bool PicturePathFits(QWidget* parent, const QString& path);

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
    // The next showing starts with this picture chosen, as if browsed to.
    void ChoosePictureOnShow(const QString& path) { pictureOnShow_ = path; }
    void OButton1Click();
    void OButton2Click() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChoosePicture(const QString& path);

    TOpenPictureDialog* OpenPDialog;
    QString pictureOnShow_;
};
