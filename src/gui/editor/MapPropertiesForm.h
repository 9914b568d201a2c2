#pragma once

#include "editor/FormDialog.h"
#include "editor/MapEditorDocument.h"

#include <optional>

class TOpenPictureDialog;

// The Map Properties dialog: the map's name, its picture, its default URL,
// the picture's description and the language of its pages.
class TMapPropertiesForm : public TFormDialog {
    Q_OBJECT

public:
    TMapPropertiesForm(QWidget* parent, TOpenPictureDialog* openPDialog);

    QLineEdit* NameEdit;
    QLineEdit* PictureEdit; // the picture's full path, chosen with BrowseButton
    QToolButton* BrowseButton;
    QLineEdit* DefaultURLEdit;
    QLineEdit* DescriptionEdit;
    QLineEdit* LangEdit; // empty: the system's language, `systemLang`
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Shows `properties` and returns them as edited, or nothing when the
    // user cancelled. A field left as it was keeps its bytes.
    std::optional<TMapProperties> Edit(const TMapProperties& properties, const QString& systemLang);

private:
    void Browse();
    void Accept();

    TOpenPictureDialog* openPDialog_;
};
