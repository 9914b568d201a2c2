#pragma once

#include <QImage>

#include <string>
#include <vector>

// A GIF picture over giflib: the logical screen size on load; Draw paints
// the first frame only, at its own position within the screen, leaving the
// pixels of its transparent colour unpainted. Damaged files raise giflib's
// own message.
class TGIFImage {
public:
    // "Cannot open file <path>" when the file cannot be read.
    void LoadFromFile(const std::string& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Draw(QImage& bitmap) const;

private:
    std::vector<unsigned char> file_;
    int width_ = 0;
    int height_ = 0;
};
