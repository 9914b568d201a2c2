/*
 * Keeps a TMapDisplay in step with its widgets. A change by the user sets one field of display_
 * and emits Changed with the whole record, while SetDisplay goes the other way and emits nothing.
 * ShowLook brings the colour button and the opacity box in line with display_ after either.
 */
#include "base/DisplayOptions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

TDisplayOptions::TDisplayOptions(QWidget* parent, bool withLook) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaleBox = new QCheckBox(tr("Scale &with the picture"), this);
    scaleBox->setToolTip(tr("Modern pages keep the regions on the picture at any displayed size"));
    highlightBox = new QCheckBox(tr("&Highlight regions"), this);
    highlightBox->setToolTip(tr("Pages outline a region on hover and keyboard focus"));
    layout->addWidget(scaleBox);
    layout->addWidget(highlightBox);
    connect(scaleBox, &QCheckBox::toggled, this, [this](bool on) {
        display_.Scale = on;
        emit Changed(display_);
    });
    connect(highlightBox, &QCheckBox::toggled, this, [this](bool on) {
        display_.Highlight = on;
        ShowLook();
        emit Changed(display_);
    });
    // Without the look, colourButton and opacityBox stay null, which SetDisplay and ShowLook test
    // for.
    if (!withLook) return;
    colourButton = new QPushButton(tr("Highlight &Colour..."), this);
    opacityBox = new QSpinBox(this);
    opacityBox->setRange(0, 100);
    opacityBox->setSuffix(QStringLiteral(" %"));
    auto* opacityLabel = new QLabel(tr("Fill &Opacity"), this);
    opacityLabel->setBuddy(opacityBox);
    auto* look = new QHBoxLayout;
    look->setContentsMargins(24, 0, 0, 0);
    look->addWidget(colourButton);
    look->addSpacing(12);
    look->addWidget(opacityLabel);
    look->addWidget(opacityBox);
    look->addStretch();
    layout->addLayout(look);
    connect(colourButton, &QPushButton::clicked, this, [this] { ChooseColour(); });
    connect(opacityBox, &QSpinBox::valueChanged, this, [this](int percent) {
        display_.HighlightOpacity = percent;
        emit Changed(display_);
    });
    // Gives the button its first swatch and sets whether both widgets are enabled, from the
    // default display_.
    ShowLook();
}

void TDisplayOptions::SetDisplay(const TMapDisplay& display)
{
    // Taken whole, so a colour and opacity that have no widgets here still come back from Display
    // and go out with Changed.
    display_ = display;
    // Blocked so that loading a map's values is not reported as a change by the user. The toggled
    // handlers do not run either, hence the ShowLook at the end.
    const QSignalBlocker scale(scaleBox), highlight(highlightBox);
    scaleBox->setChecked(display.Scale);
    highlightBox->setChecked(display.Highlight);
    if (opacityBox) {
        const QSignalBlocker opacity(opacityBox);
        opacityBox->setValue(display.HighlightOpacity);
    }
    ShowLook();
}

void TDisplayOptions::SetColour(std::uint32_t colour)
{
    // Drops the alpha byte that QColor::rgb puts on top: 0xffff8000 becomes 0xff8000.
    display_.HighlightColour = colour & 0xffffff;
    ShowLook();
    emit Changed(display_);
}

void TDisplayOptions::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(display_.HighlightColour), this,
                                                 tr("Highlight Colour"));
    // Cancelling the dialog returns an invalid colour, which leaves the present one and emits
    // nothing.
    if (chosen.isValid()) SetColour(chosen.rgb());
}

// The colour on its button, and both offered only while they count.
void TDisplayOptions::ShowLook()
{
    // The opacity box is made together with the button, so this one test covers both.
    if (!colourButton) return;
    QPixmap swatch(16, 16);
    swatch.fill(QColor::fromRgb(display_.HighlightColour));
    colourButton->setIcon(swatch);
    // A screen reader cannot see the swatch, so the colour is also given as text.
    colourButton->setAccessibleDescription(QString::fromStdString(ColourText(display_.HighlightColour)));
    colourButton->setEnabled(display_.Highlight);
    opacityBox->setEnabled(display_.Highlight);
}
