/*
 * Lets the user edit a copy of a map's properties, returned from Edit on OK and dropped on Cancel.
 * Limits apply at three points: the text fields cap their bytes or characters during typing,
 * Accept refuses an overlong picture path, and BoundedExtension takes the description and language
 * last. The picture dialog is borrowed through a pointer, so it must outlive this form.
 */
#include "editor/MapPropertiesForm.h"

#include "base/ByteLimit.h"
#include "editor/NewWiz.h"
#include "editor/OpenPictureDialog.h"

#include <QRegularExpressionValidator>

namespace {

// The auto parameter lets one function read short strings of different capacities.
QString Text(const auto& field) { return QString::fromStdString(ReadText(field)); }

// Stores `edited` unless it reads as the field already does, so that an
// unchanged text keeps its bytes (a Windows-1252 text, say).
template <std::size_t Capacity>
void StoreEdited(TShortString<Capacity>& field, const QString& edited)
{
    // The comparison is between texts, not bytes: what the user saw decides whether the field is
    // rewritten. Without it, pressing OK on an unchanged form could alter the map's bytes.
    if (edited != Text(field)) StoreText(field, edited.toStdString());
}

} // namespace

TMapPropertiesForm::TMapPropertiesForm(QWidget* parent, TOpenPictureDialog* openPDialog)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), openPDialog_(openPDialog)
{
    setWindowTitle(QStringLiteral("Map Properties"));
    NameEdit = NewEdit();
    AddQuestion(QStringLiteral("Image Map &Name"), NameEdit, LimitBytes(NameEdit, decltype(TMapProperties::MapName)::MaxBytes));
    // PictureEdit and BrowseButton are set by this call, so it must come before SetTabOrder and
    // connect.
    AddQuestion(QStringLiteral("&Picture"), NewPathRow(PictureEdit, BrowseButton));
    DefaultURLEdit = NewEdit();
    AddQuestion(QStringLiteral("&Default URL"), DefaultURLEdit, LimitBytes(DefaultURLEdit, decltype(TMapProperties::DefaultURL)::MaxBytes));
    DescriptionEdit = NewEdit();
    AddQuestion(QStringLiteral("Picture &Description (its alt text in modern and SVG pages)"), DescriptionEdit,
                LimitBytes(DescriptionEdit, static_cast<int>(MaxPictureAltBytes)));
    LangEdit = NewEdit();
    // The limit is part of the pattern itself: letters, digits and hyphens, from none up to
    // MaxLangBytes of them.
    LangEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9-]{0,%1}").arg(MaxLangBytes)), LangEdit));
    AddQuestion(QStringLiteral("Page &Language (a tag such as en or pt-BR)"), LangEdit);
    AddOkCancel(OkButton, CancelButton, [this] { Accept(); });
    SetTabOrder({NameEdit, PictureEdit, DefaultURLEdit, DescriptionEdit, LangEdit, OkButton, CancelButton});
    connect(BrowseButton, &QToolButton::clicked, this, [this] { Browse(); });
}

std::optional<TMapProperties> TMapPropertiesForm::Edit(const TMapProperties& properties, const QString& systemLang)
{
    NameEdit->setText(Text(properties.MapName));
    PictureEdit->setText(Text(properties.GraphicFile));
    DefaultURLEdit->setText(Text(properties.DefaultURL));
    DescriptionEdit->setText(QString::fromStdString(properties.Extension.PictureAlt));
    LangEdit->setText(QString::fromStdString(properties.Extension.Lang));
    // The placeholder shows while the field is empty, telling the user which language applies
    // then.
    LangEdit->setPlaceholderText(QStringLiteral("the system's: %1").arg(systemLang));
    NameEdit->setFocus();
    // Nothing has been copied or stored yet, so cancelling needs no undoing.
    if (exec() != QDialog::Accepted) return std::nullopt;
    TMapProperties edited = properties;
    StoreEdited(edited.MapName, NameEdit->text());
    StoreEdited(edited.GraphicFile, PictureEdit->text());
    StoreEdited(edited.DefaultURL, DefaultURLEdit->text());
    // Unlike the three fields above, the extension is rebuilt from the form even when its texts
    // are unchanged.
    edited.Extension = BoundedExtension({DescriptionEdit->text().toStdString(), LangEdit->text().toStdString()});
    return edited;
}

void TMapPropertiesForm::Browse()
{
    openPDialog_->Filter = PictureFilter;
    if (openPDialog_->Execute()) PictureEdit->setText(openPDialog_->FileName);
}

void TMapPropertiesForm::Accept()
{
    // An empty path passes, being zero bytes long. When the path does not fit, the message has
    // been shown already and the form stays open with its text.
    if (PicturePathFits(this, PictureEdit->text())) accept();
}
