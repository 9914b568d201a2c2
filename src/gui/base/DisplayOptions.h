#pragma once

#include "document/MapDisplay.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;

// How pages written for the map show it: "Scale with the picture" and
// "Highlight regions", and, where `withLook` is asked for, the highlight's
// colour (a button that opens the colour dialog) and opacity. The colour
// and opacity are offered only while the highlight is on. Emits Changed on
// every change the user makes.
class TDisplayOptions : public QWidget {
    Q_OBJECT

public:
    TDisplayOptions(QWidget* parent, bool withLook);

    QCheckBox* scaleBox;
    QCheckBox* highlightBox;
    QPushButton* colourButton = nullptr;
    QSpinBox* opacityBox = nullptr;

    void SetDisplay(const TMapDisplay& display);
    TMapDisplay Display() const { return display_; }
    // The highlight's colour as if chosen in the colour dialog.
    void SetColour(std::uint32_t colour);

signals:
    void Changed(const TMapDisplay& display);

private:
    void ChooseColour();
    void ShowLook();

    TMapDisplay display_;
};
