#pragma once

#include <QImage>

#include <string>
#include <vector>

// A JPEG picture over libjpeg: the header size on load, the whole picture at
// full size on Draw, with the accurate integer inverse DCT and block
// smoothing; greyscale files give greys, CMYK and YCCK files are converted to
// RGB. Every libjpeg failure is raised as "JPEG error #<message number>".
class TJPEGImage {
public:
    // Reads the file and its header; "Cannot open file <path>" when the file
    // cannot be read.
    void LoadFromFile(const std::string& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes the picture onto `bitmap` (Format_RGB32) with its top-left
    // corner at the bitmap's (0, 0).
    void Draw(QImage& bitmap) const;

private:
    std::vector<unsigned char> file_;
    int width_ = 0;
    int height_ = 0;
};
