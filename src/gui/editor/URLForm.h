#pragma once

#include "document/MapDocument.h"
#include "editor/FormDialog.h"

#include <optional>

class TCoordinateTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Map Element Information dialog: link, target frame, mouse-over text and
// pop-up (ALT) text of one element. Created once; its fields keep their texts
// from one showing to the next. It always opens in the URL field, with no
// text selected, so typing never wipes a text carried over. Editing a region,
// it also shows the region's coordinates, checked on OK.
class TURLForm : public TFormDialog {
    Q_OBJECT

public:
    explicit TURLForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1; // URL
    QLabel* Label2;
    QComboBox* Edit2; // target frame
    QLabel* Label3;
    QLineEdit* Edit3; // mouse-over text
    QLabel* Label4;
    QLineEdit* Edit4; // pop-up (ALT) text
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* CoordinatesLabel;
    TCoordinateTable* Coordinates;

    // Shows `element`'s coordinates for editing, or hides them for none.
    void ShowCoordinates(const TMapElement* element);
    // After OK with the coordinates shown: the element with them applied.
    const std::optional<TMapElement>& Reshaped() const { return reshaped_; }

    void OButton1Click();
    void OButton2Click() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DeselectTexts();
    std::optional<TMapElement> editing_, reshaped_;
};
