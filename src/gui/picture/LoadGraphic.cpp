#include "picture/LoadGraphic.h"

#include "base/Exception.h"
#include "picture/GIFImage.h"
#include "picture/JPEGImage.h"

#include <algorithm>
#include <functional>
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

// The decoder's report with the file named.
EPictureDecode NamedFault(const std::string& name, TGraphicKind kind, const EPictureDecode& error)
{
    return EPictureDecode(name + " cannot be read as a " + (kind == gkGIF ? "GIF" : "JPEG") + " picture (" +
                          error.what() + ")");
}

// Reads the header, then decodes the picture reduced by what `reductionFor`
// makes of its size. The decoder's report is raised with the file named.
QImage Decode(std::vector<std::uint8_t> bytes, TGraphicKind kind, const std::string& name,
              const std::function<int(const TGraphic&)>& reductionFor, std::int64_t maxPixels,
              const TDecodeProgress& progress = {})
{
    const auto picture = GraphicOf(kind);
    if (!picture) return {};
    try {
        picture->LoadFromBytes(std::move(bytes));
        CheckPictureSize(name, picture->Width(), picture->Height(), maxPixels);
        const int reduction = reductionFor(*picture);
        QImage decoded =
            NewBitmap(ReducedSize(picture->Width(), reduction), ReducedSize(picture->Height(), reduction));
        picture->Draw(decoded, reduction, progress);
        return decoded;
    } catch (const EPictureDecode& error) {
        throw NamedFault(name, kind, error);
    }
}

} // namespace

QImage DecodePicture(std::vector<std::uint8_t> bytes, TGraphicKind kind, const std::string& name, int reduction,
                     std::int64_t maxPixels)
{
    return Decode(std::move(bytes), kind, name, [reduction](const TGraphic&) { return reduction; }, maxPixels);
}

void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap, const TDecodeProgress& progress)
{
    if (!GraphicOf(kind)) return;
    bitmap = Decode(ReadPictureFile(path), kind, path, [](const TGraphic&) { return 1; }, MaxPicturePixels, progress);
}

std::optional<QSize> ReadPictureSize(const std::string& path)
{
    const TGraphicKind kind = GraphicKind(path);
    const auto picture = GraphicOf(kind);
    if (!picture) return std::nullopt;
    try {
        picture->LoadFromBytes(ReadPictureFile(path));
    } catch (const EPictureDecode& error) {
        throw NamedFault(path, kind, error);
    }
    CheckPictureSize(path, picture->Width(), picture->Height());
    return QSize(picture->Width(), picture->Height());
}

QImage LoadPreview(const std::string& path, int side)
{
    const TGraphicKind kind = GraphicKind(path);
    if (!GraphicOf(kind)) return {};
    return Decode(ReadPictureFile(path), kind, path,
                  [side](const TGraphic& picture) { return ReductionFor(picture, side); }, MaxPicturePixels);
}
