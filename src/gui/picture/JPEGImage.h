#pragma once

#include "picture/Graphic.h"
#include "picture/Orientation.h"

// A JPEG picture over libjpeg, decoded whole with the accurate integer
// inverse DCT and block smoothing, reduced by libjpeg's own scaling; greyscale
// files give greys, CMYK and YCCK files are converted to RGB. Every libjpeg
// failure is raised as "JPEG error #<message number>". libjpeg's memory is
// bounded by the picture's size, and a file of more than 100 scans (a
// progressive file can make each one cost a pass over the whole picture) is
// refused from a count of its scans before decoding. The EXIF orientation
// of the first Exif segment (read with libexif once its directories are
// known to be bounded, JPEGLayout.h) is applied as browsers apply it: the
// size is the upright one, and Draw turns the picture upright.
class TJPEGImage : public TGraphic {
public:
    void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const override;

protected:
    void ReadHeader() override;

private:
    TOrientation orientation_ = Upright;
};
