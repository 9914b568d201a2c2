#pragma once

#include "picture/Graphic.h"

// An AVIF picture over libavif: the first frame, with its rotation (irot)
// and mirror (imir) applied as a browser applies them, so its size is the
// upright one. libavif's own bounds on size and frame count hold besides
// the editor's. Damaged files raise libavif's own words.
class TAVIFImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;
};
