#include "picture/LoadGraphic.h"

#include "base/Exception.h"
#include "picture/GIFImage.h"
#include "picture/JPEGImage.h"

#include <algorithm>
#include <memory>

namespace {

QImage NewBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    if (bitmap.isNull() && width > 0 && height > 0)
        throw Exception("Not enough memory for a picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    return bitmap;
}

std::unique_ptr<TGraphic> GraphicOf(TGraphicKind kind)
{
    if (kind == gkGIF) return std::make_unique<TGIFImage>();
    if (kind == gkJPEG) return std::make_unique<TJPEGImage>();
    return nullptr;
}

// The largest of 1, 2, 4 and 8 that still leaves the longer side at least `side`.
int ReductionFor(const TGraphic& picture, int side)
{
    const int longer = std::max(picture.Width(), picture.Height());
    int reduction = 1;
    while (reduction < 8 && longer / (reduction * 2) >= side) reduction *= 2;
    return reduction;
}

QImage Decode(TGraphic& picture, const std::string& name, int reduction, std::int64_t maxPixels)
{
    CheckPictureSize(name, picture.Width(), picture.Height(), maxPixels);
    QImage decoded = NewBitmap(ReducedSize(picture.Width(), reduction), ReducedSize(picture.Height(), reduction));
    picture.Draw(decoded, reduction);
    return decoded;
}

} // namespace

QImage DecodePicture(std::vector<std::uint8_t> bytes, TGraphicKind kind, const std::string& name, int reduction,
                     std::int64_t maxPixels)
{
    const auto picture = GraphicOf(kind);
    if (!picture) return {};
    picture->LoadFromBytes(std::move(bytes));
    return Decode(*picture, name, reduction, maxPixels);
}

void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap)
{
    if (!GraphicOf(kind)) return;
    bitmap = DecodePicture(ReadPictureFile(path), kind, path, 1);
}

QImage LoadPreview(const std::string& path, int side)
{
    const auto picture = GraphicOf(GraphicKind(path));
    if (!picture) return {};
    picture->LoadFromBytes(ReadPictureFile(path));
    return Decode(*picture, path, ReductionFor(*picture, side), MaxPicturePixels);
}
