#pragma once

#include <QImage>

#include <string>
#include <vector>

// Pictures written by the real encoders, for the loading tests.

// ManyScans: progressive in 190 scans, each coefficient of each component
// apart, valid but more than any encoder writes.
enum class TJpegKind { Colour, Greyscale, Progressive, AdobeCmyk, ManyScans };

// Writes `picture` as a JPEG of the given kind, at high quality.
void WriteJpeg(const std::string& path, const QImage& picture, TJpegKind kind);

struct TGifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<unsigned char> pixels; // colour indexes, row by row
    int transparent = -1;
    bool interlaced = false;
    std::vector<QRgb> localColours; // empty: the global table
};

inline TGifFrame Frame(int left, int top, int width, int height, std::vector<unsigned char> pixels,
                       int transparent = -1, bool interlaced = false, std::vector<QRgb> localColours = {})
{
    return {left, top, width, height, std::move(pixels), transparent, interlaced, std::move(localColours)};
}

// Writes a GIF with a logical screen of the given size, a global colour table
// and the frames in order.
void WriteGif(const std::string& path, int screenWidth, int screenHeight, const std::vector<QRgb>& colours,
              const std::vector<TGifFrame>& frames);

void TruncateFile(const std::string& path, long keep);
