#include "picture/AVIFImage.h"

#include "base/Translatable.h"
#include "picture/AVIFItems.h"
#include "picture/Orientation.h"
#include "picture/PictureFile.h"

#include <avif/avif.h>

#include <algorithm>
#include <memory>

namespace {

using TDecoder = std::unique_ptr<avifDecoder, void (*)(avifDecoder*)>;

void Check(avifResult result)
{
    if (result != AVIF_RESULT_OK) throw EPictureDecode({TRANSLATABLE("TMessage", "AVIF error: %1"), {std::string(avifResultToString(result))}});
}

// Only an animation's first frame is decoded; the bound caps the frame table
// libavif reads (over 45 minutes at 24 frames a second).
constexpr std::uint32_t MaxFrames = 1 << 16;

// libavif gives every AV1 item (a grid's tiles, colour and alpha) a decoder
// of its own, about half a megabyte each: the tiles may average no less
// than 32,768 pixels (256 x 256 for colour and alpha), as the same bound on
// the picture's pixels sets the memory for them.
constexpr std::int64_t PixelsPerTile = 32768;
constexpr std::int64_t FewestTilesAllowed = 32;

// The file parsed, with libavif's own bounds: no frame above `maxPixels`
// (the AV1 decoder refuses it before taking memory for it), no side above
// the editor's, no more than MaxFrames frames.
TDecoder Parsed(const std::vector<std::uint8_t>& file, std::int64_t maxPixels)
{
    TDecoder decoder(avifDecoderCreate(), avifDecoderDestroy);
    if (!decoder) Check(AVIF_RESULT_OUT_OF_MEMORY);
    decoder->maxThreads = 1;
    decoder->imageSizeLimit = static_cast<std::uint32_t>(std::clamp<std::int64_t>(maxPixels, 1, MaxPicturePixels));
    decoder->imageDimensionLimit = MaxPictureSide;
    decoder->imageCountLimit = MaxFrames;
    Check(avifDecoderSetIOMemory(decoder.get(), file.data(), file.size()));
    Check(avifDecoderParse(decoder.get()));
    return decoder;
}

void CheckTiles(std::int64_t tiles, std::int64_t width, std::int64_t height)
{
    const std::int64_t allowed = std::max(FewestTilesAllowed, width * height / PixelsPerTile);
    if (tiles > allowed)
        throw EPictureDecode({TRANSLATABLE("TMessage", "it is made of %1 AV1 tiles, more than the %2 that a picture of "
                                                       "%3 x %4 pixels may have, one for each %5 pixels"),
                              {tiles, allowed, width, height, PixelsPerTile}});
}

// The turn that makes the stored picture upright: irot turns anti-clockwise
// in quarters, then imir mirrors (0: top and bottom, 1: left and right).
TOrientation OrientationOf(const avifImage& image)
{
    const int quarters = image.transformFlags & AVIF_TRANSFORM_IROT ? image.irot.angle & 3 : 0;
    // One is added so that 0 can mean no mirror: mode 0 becomes 1 and mode 1 becomes 2.
    const int mirror = image.transformFlags & AVIF_TRANSFORM_IMIR ? image.imir.mode + 1 : 0;
    return TurnThenMirror(quarters, mirror);
}

} // namespace

void TAVIFImage::ReadHeader()
{
    const TDecoder decoder = Parsed(file_, MaxPicturePixels);
    const avifImage& image = *decoder->image;
    CheckTiles(CountAv1Items(file_), image.width, image.height);
    storedWidth_ = image.width;
    storedHeight_ = image.height;
    const QSize upright = UprightSize(QSize(static_cast<int>(image.width), static_cast<int>(image.height)),
                                      OrientationOf(image));
    width_ = upright.width();
    height_ = upright.height();
    hasAlpha_ = decoder->alphaPresent != 0;
}

void TAVIFImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    // No frame may be larger than the header says, so none takes more memory.
    const TDecoder decoder = Parsed(file_, std::int64_t{storedWidth_} * storedHeight_);
    if (progress && !progress(0)) throw EDecodeStopped();
    const avifResult decoded = avifDecoderNextImage(decoder.get());
    if (decoded == AVIF_RESULT_DECODE_COLOR_FAILED || decoded == AVIF_RESULT_DECODE_ALPHA_FAILED)
        throw EPictureDecode({TRANSLATABLE("TMessage", "AVIF error: %1; the frame is damaged or larger than the "
                                                       "%2 x %3 pixels its header declares"),
                              {std::string(avifResultToString(decoded)), storedWidth_, storedHeight_}});
    Check(decoded);
    avifImage& image = *decoder->image;
    if (image.width != storedWidth_ || image.height != storedHeight_)
        throw EPictureDecode({TRANSLATABLE("TMessage", "its frame is %1 x %2 pixels where its header declares %3 x %4"),
                              {image.width, image.height, storedWidth_, storedHeight_}});
    const TOrientation orientation = OrientationOf(image);
    QImage stored = NewBitmap(static_cast<int>(image.width), static_cast<int>(image.height), bitmap.format());
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, &image);
    rgb.format = AVIF_RGB_FORMAT_BGRA; // B G R A in memory: QImage's 32-bit formats
    rgb.depth = 8;
    rgb.pixels = stored.bits();
    rgb.rowBytes = static_cast<std::uint32_t>(stored.bytesPerLine());
    Check(avifImageYUVToRGB(&image, &rgb));
    if (progress && !progress(1)) throw EDecodeStopped();
    DrawUpright(bitmap, stored, orientation, reduction);
}
