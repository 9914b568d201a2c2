#include "editor/LoadGraphic.h"

#include "core/Exception.h"
#include "editor/GIFImage.h"
#include "editor/JPEGImage.h"

#include <type_traits>

namespace {

QImage NewBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    if (bitmap.isNull() && width > 0 && height > 0)
        throw Exception("Not enough memory for a picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    return bitmap;
}

template <class Picture>
void Decode(const std::string& path, QImage& bitmap)
{
    Picture picture;
    picture.LoadFromFile(path);
    QImage decoded = NewBitmap(picture.Width(), picture.Height());
    if constexpr (std::is_same_v<Picture, TGIFImage>) decoded.fill(Qt::white); // shows under transparent pixels
    picture.Draw(decoded);
    bitmap = std::move(decoded);
}

} // namespace

void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap)
{
    if (kind == gkGIF) Decode<TGIFImage>(path, bitmap);
    else if (kind == gkJPEG) Decode<TJPEGImage>(path, bitmap);
}
