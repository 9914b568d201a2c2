#pragma once

#include "document/MapDocument.h"
#include "editor/FormDialog.h"

#include <optional>

class TCoordinateTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Map Element Information dialog: link, target frame, mouse-over text and
// pop-up (ALT) text of one element. Created once; its fields keep their texts
// from one showing to the next. It always opens in the URL field, with no
// text selected, so typing never wipes a text carried over. Editing a region,
// it also shows the region's coordinates, checked on OK. "No link" makes the
// region an area without a link: the URL field is set aside (its text kept
// for unticking) and no link is asked for.
class TElementDialog : public TFormDialog {
    Q_OBJECT

public:
    explicit TElementDialog(QWidget* parent = nullptr);

    QLabel* urlLabel;
    QLineEdit* urlEdit;
    QCheckBox* noLinkCheck;
    QLabel* targetFrameLabel;
    QComboBox* targetFrameCombo;
    QLabel* mouseOverLabel;
    QLineEdit* mouseOverEdit;
    QLabel* altTextLabel;
    QLineEdit* altTextEdit; // the pop-up text
    QPushButton* okButton;
    QPushButton* cancelButton;
    QLabel* coordinatesLabel;
    TCoordinateTable* coordinateTable;

    // The URL as stored: empty for a region without a link.
    QString StoredUrl() const;

    // Shows `region`'s coordinates for editing, or hides them for none.
    void ShowCoordinates(const TRegion* region);
    // After OK with the coordinates shown: the region with them applied.
    const std::optional<TRegion>& Reshaped() const { return reshaped_; }

    void Accept();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DeselectTexts();
    std::optional<TRegion> editing_, reshaped_;
};
