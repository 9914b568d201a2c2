/*
 * Asks for the picture, name and default URL of a new map, and supplies the path check that the
 * Map Properties dialog also uses. Showing the dialog empties its fields, so they must be read
 * before it is shown again. A picture, whether browsed for or waiting in pictureOnShow_, goes
 * through ChoosePicture, which also replaces the map name.
 */
#include "editor/NewMapDialog.h"

#include "base/ByteLimit.h"
#include "base/MessageBox.h"
#include "document/MapDocument.h"
#include "document/PathName.h"
#include "editor/OpenPictureDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

TNewMapDialog::TNewMapDialog(QWidget* parent, TOpenPictureDialog* pictureDialog)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pictureDialog_(pictureDialog)
{
    setWindowTitle(tr("New Image Map"));
    picturePathLabel = AddQuestion(tr("Graphic File for Image Map"), NewPathRow(picturePathEdit, browseButton));
    picturePathLabel->setBuddy(browseButton);
    mapNameEdit = NewEdit();
    mapNameLabel = AddQuestion(tr("Image Map Name"), mapNameEdit, LimitBytes(mapNameEdit, decltype(TMapDocument::MapName)::MaxBytes));
    defaultUrlEdit = NewEdit();
    defaultUrlLabel = AddQuestion(tr("Default URL for Image Map"), defaultUrlEdit,
                         LimitBytes(defaultUrlEdit, decltype(TMapDocument::DefaultURL)::MaxBytes));
    AddOkCancel(okButton, cancelButton, [this] { Accept(); });
    SetTabOrder({browseButton, mapNameEdit, defaultUrlEdit, okButton, cancelButton});
    connect(browseButton, &QPushButton::clicked, this, [this] { BrowsePicture(); });
}

void TNewMapDialog::showEvent(QShowEvent* event)
{
    picturePathEdit->clear();
    mapNameEdit->clear();
    defaultUrlEdit->clear();
    // Has to follow the clearing above, which would wipe the path and name again. The exchange
    // empties pictureOnShow_, so a waiting picture serves one showing.
    if (!pictureOnShow_.isEmpty()) ChoosePicture(std::exchange(pictureOnShow_, QString()));
    browseButton->setFocus();
    QDialog::showEvent(event);
}


void TNewMapDialog::BrowsePicture()
{
    pictureDialog_->Filter = PictureFilter();
    if (pictureDialog_->Execute()) ChoosePicture(pictureDialog_->FileName);
}

// The picture's path, and the map name from its file name.
void TNewMapDialog::ChoosePicture(const QString& path)
{
    picturePathEdit->setText(path);
    // Replaces a name already typed: choosing "harbour.png" makes it "harbour".
    mapNameEdit->setText(QString::fromStdString(std::string(FileNameWithoutExtension(path.toStdString()))));
}

// Measures the path in UTF-8 bytes, not characters: 200 letters "é" count as 400. A path of
// exactly MaxBytes still fits.
bool PicturePathFits(QWidget* parent, const QString& path)
{
    if (path.toUtf8().size() <= decltype(TMapDocument::GraphicFile)::MaxBytes) return true;
    ShowMessage(parent, TMessageKind::Error,
                QCoreApplication::translate("TNewMapDialog", "The picture's path is longer than the %1 bytes a map holds; "
                               "choose a picture in a folder with a shorter path")
                    .arg(decltype(TMapDocument::GraphicFile)::MaxBytes));
    return false;
}

void TNewMapDialog::Accept()
{
    // An empty path passes this test with 0 bytes and is turned down by the next one. The default
    // URL may stay empty.
    if (!PicturePathFits(this, picturePathEdit->text())) return;
    if (!picturePathEdit->text().isEmpty() && !mapNameEdit->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, tr("You need to Select a Graphics File and a Map Name"));
}
