#pragma once

#include "base/Exception.h"
#include "base/Translatable.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The decoder's own report that a file is not a picture of its kind or is
// damaged ("JPEG error #53: ...", giflib's message).
class EPictureDecode : public Exception {
public:
    using Exception::Exception;
};

// A decode asked to stop by its progress callback.
class EDecodeStopped : public Exception {
public:
    EDecodeStopped() : Exception(TRANSLATABLE("TMessage", "The picture was not read to its end")) {}
};

// What a decode tells as it goes: how much is done, from 0 to 1. Returning
// false asks it to stop, which it does with EDecodeStopped.
using TDecodeProgress = std::function<bool(double done)>;

// The piece of the file a decoder fed in pieces (PNG, WebP) is given at a
// time; a stop asked for takes effect between pieces at the latest.
inline constexpr std::size_t DecodePieceBytes = 64 << 10;

// A picture file read whole: its size from the header on load, the picture
// itself on Draw.
class TGraphic {
public:
    virtual ~TGraphic() = default;

    // Takes the file's bytes and reads its header; the decoder's message
    // when the header is damaged.
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    // The picture's size upright, as a browser shows it.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether parts of it may be transparent: Draw then wants a bitmap in
    // Format_ARGB32, else in Format_RGB32.
    bool HasAlpha() const { return hasAlpha_; }
    // Decodes onto `bitmap` (Format_RGB32) with the picture's top-left
    // corner at (0, 0), reduced by `reduction` (1, 2, 4 or 8): the bitmap
    // must be at least ReducedSize(Width(), reduction) x
    // ReducedSize(Height(), reduction). The work is bounded by the picture's
    // size and the file's data, whatever the file declares beyond them.
    // `progress`, when given, hears how far it has come.
    virtual void Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress = {}) const = 0;

protected:
    virtual void ReadHeader() = 0;

    std::vector<std::uint8_t> file_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
};

// A bitmap of the size and format, or the error that there is no memory for it.
QImage NewBitmap(int width, int height, QImage::Format format);

// Every reduction-th pixel of every reduction-th row of `whole` into `reduced`.
void SampleInto(QImage& reduced, const QImage& whole, int reduction);

// The length of a side of `length` pixels reduced by `reduction`, rounded up.
inline int ReducedSize(int length, int reduction) { return (length + reduction - 1) / reduction; }
