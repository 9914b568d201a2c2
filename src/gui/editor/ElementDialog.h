#pragma once

#include "document/MapDocument.h"
#include "editor/FormDialog.h"

#include <optional>
#include <vector>

class TAttributeTable;
class TCoordinateTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Map Element Information dialog: link, target frame, mouse-over text and
// pop-up (ALT) text of one element, or of several at once. Created once; its fields keep their texts
// from one showing to the next. It always opens in the URL field, with no
// text selected, so typing never wipes a text carried over. Editing a region,
// it also shows the region's coordinates, checked on OK. "No link" makes the
// region an area without a link: the URL field is set aside (its text kept
// for unticking) and no link is asked for. For several regions, a text
// that differs between them shows as an empty field marked "(several)", and
// a "No link" that differs as a half-ticked box; such a field changes
// nothing unless it is edited. Coordinates and the other attributes (id,
// class, data-* ...) are shown for one region only.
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
    QLabel* attributesLabel;
    TAttributeTable* attributeTable; // the region's other attributes

    // For a region being drawn: no URL, target frame or mouse-over text, a
    // link, the pop-up text of the last showing, and no coordinates.
    void ShowNewRegion();
    // The texts of `regions` (one or more) for editing, and the coordinates of one.
    void ShowRegions(const std::vector<TRegion>& regions);
    // After OK: `region` with the fields as edited (and, for one region
    // shown, the coordinates); a URL is empty for a region without a link.
    TRegion Edited(const TRegion& region) const;

    void Accept();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DeselectTexts();
    // Shows `region`'s coordinates and other attributes for editing, or hides them for none.
    void ShowCoordinates(const TRegion* region);
    // Each text field as a shared text, or as "(several)" for `mixed`.
    void ShowText(QLineEdit* edit, const QString& text, bool mixed);
    // Whether the field's text goes into the regions: shared or edited.
    static bool Applies(const QLineEdit* edit);
    std::optional<TRegion> editing_, reshaped_;
    std::optional<TAttributeList> attributes_; // as edited, after OK
    bool several_ = false; // the dialog edits several regions at once
};
