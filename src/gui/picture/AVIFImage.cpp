/*
 * Decodes AVIF pictures held in memory. ReadHeader only parses the file, for its size and alpha,
 * while Draw parses it again, decodes the frame at full size into a bitmap of its own and then has
 * it turned and reduced onto the caller's. Both take the turn from OrientationOf, so the size
 * reported and the picture drawn agree.
 */
#include "picture/AVIFImage.h"

#include "picture/Orientation.h"

#include <avif/avif.h>

#include <memory>

namespace {

using TDecoder = std::unique_ptr<avifDecoder, void (*)(avifDecoder*)>;

void Check(avifResult result)
{
    if (result != AVIF_RESULT_OK) throw EPictureDecode(std::string("AVIF error: ") + avifResultToString(result));
}

// The decoder reads from the file's bytes without copying them, so the vector must outlive the
// decoder returned.
TDecoder Parsed(const std::vector<std::uint8_t>& file)
{
    TDecoder decoder(avifDecoderCreate(), avifDecoderDestroy);
    // Turns a failed allocation into an exception before the decoder is dereferenced.
    if (!decoder) Check(AVIF_RESULT_OUT_OF_MEMORY);
    decoder->maxThreads = 1;
    decoder->imageCountLimit = 1; // the first frame is all that shows
    Check(avifDecoderSetIOMemory(decoder.get(), file.data(), file.size()));
    Check(avifDecoderParse(decoder.get()));
    return decoder;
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
    const TDecoder decoder = Parsed(file_);
    const avifImage& image = *decoder->image;
    const QSize upright = UprightSize(QSize(static_cast<int>(image.width), static_cast<int>(image.height)),
                                      OrientationOf(image));
    width_ = upright.width();
    height_ = upright.height();
    hasAlpha_ = decoder->alphaPresent != 0;
}

void TAVIFImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    const TDecoder decoder = Parsed(file_);
    // The caller can stop the decode only here and after the colour conversion; the libavif calls
    // in between run to their end.
    if (progress && !progress(0)) throw EDecodeStopped();
    Check(avifDecoderNextImage(decoder.get()));
    avifImage& image = *decoder->image;
    const TOrientation orientation = OrientationOf(image);
    // Takes the size as stored, before any turn, because libavif writes the pixels unturned.
    QImage stored = NewBitmap(static_cast<int>(image.width), static_cast<int>(image.height), bitmap.format());
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, &image);
    rgb.format = AVIF_RGB_FORMAT_BGRA; // B G R A in memory: QImage's 32-bit formats
    rgb.depth = 8;
    // libavif writes straight into the QImage's memory, so it must step by the QImage's own bytes
    // per line.
    rgb.pixels = stored.bits();
    rgb.rowBytes = static_cast<std::uint32_t>(stored.bytesPerLine());
    Check(avifImageYUVToRGB(&image, &rgb));
    if (progress && !progress(1)) throw EDecodeStopped();
    DrawUpright(bitmap, stored, orientation, reduction);
}
