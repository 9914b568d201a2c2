#pragma once

#include "editor/Graphic.h"

// A GIF picture over giflib: its size is the logical screen's; Draw paints
// the first frame only, at its own position within the screen, leaving the
// pixels of its transparent colour unpainted. Damaged files raise giflib's
// own message.
class TGIFImage : public TGraphic {
public:
    void Draw(QImage& bitmap) const override;

protected:
    void ReadHeader() override;
};
