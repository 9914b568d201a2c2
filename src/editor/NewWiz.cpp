/*
 * Builds a fixed-size dialog that asks for a graphic file, a map name and a default URL, and
 * accepts only when the first two are filled in. The browse button fills the file field and
 * proposes a map name; OK checks the fields. Showing the dialog clears all three, so each use
 * starts blank.
 */
#include "editor/NewWiz.h"

#include "app/MessageBox.h"
#include "document/PathName.h"
#include "editor/OpenPictureDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TNewWizard::TNewWizard(QWidget* parent, TOpenPictureDialog* openPDialog)
    : TNoEscapeDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), OpenPDialog(openPDialog)
{
    setWindowTitle(QStringLiteral("New Image Map"));
    setFixedSize(346, 184);
    const auto label = [this](const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    const auto edit = [this](int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setGeometry(x, y, w, 21);
        return e;
    };
    Label1 = label(QStringLiteral("Graphic File for Image Map"), 8, 8);
    Edit1 = edit(8, 24, 313);
    // The user cannot type a path here; it comes from the picture dialog alone.
    Edit1->setReadOnly(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setGeometry(320, 24, 21, 21);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/folder.svg")));
    // Keeps the keyboard focus where it is when the button is clicked, and leaves the button out
    // of the Tab chain set below.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label2 = label(QStringLiteral("Image Map Name"), 8, 56);
    Edit2 = edit(8, 72, 329);
    Label3 = label(QStringLiteral("Default URL for Image Map"), 8, 104);
    Edit3 = edit(8, 120, 329);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(184, 152, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setGeometry(264, 152, 75, 25);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { OButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OButton2Click(); });
}

void TNewWizard::showEvent(QShowEvent* event)
{
    // Text put into the fields before the dialog is shown is lost here, and so is what the last
    // use left.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
    QDialog::showEvent(event);
}


void TNewWizard::SpeedButton1Click()
{
    // The picture dialog is handed in from outside and may have another filter set, so it is given
    // this one before each use.
    OpenPDialog->Filter = PictureFilter;
    // Cancelling the picture dialog leaves both the file and the map name as they were.
    if (!OpenPDialog->Execute()) return;
    Edit1->setText(OpenPDialog->FileName);
    // Replaces any map name typed before the file was chosen; the user can still change it
    // afterwards.
    Edit2->setText(QString::fromStdString(std::string(FileNameWithoutExtension(OpenPDialog->FileName.toStdString()))));
}

void TNewWizard::OButton1Click()
{
    // The default URL may stay empty. When the file or the name is missing, the dialog stays open
    // with what was entered.
    if (!Edit1->text().isEmpty() && !Edit2->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, QStringLiteral("You need to Select a Graphics File and a Map Name"));
}
