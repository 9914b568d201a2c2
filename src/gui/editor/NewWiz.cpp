#include "editor/NewWiz.h"

#include "base/MessageBox.h"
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
    Label1 = AddLabel(QStringLiteral("Graphic File for Image Map"), 8, 8);
    Edit1 = AddEdit(8, 24, 313);
    Edit1->setReadOnly(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setGeometry(320, 24, 21, 21);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/folder.svg")));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label2 = AddLabel(QStringLiteral("Image Map Name"), 8, 56);
    Edit2 = AddEdit(8, 72, 329);
    Label3 = AddLabel(QStringLiteral("Default URL for Image Map"), 8, 104);
    Edit3 = AddEdit(8, 120, 329);
    Button1 = AddButton(QStringLiteral("OK"), 184, 152);
    Button1->setDefault(true);
    Button2 = AddButton(QStringLiteral("Cancel"), 264, 152);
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
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
    QDialog::showEvent(event);
}


void TNewWizard::SpeedButton1Click()
{
    OpenPDialog->Filter = PictureFilter;
    if (!OpenPDialog->Execute()) return;
    Edit1->setText(OpenPDialog->FileName);
    Edit2->setText(QString::fromStdString(std::string(FileNameWithoutExtension(OpenPDialog->FileName.toStdString()))));
}

void TNewWizard::OButton1Click()
{
    if (!Edit1->text().isEmpty() && !Edit2->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, QStringLiteral("You need to Select a Graphics File and a Map Name"));
}
