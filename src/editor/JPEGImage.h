#pragma once

#include "editor/Graphic.h"

// A JPEG picture over libjpeg, decoded whole at full size with the accurate
// integer inverse DCT and block smoothing; greyscale files give greys, CMYK
// and YCCK files are converted to RGB. Every libjpeg failure is raised as
// "JPEG error #<message number>".
class TJPEGImage : public TGraphic {
public:
    void Draw(QImage& bitmap) const override;

protected:
    void ReadHeader() override;
};
