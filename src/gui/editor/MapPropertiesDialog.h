#pragma once

#include "editor/FormDialog.h"
#include "editor/MapEditorDocument.h"

#include <optional>

class TDisplayOptions;
class TOpenPictureDialog;

// The Map Properties dialog: the map's name, its picture, its default URL,
// the picture's description, the language of its pages and how they show
// the map (scaled with the picture, its regions highlighted).
class TMapPropertiesDialog : public TFormDialog {
    Q_OBJECT

public:
    TMapPropertiesDialog(QWidget* parent, TOpenPictureDialog* pictureDialog);

    QLineEdit* mapNameEdit;
    QLineEdit* picturePathEdit; // the picture's full path, chosen with browseButton
    QPushButton* browseButton;
    QLineEdit* defaultUrlEdit;
    QLineEdit* descriptionEdit;
    QLineEdit* langEdit; // empty: the system's language, `systemLang`
    TDisplayOptions* displayOptions;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Shows `properties` and returns them as edited, or nothing when the
    // user cancelled. A field left as it was keeps its bytes.
    std::optional<TMapProperties> Edit(const TMapProperties& properties, const QString& systemLang);

private:
    void Browse();
    void Accept();

    TOpenPictureDialog* pictureDialog_;
};
