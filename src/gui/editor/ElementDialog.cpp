/*
 * Edits the link, texts, coordinates and attributes of one region, or the link and texts of
 * several at once. ShowNewRegion or ShowRegions fills the fields, Accept checks them on OK and
 * keeps the parsed coordinates and attributes, and Edited then gives a changed copy of each region
 * passed to it. Where regions differ, the field is empty with a "(several)" placeholder; that
 * placeholder is also the sign that an untouched field must leave each region's own value alone.
 */
#include "editor/ElementDialog.h"

#include "base/ByteLimit.h"
#include "base/MessageBox.h"
#include "document/MapDocument.h"
#include "base/FieldText.h"
#include "editor/AttributeTable.h"
#include "editor/CoordinateTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

TElementDialog::TElementDialog(QWidget* parent) : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Map Element Information"));
    auto* urlRow = new QWidget(this);
    auto* urlLine = new QHBoxLayout(urlRow);
    urlLine->setContentsMargins(0, 0, 0, 0);
    urlEdit = NewEdit();
    noLinkCheck = new QCheckBox(tr("&No link"), urlRow);
    noLinkCheck->setToolTip(tr("An area that links nowhere and covers what lies below it"));
    urlLine->addWidget(urlEdit);
    urlLine->addWidget(noLinkCheck);
    // Only a full tick disables the URL; half-ticked, it can still be edited for the regions that
    // link.
    connect(noLinkCheck, &QCheckBox::stateChanged, urlEdit,
            [this](int state) { urlEdit->setDisabled(state == Qt::Checked); });
    // Once clicked, a half-ticked box is ticked or not, as for one region.
    connect(noLinkCheck, &QCheckBox::clicked, noLinkCheck, [this] { noLinkCheck->setTristate(false); });
    urlLabel = AddQuestion(tr("Please Enter the URL for This Link"), urlRow, LimitBytes(urlEdit, decltype(TMapElement::URL)::MaxBytes));
    targetFrameCombo = new QComboBox(this);
    targetFrameCombo->setEditable(true);
    targetFrameCombo->setInsertPolicy(QComboBox::NoInsert);
    targetFrameCombo->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    // Adding items to a combo box selects the first, and a new region has no target frame.
    targetFrameCombo->setCurrentIndex(-1);
    // A frame picked from the list is an edit as much as one typed.
    connect(targetFrameCombo, &QComboBox::activated, targetFrameCombo, [this] { targetFrameCombo->lineEdit()->setModified(true); });
    targetFrameLabel = AddQuestion(tr("What is the Target Frame for the Link?"), targetFrameCombo,
                         LimitBytes(targetFrameCombo->lineEdit(), decltype(TMapElement::TargetFrame)::MaxBytes));
    mouseOverEdit = NewEdit();
    mouseOverLabel = AddQuestion(tr("What Would You Like Displayed When the Mouse is Over the Link?"), mouseOverEdit,
                         LimitBytes(mouseOverEdit, decltype(TMapElement::MouseOverText)::MaxBytes));
    altTextEdit = NewEdit();
    altTextLabel = AddQuestion(tr("What Pop-Up Text would you like?"), altTextEdit, LimitBytes(altTextEdit, decltype(TMapElement::AltText)::MaxBytes));
    coordinateTable = new TCoordinateTable(this);
    coordinatesLabel = AddQuestion(tr("Coordinates in picture pixels"), coordinateTable);
    attributeTable = new TAttributeTable(this);
    attributesLabel = AddQuestion(tr("Other attributes of the area"), attributeTable);
    // No region is shown yet, so both tables and their labels start hidden.
    ShowCoordinates(nullptr);
    // OK goes through Accept, which can refuse and keep the dialog open, rather than straight to
    // accept().
    AddOkCancel(okButton, cancelButton, [this] { Accept(); });
    SetTabOrder({urlEdit, noLinkCheck, targetFrameCombo, mouseOverEdit, altTextEdit, coordinateTable, attributeTable,
                 okButton, cancelButton});
}

namespace {

// The one value `field` takes over `regions`, or nothing where they differ.
template <class Field>
std::optional<decltype(std::declval<Field>()(std::declval<const TRegion&>()))> Shared(const std::vector<TRegion>& regions, Field field)
{
    // The list must not be empty, since its first region is what the others are compared with and
    // what is returned.
    for (const TRegion& region : regions)
        if (field(region) != field(regions.front())) return std::nullopt;
    return field(regions.front());
}

} // namespace

void TElementDialog::ShowText(QLineEdit* edit, const QString& text, bool mixed)
{
    edit->setText(text); // clears the edit's modified flag
    edit->setPlaceholderText(mixed ? tr("(several)") : QString());
}

// Two regions with the texts "Home" and "Back" show an empty field: left alone, each keeps its
// own; once edited, both take what is there, even if it was cleared again.
bool TElementDialog::Applies(const QLineEdit* edit) { return edit->placeholderText().isEmpty() || edit->isModified(); }

void TElementDialog::ShowNewRegion()
{
    ShowText(urlEdit, QString(), false);
    ShowText(targetFrameCombo->lineEdit(), QString(), false);
    ShowText(mouseOverEdit, QString(), false);
    // The pop-up text last shown is offered again for the next region, unless the field stood for
    // several differing texts.
    ShowText(altTextEdit, altTextEdit->placeholderText().isEmpty() ? altTextEdit->text() : QString(), false);
    noLinkCheck->setTristate(false);
    noLinkCheck->setChecked(false);
    ShowCoordinates(nullptr);
    several_ = false;
}

// Needs at least one region. Texts that all regions share are shown, the others as "(several)".
void TElementDialog::ShowRegions(const std::vector<TRegion>& regions)
{
    const auto showShared = [&](QLineEdit* edit, auto field) {
        const auto shared = Shared(regions, [&](const TRegion& r) { return Text(field(r.Element)); });
        ShowText(edit, shared.value_or(QString()), !shared);
    };
    // A region without a link has an empty URL: a URL is shared by the regions that link.
    std::vector<TRegion> linked;
    std::copy_if(regions.begin(), regions.end(), std::back_inserter(linked), [](const TRegion& r) { return !r.Extra.NoLink; });
    // One region linking to "a.html" and one without a link show "a.html" and a half-ticked box.
    // When none links, the URL is empty and not marked as mixed.
    const auto url = linked.empty() ? std::optional<QString>(QString()) : Shared(linked, [](const TRegion& r) { return Text(r.Element.URL); });
    ShowText(urlEdit, url.value_or(QString()), !url);
    showShared(targetFrameCombo->lineEdit(), [](const TMapElement& e) { return e.TargetFrame; });
    showShared(mouseOverEdit, [](const TMapElement& e) { return e.MouseOverText; });
    showShared(altTextEdit, [](const TMapElement& e) { return e.AltText; });
    const auto noLink = Shared(regions, [](const TRegion& r) { return r.Extra.NoLink; });
    noLinkCheck->setTristate(!noLink);
    noLinkCheck->setCheckState(!noLink ? Qt::PartiallyChecked : *noLink ? Qt::Checked : Qt::Unchecked);
    // Coordinates and attributes belong to a single region, so their tables are hidden for
    // several.
    ShowCoordinates(regions.size() > 1 ? nullptr : &regions.front());
    several_ = regions.size() > 1;
}

// Meant to follow Accept, which fills `reshaped_` and `attributes_`; without them the region keeps
// its own points and attributes.
TRegion TElementDialog::Edited(const TRegion& region) const
{
    TRegion edited = reshaped_.value_or(region);
    TMapElement& element = edited.Element;
    // A half-ticked box leaves each region's own setting.
    if (noLinkCheck->checkState() != Qt::PartiallyChecked) edited.Extra.NoLink = noLinkCheck->isChecked();
    // No link wins over whatever the URL field holds. In a mixed selection, a region without a
    // link keeps an empty URL while the linked ones take the URL typed.
    if (edited.Extra.NoLink) StoreText(element.URL, std::string());
    else if (Applies(urlEdit)) StoreText(element.URL, urlEdit->text().toStdString());
    if (Applies(targetFrameCombo->lineEdit())) StoreText(element.TargetFrame, targetFrameCombo->currentText().toStdString());
    if (Applies(mouseOverEdit)) StoreText(element.MouseOverText, mouseOverEdit->text().toStdString());
    if (Applies(altTextEdit)) StoreText(element.AltText, altTextEdit->text().toStdString());
    if (attributes_) edited.Extra.Attributes = *attributes_;
    return edited;
}

void TElementDialog::showEvent(QShowEvent* event)
{
    DeselectTexts();
    // A full tick disables the URL field, which then could not take the focus.
    if (noLinkCheck->isChecked()) targetFrameCombo->setFocus();
    else urlEdit->setFocus();
    QDialog::showEvent(event);
}

bool TElementDialog::event(QEvent* event)
{
    // A window manager's activation may hand the focus over as if by Tab, and
    // a line edit selects its text then.
    const bool handled = QDialog::event(event);
    // After the base class has handled the event, as that is when a text may become selected.
    if (event->type() == QEvent::WindowActivate) DeselectTexts();
    return handled;
}

void TElementDialog::DeselectTexts()
{
    for (QLineEdit* edit : {urlEdit, targetFrameCombo->lineEdit(), mouseOverEdit, altTextEdit}) edit->deselect();
}

void TElementDialog::ShowCoordinates(const TRegion* region)
{
    // Results of an earlier OK are dropped first, or Edited would give the next region the old
    // one's shape and attributes.
    editing_.reset();
    reshaped_.reset();
    attributes_.reset();
    if (region) {
        // Kept as a copy, so Accept does not depend on the caller's region still being there.
        editing_ = *region;
        coordinateTable->ShowElement(TShape(*region));
        attributeTable->ShowAttributes(region->Extra.Attributes);
    }
    for (QWidget* part : std::initializer_list<QWidget*>{coordinateTable, coordinatesLabel, attributeTable, attributesLabel})
        part->setVisible(region != nullptr);
}

void TElementDialog::Accept()
{
    // Several regions keep their links unless the URL is edited, also when they share an empty one.
    const bool urlGiven = several_ ? urlEdit->isModified() : Applies(urlEdit);
    // A link is demanded only where the box is fully unticked; ticked or half-ticked, an empty URL
    // passes.
    if (noLinkCheck->checkState() == Qt::Unchecked && urlEdit->text().isEmpty() && urlGiven) {
        ShowMessage(this, TMessageKind::Error, tr("You Must Specify a Link"));
        return;
    }
    if (editing_) {
        QString error;
        reshaped_ = coordinateTable->Apply(*editing_, error);
        // The attributes are read only once the coordinates are good, so `error` holds the message
        // of the first table that failed.
        if (reshaped_) attributes_ = attributeTable->Attributes(error);
        // The dialog stays open with the entries as typed, to be corrected and tried again.
        if (!reshaped_ || !attributes_) {
            ShowMessage(this, TMessageKind::Error, error);
            return;
        }
    }
    accept();
}

