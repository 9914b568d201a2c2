/*
 * Builds a fixed-size dialog that asks for a link's URL, target frame, hover text and pop-up text,
 * laid out from top to bottom at set coordinates. OK accepts only when a URL is given; otherwise a
 * message appears and the dialog stays open with its contents kept.
 */
#include "editor/URLForm.h"

#include "app/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TURLForm::TURLForm(QWidget* parent) : TNoEscapeDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Map Element Information"));
    setFixedSize(347, 250);
    // Labels and fields share the left edge at 8, so the two helpers take only a vertical
    // position. The dialog is the parent of each widget and deletes it.
    const auto label = [this](const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->move(8, y);
        l->adjustSize();
        return l;
    };
    const auto edit = [this](int y) {
        auto* e = new QLineEdit(this);
        e->setGeometry(8, y, 329, 21);
        return e;
    };
    Label1 = label(QStringLiteral("Please Enter the URL for This Link"), 8);
    Edit1 = edit(24);
    Label2 = label(QStringLiteral("What is the Target Frame for the Link?"), 56);
    Edit2 = new QComboBox(this);
    // Any frame name may be typed, not just the four listed; NoInsert keeps typed names from being
    // added to the list.
    Edit2->setEditable(true);
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    Edit2->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    // Adding items to an empty box selects the first one, so without this the field would start as
    // _self instead of blank.
    Edit2->setCurrentIndex(-1);
    Edit2->setGeometry(8, 72, 329, 21);
    Label3 = label(QStringLiteral("What Would You Like Displayed When the Mouse is Over the Link?"), 104);
    Edit3 = edit(128);
    Label4 = label(QStringLiteral("What Pop-Up Text would you like?"), 160);
    Edit4 = edit(184);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(176, 216, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setGeometry(256, 216, 75, 25);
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
    // Only the URL is required; the target frame and both texts may stay empty.
    if (!Edit1->text().isEmpty()) {
        accept();
        return;
    }
    ShowMessage(this, TMessageKind::Error, QStringLiteral("You Must Specify a Link"));
}

