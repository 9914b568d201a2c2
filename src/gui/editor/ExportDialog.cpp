#include "editor/ExportDialog.h"

#include <QComboBox>

namespace {

constexpr TExportFormat Formats[] = {TExportFormat::HtmlClassic, TExportFormat::HtmlModern, TExportFormat::HtmlSvg,
                                     TExportFormat::Wiki,        TExportFormat::Ncsa,       TExportFormat::Cern};

} // namespace

TExportDialog::TExportDialog(QWidget* parent)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Export"));
    formatBox = new QComboBox(this);
    for (const TExportFormat format : Formats) formatBox->addItem(QString::fromLatin1(ExportFormatTitle(format)));
    AddQuestion(QStringLiteral("&Format"), formatBox);
    wikiBaseEdit = NewEdit();
    wikiBaseEdit->setPlaceholderText(QStringLiteral("https://en.wikipedia.org/wiki/"));
    AddQuestion(QStringLiteral("&Wiki address (links under it become wiki links)"), wikiBaseEdit);
    AddOkCancel(okButton, cancelButton, [this] { accept(); });
    SetTabOrder({formatBox, wikiBaseEdit, okButton, cancelButton});
    connect(formatBox, &QComboBox::currentIndexChanged, this, [this](int index) { ShowWikiBaseFor(index); });
    ShowWikiBaseFor(formatBox->currentIndex());
}

void TExportDialog::ShowWikiBaseFor(int index)
{
    wikiBaseEdit->setEnabled(Formats[index] == TExportFormat::Wiki);
}

std::optional<TExportFormat> TExportDialog::Ask(std::string& wikiBase)
{
    wikiBaseEdit->setText(QString::fromStdString(wikiBase));
    formatBox->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    wikiBase = wikiBaseEdit->text().trimmed().toStdString();
    return Formats[formatBox->currentIndex()];
}
