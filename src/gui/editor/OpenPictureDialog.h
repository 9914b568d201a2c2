#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDialog;
class QLabel;
class QWidget;

// The open-picture dialog: a file list with a preview of the selected
// picture. It keeps its folder and last file between uses.
class TOpenPictureDialog {
public:
    explicit TOpenPictureDialog(QWidget* parent);
    ~TOpenPictureDialog();

    QString Title = QCoreApplication::translate("TOpenPictureDialog", "Select Web Graphics File");
    // In the platform's form "Name|pattern;pattern|Name|pattern".
    QString Filter;
    QString FileName;

    // Shows the dialog, in `folder` when one is given and otherwise where the
    // last file was; true with FileName set when a file was chosen.
    bool Execute(const QString& folder = {});
    // The folder the dialog shows next.
    QString Folder() const;
    void SetFolder(const QString& folder);

private:
    void ShowPreview(const QString& path);

    QFileDialog* dialog_;
    QLabel* preview_;
};

// "A|*.x;*.y|B|*.z" as Qt's name filters: "A (*.x *.y)", "B (*.z)".
QStringList NameFilters(const QString& filter);
