/*
 * Loads a picture into a fresh 32-bit bitmap and gives it to the caller only once decoding has
 * succeeded. LoadGraphic picks the decoder by kind, and Decode runs it in a fixed order: load to
 * learn the size, allocate, fill the background, draw, move the result out.
 */
#include "editor/LoadGraphic.h"

#include "core/Exception.h"
#include "editor/GIFImage.h"
#include "editor/JPEGImage.h"

#include <optional>

namespace {

QImage NewBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    // A null image for a positive size means the allocation failed; an empty size such as 0 x 5 is
    // null too but is no error here.
    if (bitmap.isNull() && width > 0 && height > 0)
        throw Exception("Not enough memory for a picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    return bitmap;
}

// `background` shows where the picture leaves pixels unpainted (a GIF's
// transparent colour); a JPEG paints them all and needs none.
void Decode(TGraphic& picture, const std::string& path, QImage& bitmap, std::optional<QColor> background)
{
    picture.LoadFromFile(path);
    QImage decoded = NewBitmap(picture.Width(), picture.Height());
    // Has to come before Draw: a new QImage's pixels are uninitialised, and those the picture
    // skips would show garbage.
    if (background) decoded.fill(*background);
    picture.Draw(decoded);
    // Comes last, so that an exception in an earlier step leaves the caller's bitmap untouched.
    bitmap = std::move(decoded);
}

} // namespace

void LoadGraphic(const std::string& path, TGraphicKind kind, QImage& bitmap)
{
    if (kind == gkGIF) {
        TGIFImage gif;
        Decode(gif, path, bitmap, QColor(Qt::white));
    } else if (kind == gkJPEG) {
        TJPEGImage jpeg;
        Decode(jpeg, path, bitmap, std::nullopt);
    }
}
