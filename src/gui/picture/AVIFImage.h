#pragma once

#include "picture/Graphic.h"

// An AVIF picture over libavif: the first frame, with its rotation (irot)
// and mirror (imir) applied as a browser applies them, so its size is the
// upright one; of an animation, the first frame, as browsers show it.
// libavif's own bounds on size and frame count are the editor's, set before
// anything is decoded: a grid of more tiles than its size needs is refused
// from its item list, and a frame larger than the header declares is
// refused by the AV1 decoder before it takes memory for it. Damaged files
// raise libavif's own words.
class TAVIFImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;

private:
    std::uint32_t storedWidth_ = 0, storedHeight_ = 0; // as stored, before irot and imir
};
