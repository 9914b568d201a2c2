#pragma once

#include "picture/Graphic.h"

// A PNG picture over libpng: every colour type and bit depth, interlaced or
// not; 16-bit samples reduced to 8 bits, a palette's transparency and a
// tRNS colour made alpha. Damaged files raise libpng's own message. Rows are
// decoded one at a time into the bitmap (a reduced one keeps every
// reduction-th row and column), and ancillary chunks are held to a few
// megabytes, so the work and memory are bounded by the declared size.
class TPNGImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;

private:
    bool interlaced_ = false;
};
