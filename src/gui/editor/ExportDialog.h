#pragma once

#include "editor/FormDialog.h"
#include "formats/MapExport.h"

#include <string>

class QComboBox;

// Export: the form to write the map in (an HTML page in a style, a
// MediaWiki image map, an NCSA or CERN map file) and, for the wiki, the
// address its pages live under. Created once; it keeps the last choice.
class TExportDialog : public TFormDialog {
    Q_OBJECT

public:
    explicit TExportDialog(QWidget* parent);

    QComboBox* formatBox;
    QLineEdit* wikiBaseEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Shows the dialog with `wikiBase` in its field; on OK, the chosen
    // format, and `wikiBase` becomes the field's text.
    std::optional<TExportFormat> Ask(std::string& wikiBase);

private:
    void ShowWikiBaseFor(int index);
};
