/*
 * Holds what the picture decoders share: taking in a file's bytes, allocating a bitmap and
 * thinning out a picture decoded at full size.
 */
#include "picture/Graphic.h"

void TGraphic::LoadFromBytes(std::vector<std::uint8_t> bytes)
{
    file_ = std::move(bytes);
    ReadHeader();
}

QImage NewBitmap(int width, int height, QImage::Format format)
{
    QImage bitmap(width, height, format);
    // A null bitmap is an error only when both sides are positive, since QImage is also null for
    // an empty size.
    if (bitmap.isNull() && width > 0 && height > 0)
        throw Exception({TRANSLATABLE("TMessage", "Not enough memory for a picture of %1 x %2 pixels"), {width, height}});
    return bitmap;
}

void SampleInto(QImage& reduced, const QImage& whole, int reduction)
{
    for (int y = 0; y < reduced.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(whole.constScanLine(y * reduction));
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < reduced.width(); ++x) out[x] = in[x * reduction];
    }
}
