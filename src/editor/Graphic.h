#pragma once

#include <QImage>

#include <string>
#include <vector>

// A picture file read whole: its size from the header on load, the picture
// itself on Draw.
class TGraphic {
public:
    virtual ~TGraphic() = default;

    // Reads the file and its header; "Cannot open file <path>" when the file
    // cannot be read, the decoder's message when the header is damaged.
    void LoadFromFile(const std::string& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes onto `bitmap` (Format_RGB32, at least Width() x Height()) with
    // the picture's top-left corner at (0, 0).
    virtual void Draw(QImage& bitmap) const = 0;

protected:
    virtual void ReadHeader() = 0;

    std::vector<unsigned char> file_;
    int width_ = 0;
    int height_ = 0;
};
