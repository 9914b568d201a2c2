#pragma once

#include "picture/Graphic.h"

// A WebP picture over libwebp: lossy, lossless, with alpha; of an animation,
// the first frame on its canvas, decoded into the bitmap with no canvas
// besides. A still picture is decoded straight into the bitmap in pieces, so
// progress can be told and the decode stopped, reduced by libwebp's own
// scaling. Damaged files raise libwebp's status.
class TWebPImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;

private:
    void DrawFirstFrame(QImage& bitmap, int reduction) const;

    bool animated_ = false;
};
