/*
 * Fills a form from a map's properties, lets the user edit it and hands back an edited copy, so
 * the document itself is never touched here. The constructor builds the widgets once, and Edit
 * refills them on each call, so nothing typed in a cancelled round carries over. OK leads to
 * Accept, which closes the dialog only once the picture path and the language tag pass; Edit reads
 * the fields after that.
 */
#include "editor/MapPropertiesDialog.h"

#include "base/ByteLimit.h"
#include "base/DisplayOptions.h"
#include "base/FieldText.h"
#include "base/MessageBox.h"
#include "document/LanguageTag.h"
#include "editor/NewMapDialog.h"
#include "editor/OpenPictureDialog.h"

#include <QCheckBox>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Stores `edited` unless it reads as the field already does, so that an
// unchanged text keeps its bytes (a Windows-1252 text, say).
template <std::size_t Capacity>
void StoreEdited(TShortString<Capacity>& field, const QString& edited)
{
    // toStdString gives UTF-8, so storing without this test would turn a Windows-1252 "é" (one
    // byte, E9) into two bytes (C3 A9) even when nobody edited the text.
    if (edited != Text(field)) StoreText(field, edited.toStdString());
}

} // namespace

TMapPropertiesDialog::TMapPropertiesDialog(QWidget* parent, TOpenPictureDialog* pictureDialog)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pictureDialog_(pictureDialog)
{
    setWindowTitle(tr("Map Properties"));
    mapNameEdit = NewEdit();
    AddQuestion(tr("Image Map &Name"), mapNameEdit, LimitBytes(mapNameEdit, decltype(TMapProperties::MapName)::MaxBytes));
    // NewPathRow sets browseButton within this same statement; the call left of the arrow is
    // evaluated before setBuddy's argument, so the pointer is ready by then.
    AddQuestion(tr("&Picture"), NewPathRow(picturePathEdit, browseButton))->setBuddy(browseButton);
    defaultUrlEdit = NewEdit();
    AddQuestion(tr("&Default URL"), defaultUrlEdit, LimitBytes(defaultUrlEdit, decltype(TMapProperties::DefaultURL)::MaxBytes));
    descriptionEdit = NewEdit();
    AddQuestion(tr("Picture &Description (its alt text in modern and SVG pages)"), descriptionEdit,
                LimitBytes(descriptionEdit, static_cast<int>(MaxPictureAltBytes)));
    langEdit = NewEdit();
    // Each character let through is one byte, so the count in the pattern is also a byte limit.
    // The order of the tag's parts is left to Accept.
    langEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9-]{0,%1}").arg(MaxLangBytes)), langEdit));
    AddQuestion(tr("Page &Language (a tag such as en or pt-BR)"), langEdit);
    displayOptions = new TDisplayOptions(this, true);
    AddQuestion(tr("Modern and SVG Pages"), displayOptions);
    AddOkCancel(okButton, cancelButton, [this] { Accept(); });
    // Has to follow AddOkCancel, which sets the last two buttons. A field added to the form needs
    // its place in this list too.
    SetTabOrder({mapNameEdit, browseButton, defaultUrlEdit, descriptionEdit, langEdit, displayOptions->scaleBox,
                 displayOptions->highlightBox, displayOptions->colourButton, displayOptions->opacityBox, okButton,
                 cancelButton});
    connect(browseButton, &QPushButton::clicked, this, [this] { Browse(); });
}

std::optional<TMapProperties> TMapPropertiesDialog::Edit(const TMapProperties& properties, const QString& systemLang)
{
    mapNameEdit->setText(Text(properties.MapName));
    picturePathEdit->setText(Text(properties.GraphicFile));
    defaultUrlEdit->setText(Text(properties.DefaultURL));
    descriptionEdit->setText(QString::fromStdString(properties.Extension.PictureAlt));
    langEdit->setText(QString::fromStdString(properties.Extension.Lang));
    langEdit->setPlaceholderText(tr("the system's: %1").arg(systemLang));
    displayOptions->SetDisplay(properties.Extension.Display);
    mapNameEdit->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    TMapProperties edited = properties;
    StoreEdited(edited.MapName, mapNameEdit->text());
    // This edit gets no LimitBytes, unlike the name and the URL; PicturePathFits in Accept is what
    // keeps the path within the field.
    StoreEdited(edited.GraphicFile, picturePathEdit->text());
    StoreEdited(edited.DefaultURL, defaultUrlEdit->text());
    // The map element's other attributes stay as they were.
    edited.Extension.PictureAlt = descriptionEdit->text().toStdString();
    edited.Extension.Lang = langEdit->text().toStdString();
    edited.Extension.Display = displayOptions->Display();
    // Comes last so that it works on the edited texts and display options, not the old ones.
    edited.Extension = BoundedExtension(std::move(edited.Extension));
    return edited;
}

void TMapPropertiesDialog::Browse()
{
    // Set before each run, because the picture dialog is handed in from outside and may have been
    // used with another filter.
    pictureDialog_->Filter = PictureFilter();
    if (pictureDialog_->Execute()) picturePathEdit->setText(pictureDialog_->FileName);
}

void TMapPropertiesDialog::Accept()
{
    if (!PicturePathFits(this, picturePathEdit->text())) return;
    const QString lang = langEdit->text();
    // An empty tag skips the test, since it stands for the system's language.
    if (!lang.isEmpty() && !IsWellFormedLanguageTag(lang.toStdString())) {
        ShowMessage(this, TMessageKind::Error,
                    tr("\"%1\" is not a well-formed BCP 47 language tag; give one such as en, pt-BR or "
                                   "zh-Hant-TW, or leave the field empty for the system's language")
                        .arg(lang));
        langEdit->setFocus();
        langEdit->selectAll();
        return;
    }
    accept();
}
