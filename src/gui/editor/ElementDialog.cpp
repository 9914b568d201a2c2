#include "editor/ElementDialog.h"

#include "base/ByteLimit.h"
#include "base/MessageBox.h"
#include "document/MapDocument.h"
#include "editor/CoordinateTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TElementDialog::TElementDialog(QWidget* parent) : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Map Element Information"));
    auto* urlRow = new QWidget(this);
    auto* urlLine = new QHBoxLayout(urlRow);
    urlLine->setContentsMargins(0, 0, 0, 0);
    urlEdit = NewEdit();
    noLinkCheck = new QCheckBox(QStringLiteral("&No link"), urlRow);
    noLinkCheck->setToolTip(QStringLiteral("An area that links nowhere and covers what lies below it"));
    urlLine->addWidget(urlEdit);
    urlLine->addWidget(noLinkCheck);
    connect(noLinkCheck, &QCheckBox::toggled, urlEdit, &QWidget::setDisabled);
    urlLabel = AddQuestion(QStringLiteral("Please Enter the URL for This Link"), urlRow, LimitBytes(urlEdit, decltype(TMapElement::URL)::MaxBytes));
    targetFrameCombo = new QComboBox(this);
    targetFrameCombo->setEditable(true);
    targetFrameCombo->setInsertPolicy(QComboBox::NoInsert);
    targetFrameCombo->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    targetFrameCombo->setCurrentIndex(-1);
    targetFrameLabel = AddQuestion(QStringLiteral("What is the Target Frame for the Link?"), targetFrameCombo,
                         LimitBytes(targetFrameCombo->lineEdit(), decltype(TMapElement::TargetFrame)::MaxBytes));
    mouseOverEdit = NewEdit();
    mouseOverLabel = AddQuestion(QStringLiteral("What Would You Like Displayed When the Mouse is Over the Link?"), mouseOverEdit,
                         LimitBytes(mouseOverEdit, decltype(TMapElement::MouseOverText)::MaxBytes));
    altTextEdit = NewEdit();
    altTextLabel = AddQuestion(QStringLiteral("What Pop-Up Text would you like?"), altTextEdit, LimitBytes(altTextEdit, decltype(TMapElement::AltText)::MaxBytes));
    coordinateTable = new TCoordinateTable(this);
    coordinatesLabel = AddQuestion(QStringLiteral("Coordinates in picture pixels"), coordinateTable);
    ShowCoordinates(nullptr);
    AddOkCancel(okButton, cancelButton, [this] { Accept(); });
    SetTabOrder({urlEdit, noLinkCheck, targetFrameCombo, mouseOverEdit, altTextEdit, coordinateTable, okButton, cancelButton});
}

QString TElementDialog::StoredUrl() const { return noLinkCheck->isChecked() ? QString() : urlEdit->text(); }

void TElementDialog::showEvent(QShowEvent* event)
{
    DeselectTexts();
    if (noLinkCheck->isChecked()) targetFrameCombo->setFocus();
    else urlEdit->setFocus();
    QDialog::showEvent(event);
}

bool TElementDialog::event(QEvent* event)
{
    // A window manager's activation may hand the focus over as if by Tab, and
    // a line edit selects its text then.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) DeselectTexts();
    return handled;
}

void TElementDialog::DeselectTexts()
{
    for (QLineEdit* edit : {urlEdit, targetFrameCombo->lineEdit(), mouseOverEdit, altTextEdit}) edit->deselect();
}

void TElementDialog::ShowCoordinates(const TRegion* region)
{
    editing_.reset();
    reshaped_.reset();
    if (region) {
        editing_ = *region;
        coordinateTable->ShowElement(TShape(*region));
    }
    coordinateTable->setVisible(region != nullptr);
    coordinatesLabel->setVisible(region != nullptr);
}

void TElementDialog::Accept()
{
    if (!noLinkCheck->isChecked() && urlEdit->text().isEmpty()) {
        ShowMessage(this, TMessageKind::Error, QStringLiteral("You Must Specify a Link"));
        return;
    }
    if (editing_) {
        QString error;
        reshaped_ = coordinateTable->Apply(*editing_, error);
        if (!reshaped_) {
            ShowMessage(this, TMessageKind::Error, error);
            return;
        }
    }
    accept();
}

