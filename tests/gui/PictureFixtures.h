#pragma once

#include <QImage>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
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

// A JPEG of `stored` (colour, quality 95) with an Exif segment that gives
// `orientation` (1 to 8), written with libexif.
void WriteOrientedJpeg(const std::string& path, const QImage& stored, int orientation);

// An Exif segment's data ("Exif", then a little-endian TIFF structure) of
// directories, each a list of (tag, value) entries of type LONG, one after
// the other: directory k starts at DirectoryAt(k, entries) when each before
// it holds `entries` entries. Offsets point anywhere the caller says.
std::vector<std::uint8_t> ExifSegment(const std::vector<std::vector<std::pair<int, std::uint32_t>>>& directories);
std::uint32_t DirectoryAt(int k, int entries);
// The JPEG at `path` with these APP1 segments put right after its start.
void InsertApp1(const std::string& path, const std::vector<std::vector<std::uint8_t>>& segments);

// PNG: `picture` (Format_ARGB32) in a colour type and bit depth, written by
// libpng: "rgba8", "rgb16", "grey1", "grey4", "grey16", "greyalpha8",
// "palette" (with a tRNS chunk where pixels are transparent), and
// "interlaced" (rgba8, Adam7). Samples the kind cannot hold are reduced as
// the encoder's input says (see PngEncoderInput).
void WritePng(const std::string& path, const QImage& picture, const std::string& kind);
// What the PNG of that kind holds, as 8-bit ARGB: the pixels a decoder must give.
QImage PngEncoderInput(const QImage& picture, const std::string& kind);
// Appends a PNG chunk of `type` holding `data` to `png`: its length, type,
// data and CRC, for files no encoder writes.
void AppendPngChunk(std::vector<std::uint8_t>& png, const char* type, std::span<const std::uint8_t> data);

// WebP through libwebp: lossless or lossy (quality 90), with alpha when the
// picture has any; and an animation of the frames (lossless), through libwebpmux.
void WriteWebp(const std::string& path, const QImage& picture, bool lossless);
void WriteAnimatedWebp(const std::string& path, const std::vector<QImage>& frames);
// A WebP decoded in one call of libwebp's simple API (WebPDecodeBGRA), in ARGB32.
QImage DecodeWebpSimply(const std::string& path);

// AVIF through libavif (aom), quality near lossless, turned `quarters`
// quarters anti-clockwise (irot) and then mirrored by `mirror` (imir mode:
// 0 top to bottom, 1 left to right; -1 none) for display.
void WriteAvif(const std::string& path, const QImage& stored, int quarters = 0, int mirror = -1);
// A grid of columns x rows copies of `tile` (at least 64 x 64), and an
// animation of the frames, one time unit each.
void WriteAvifGrid(const std::string& path, const QImage& tile, int columns, int rows);
void WriteAnimatedAvif(const std::string& path, const std::vector<QImage>& frames);
// The AVIF decoded by libavif with another AV1 decoder (aom) than the one
// the editor takes, as stored (no irot or imir applied), in ARGB32.
QImage DecodeAvifWithAom(const std::string& path);
