/*
 * Asks for an export format and a wiki address. The Formats table ties the combo box to the
 * formats: items are added in its order, and the chosen index reads the same table back. The
 * address can be edited only while the wiki format is chosen, but on OK its trimmed text goes back
 * to the caller whatever the format.
 */
#include "editor/ExportDialog.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

constexpr TExportFormat Formats[] = {TExportFormat::HtmlClassic, TExportFormat::HtmlModern, TExportFormat::HtmlSvg,
                                     TExportFormat::Wiki,        TExportFormat::Ncsa,       TExportFormat::Cern};

} // namespace

TExportDialog::TExportDialog(QWidget* parent)
    : TFormDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Export"));
    formatBox = new QComboBox(this);
    for (const TExportFormat format : Formats) formatBox->addItem(QCoreApplication::translate("TExportFormat", ExportFormatTitle(format)));
    AddQuestion(tr("&Format"), formatBox);
    wikiBaseEdit = NewEdit();
    wikiBaseEdit->setPlaceholderText(QStringLiteral("https://en.wikipedia.org/wiki/"));
    AddQuestion(tr("&Wiki address (links under it become wiki links)"), wikiBaseEdit);
    AddOkCancel(okButton, cancelButton, [this] { accept(); });
    SetTabOrder({formatBox, wikiBaseEdit, okButton, cancelButton});
    connect(formatBox, &QComboBox::currentIndexChanged, this, [this](int index) { ShowWikiBaseFor(index); });
    // The first item became current before the connection above existed, so the field's state is
    // set once here.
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
    // Cancelling leaves the caller's wikiBase as it was.
    if (exec() != QDialog::Accepted) return std::nullopt;
    wikiBase = wikiBaseEdit->text().trimmed().toStdString();
    return Formats[formatBox->currentIndex()];
}
