/*
 * Collects a picture path, a map name and an optional default URL, and closes as accepted once the
 * first two are present and the path fits the map. The fields are reset in showEvent, so one
 * instance can be shown again and again. The caller reads the answers before the next showing,
 * which clears them.
 */
#include "editor/NewWiz.h"

#include "base/ByteLimit.h"
#include "base/MessageBox.h"
#include "document/MapDocument.h"
#include "document/PathName.h"
#include "editor/OpenPictureDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

TNewWizard::TNewWizard(QWidget* parent, TOpenPictureDialog* openPDialog)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), OpenPDialog(openPDialog)
{
    setWindowTitle(QStringLiteral("New Image Map"));
    // NewPathRow sets Edit1 and SpeedButton1, so setBuddy and connect have to come after it.
    Label1 = AddQuestion(QStringLiteral("Graphic File for Image Map"), NewPathRow(Edit1, SpeedButton1));
    Label1->setBuddy(Edit1);
    Edit2 = NewEdit();
    Label2 = AddQuestion(QStringLiteral("Image Map Name"), Edit2, LimitBytes(Edit2, decltype(TMapDocument::MapName)::MaxBytes));
    Edit3 = NewEdit();
    Label3 = AddQuestion(QStringLiteral("Default URL for Image Map"), Edit3,
                         LimitBytes(Edit3, decltype(TMapDocument::DefaultURL)::MaxBytes));
    AddOkCancel(Button1, Button2, [this] { OButton1Click(); });
    SetTabOrder({Edit1, Edit2, Edit3, Button1, Button2});
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TNewWizard::showEvent(QShowEvent* event)
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // A queued picture is taken out as it is used, and only after the fields were cleared, so it
    // survives this showing and does not return at the next.
    if (!pictureOnShow_.isEmpty()) ChoosePicture(std::exchange(pictureOnShow_, QString()));
    Edit1->setFocus();
    QDialog::showEvent(event);
}


void TNewWizard::SpeedButton1Click()
{
    OpenPDialog->Filter = PictureFilter;
    // Cancelling the picture dialog leaves both the path and the name untouched.
    if (OpenPDialog->Execute()) ChoosePicture(OpenPDialog->FileName);
}

// The picture's path, and the map name from its file name.
void TNewWizard::ChoosePicture(const QString& path)
{
    Edit1->setText(path);
    // The proposed name is set by code and stays editable: choosing "logo.png" fills in "logo".
    Edit2->setText(QString::fromStdString(std::string(FileNameWithoutExtension(path.toStdString()))));
}

bool PicturePathFits(QWidget* parent, const QString& path)
{
    // The path is measured as UTF-8, where a character may take up to four bytes, so a path can
    // fail with fewer characters than MaxBytes.
    if (path.toUtf8().size() <= decltype(TMapDocument::GraphicFile)::MaxBytes) return true;
    ShowMessage(parent, TMessageKind::Error,
                QStringLiteral("The picture's path is longer than the %1 bytes a map holds; "
                               "choose a picture in a folder with a shorter path")
                    .arg(decltype(TMapDocument::GraphicFile)::MaxBytes));
    return false;
}

void TNewWizard::OButton1Click()
{
    // PicturePathFits has already told the user why, so this returns without a second message.
    if (!PicturePathFits(this, Edit1->text())) return;
    if (!Edit1->text().isEmpty() && !Edit2->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, QStringLiteral("You need to Select a Graphics File and a Map Name"));
}
