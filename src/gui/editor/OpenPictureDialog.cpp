/*
 * Runs Qt's file dialog with a preview pane added and keeps the chosen path in FileName. One
 * QFileDialog is reused, so its folder carries over between calls to Execute. Selecting a file
 * triggers ShowPreview, while NameFilters turns the "Name|pattern" form into Qt's before each run.
 */
#include "editor/OpenPictureDialog.h"

#include "base/FileDialogs.h"
#include "picture/LoadGraphic.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

TOpenPictureDialog::TOpenPictureDialog(QWidget* parent)
    : dialog_(new QFileDialog(parent)), preview_(new QLabel)
{
    dialog_->setOption(QFileDialog::DontUseNativeDialog); // the preview pane needs Qt's own dialog
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden); // ".gif" alone is a picture name too
    preview_->setFixedSize(160, 160);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    // The preview takes a new column at the right, from the second row down: with 4 rows and 3
    // columns it lands in column 3, rows 1 to 3. Without a grid layout the dialog works but shows
    // no preview.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout()))
        grid->addWidget(preview_, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(dialog_, &QFileDialog::currentChanged, preview_,
                     [this](const QString& path) { ShowPreview(path); });
}

TOpenPictureDialog::~TOpenPictureDialog() = default; // the dialog belongs to its parent

bool TOpenPictureDialog::Execute(const QString& folder)
{
    dialog_->setWindowTitle(Title);
    dialog_->setNameFilters(NameFilters(Filter));
    // A given folder wins over the last file. With neither, the dialog stays in the folder it had.
    if (!folder.isEmpty()) dialog_->setDirectory(folder);
    else if (!FileName.isEmpty()) dialog_->selectFile(FileName);
    // Cancelling leaves FileName as it was, so the previous choice is still there next time.
    if (ExecFileDialog(*dialog_) != QDialog::Accepted || dialog_->selectedFiles().isEmpty()) return false;
    FileName = dialog_->selectedFiles().constFirst();
    dialog_->setDirectory(QFileInfo(FileName).absolutePath()); // a typed path may lead elsewhere
    return true;
}

QString TOpenPictureDialog::Folder() const { return dialog_->directory().absolutePath(); }

void TOpenPictureDialog::SetFolder(const QString& folder) { dialog_->setDirectory(folder); }

void TOpenPictureDialog::ShowPreview(const QString& path)
{
    QImage picture;
    try {
        picture = LoadPreview(path.toStdString(), std::max(preview_->width(), preview_->height()));
    } catch (const std::exception&) {
        picture = QImage(); // a picture that does not decode has no preview
    }
    // The picture is fitted into the pane in proportion: 400 by 200 becomes 160 by 80. A null
    // picture clears the preview of the file selected before.
    preview_->setPixmap(picture.isNull() ? QPixmap()
                                         : QPixmap::fromImage(picture.scaled(preview_->size(), Qt::KeepAspectRatio)));
}

QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a name without a pattern at the end is dropped. An empty filter
    // splits into one empty part and gives no filters.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // As a wildcard "*.*" needs a dot in the name; "*" also shows files without an extension.
        filters << parts[i] + QStringLiteral(" (") + (patterns == QStringLiteral("*.*") ? QStringLiteral("*") : patterns) +
                       QStringLiteral(")");
    }
    return filters;
}
