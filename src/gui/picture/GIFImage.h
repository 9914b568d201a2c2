#pragma once

#include "picture/Graphic.h"

// A GIF picture over giflib: its size is the logical screen's; Draw paints
// the first frame only, at its own position within the screen and clipped to
// it, on a transparent screen that shows wherever the frame does not cover
// it or uses its transparent colour, as in a browser. Damaged files
// raise giflib's own message. Decoding stops after the last row that shows,
// and at the most pixels the file's data can code, so a frame that declares
// far more than the screen or the data costs no more than they do.
class TGIFImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;
};
