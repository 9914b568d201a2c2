#include "editor/URLForm.h"

#include "base/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TURLForm::TURLForm(QWidget* parent) : TNoEscapeDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Map Element Information"));
    setFixedSize(347, 250);
    Label1 = AddLabel(QStringLiteral("Please Enter the URL for This Link"), 8, 8);
    Edit1 = AddEdit(8, 24, 329);
    Label2 = AddLabel(QStringLiteral("What is the Target Frame for the Link?"), 8, 56);
    Edit2 = new QComboBox(this);
    Edit2->setEditable(true);
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    Edit2->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    Edit2->setCurrentIndex(-1);
    Edit2->setGeometry(8, 72, 329, 21);
    Label3 = AddLabel(QStringLiteral("What Would You Like Displayed When the Mouse is Over the Link?"), 8, 104);
    Edit3 = AddEdit(8, 128, 329);
    Label4 = AddLabel(QStringLiteral("What Pop-Up Text would you like?"), 8, 160);
    Edit4 = AddEdit(8, 184, 329);
    Button1 = AddButton(QStringLiteral("OK"), 176, 216);
    Button1->setDefault(true);
    Button2 = AddButton(QStringLiteral("Cancel"), 256, 216);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] { OButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OButton2Click(); });
}

void TURLForm::OButton1Click()
{
    if (!Edit1->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, QStringLiteral("You Must Specify a Link"));
}

