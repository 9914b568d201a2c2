#pragma once

#include "editor/FormDialog.h"

#include <QCoreApplication>

class QLabel;
class QLineEdit;
class QPushButton;
class TOpenPictureDialog;

// The pictures the editor reads; the names are only a hint, since a file is
// read by its content ("All Files" shows the rest). In the language the
// editor speaks when asked.
inline QString PictureFilter()
{
    return QCoreApplication::translate("TNewMapDialog",
                                       "Web Graphics Files|*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.webp;*.avif;*.svg|GIF Graphics|*.gif|"
                                       "JPEG Graphics|*.jpg;*.jpeg;*.jfif|PNG Graphics|*.png|WebP Graphics|*.webp|AVIF Graphics|*.avif|"
                                       "SVG Drawings|*.svg|All Files|*.*");
}

// True when `path` fits the map's picture path; otherwise says so over
// `parent` and returns false.
bool PicturePathFits(QWidget* parent, const QString& path);

// The New Image Map dialog: the picture (chosen with the browse button), the
// map name and the default URL.
class TNewMapDialog : public TFormDialog {
    Q_OBJECT

public:
    TNewMapDialog(QWidget* parent, TOpenPictureDialog* pictureDialog);

    QLabel* picturePathLabel;
    QLineEdit* picturePathEdit; // the picture's full path
    QPushButton* browseButton;
    QLabel* mapNameLabel;
    QLineEdit* mapNameEdit;
    QLabel* defaultUrlLabel;
    QLineEdit* defaultUrlEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void BrowsePicture();
    // The next showing starts with this picture chosen, as if browsed to.
    void ChoosePictureOnShow(const QString& path) { pictureOnShow_ = path; }
    void Accept();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChoosePicture(const QString& path);

    TOpenPictureDialog* pictureDialog_;
    QString pictureOnShow_;
};
