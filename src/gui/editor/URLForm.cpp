/*
 * Builds the form once and then serves it from showing to showing. ShowCoordinates sets up the
 * coordinate part for one region or hides it; OK checks the link and then, with coordinates shown,
 * works them into a new element, which the caller reads through Reshaped(). The dialog closes as
 * accepted only when both checks pass.
 */
#include "editor/URLForm.h"

#include "base/ByteLimit.h"
#include "base/MessageBox.h"
#include "document/MapDocument.h"
#include "editor/CoordinateTable.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TURLForm::TURLForm(QWidget* parent) : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Map Element Information"));
    Edit1 = NewEdit();
    Label1 = AddQuestion(QStringLiteral("Please Enter the URL for This Link"), Edit1, LimitBytes(Edit1, decltype(TMapElement::URL)::MaxBytes));
    Edit2 = new QComboBox(this);
    Edit2->setEditable(true);
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    Edit2->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    // The first item added to an empty combo box becomes current; -1 undoes that, so the field
    // starts empty instead of at "_self".
    Edit2->setCurrentIndex(-1);
    Label2 = AddQuestion(QStringLiteral("What is the Target Frame for the Link?"), Edit2,
                         LimitBytes(Edit2->lineEdit(), decltype(TMapElement::TargetFrame)::MaxBytes));
    Edit3 = NewEdit();
    Label3 = AddQuestion(QStringLiteral("What Would You Like Displayed When the Mouse is Over the Link?"), Edit3,
                         LimitBytes(Edit3, decltype(TMapElement::MouseOverText)::MaxBytes));
    Edit4 = NewEdit();
    Label4 = AddQuestion(QStringLiteral("What Pop-Up Text would you like?"), Edit4, LimitBytes(Edit4, decltype(TMapElement::AltText)::MaxBytes));
    Coordinates = new TCoordinateTable(this);
    CoordinatesLabel = AddQuestion(QStringLiteral("Coordinates in picture pixels"), Coordinates);
    ShowCoordinates(nullptr);
    AddOkCancel(Button1, Button2, [this] { OButton1Click(); });
    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Coordinates, Button1, Button2});
}

void TURLForm::showEvent(QShowEvent* event)
{
    DeselectTexts();
    // A plain setFocus() carries no Tab reason, so the line edit takes the cursor without
    // selecting its text.
    Edit1->setFocus();
    QDialog::showEvent(event);
}

bool TURLForm::event(QEvent* event)
{
    // A window manager's activation may hand the focus over as if by Tab, and
    // a line edit selects its text then.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) DeselectTexts();
    return handled;
}

void TURLForm::DeselectTexts()
{
    for (QLineEdit* edit : {Edit1, Edit2->lineEdit(), Edit3, Edit4}) edit->deselect();
}

void TURLForm::ShowCoordinates(const TMapElement* element)
{
    // Both are cleared first, with or without an element, so Reshaped() holds nothing from an
    // earlier showing.
    editing_.reset();
    reshaped_.reset();
    if (element) {
        editing_ = *element;
        Coordinates->ShowElement(*element);
    }
    Coordinates->setVisible(element != nullptr);
    CoordinatesLabel->setVisible(element != nullptr);
}

void TURLForm::OButton1Click()
{
    if (Edit1->text().isEmpty()) {
        ShowMessage(this, TMessageKind::Error, QStringLiteral("You Must Specify a Link"));
        return;
    }
    if (editing_) {
        QString error;
        // Starts from editing_, the element as it was given to ShowCoordinates, on each OK. With
        // no result the error is shown and the dialog stays open for another try.
        reshaped_ = Coordinates->Apply(*editing_, error);
        if (!reshaped_) {
            ShowMessage(this, TMessageKind::Error, error);
            return;
        }
    }
    accept();
}

