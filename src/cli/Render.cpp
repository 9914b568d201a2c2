// linkweave-cli render: the map's picture with its regions, as the editor paints them.
#include "CommandParts.h"

#include "base/Exception.h"
#include "document/PathName.h"
#include "picture/LoadGraphic.h"
#include "picture/RegionPainter.h"
#include "storage/AtomicSave.h"
#include "storage/MapFile.h"
#include "storage/RegularFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// 1 to 7, or 0.5, 0.25 and 0.125.
TZoom Zoom(const std::string& text)
{
    // The three reducing factors are matched as exact text, so "0.50" or ".5" falls through to the
    // digit check and is refused.
    if (text == "0.5") return TZoom::Reduced(2);
    if (text == "0.25") return TZoom::Reduced(4);
    if (text == "0.125") return TZoom::Reduced(8);
    // One character from '1' to '7' is accepted, which rules out empty text, "0", "8" and "10".
    // Subtracting '0' then turns '3' into the number 3, which converts to an enlarging zoom.
    if (text.size() != 1 || text[0] < '1' || text[0] > '7') throw WrongCall{};
    return text[0] - '0';
}

} // namespace

int Render(const std::vector<std::string>& args, const TStreams&)
{
    // The option and its value move both paths two places on, hence four arguments with --zoom and
    // two without. A --zoom that lacks its value or a path fails the count.
    const bool zoomed = !args.empty() && args[0] == "--zoom";
    if (args.size() != (zoomed ? 4u : 2u)) throw WrongCall{};
    const TZoom zoom = zoomed ? Zoom(args[1]) : TZoom();
    const std::string& mapPath = args[zoomed ? 2 : 0];
    const std::string& outPath = args[zoomed ? 3 : 1];
    RefuseOutputOverInput(outPath, mapPath, "the input file");
    const Tlzrw1 compressor;
    const auto document = LoadMapFile(mapPath, compressor);
    const std::string picturePath = ReadText(document->GraphicFile);
    if (picturePath.empty()) throw Exception(mapPath + " names no picture");
    // The picture's path is known only once the map is loaded, so this second check can't join the
    // first. It still comes before anything is written.
    RefuseOutputOverInput(outPath, picturePath, "the map's picture");
    // The output's size from the picture's header, before anything is decoded.
    const QSize size = ReadPictureSize(picturePath);
    // Widened to 64 bits before multiplying, so a large side times the zoom can't overflow an int.
    // The area is multiplied only after both sides have passed their own limit. A 6000 x 5000
    // picture at zoom 3 gives 18000 x 15000: each side fits, but 270 million pixels exceed the
    // limit of 100 megapixels.
    const std::int64_t width = std::int64_t{size.width()} * zoom.Times, height = std::int64_t{size.height()} * zoom.Times;
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw Exception(picturePath + " is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                        " pixels; at zoom " + std::to_string(zoom.Times) + " the rendering would be " +
                        std::to_string(width) + " x " + std::to_string(height) +
                        ", larger than the 100 megapixels and 32,767 pixels a side a rendering may have");
    QImage picture;
    std::shared_ptr<const TSvgPicture> drawing;
    LoadGraphic(picturePath, picture, {}, &drawing);
    // Transparent parts stay transparent in the output.
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QRect view(0, 0, zoom.ViewLength(picture.width()), zoom.ViewLength(picture.height()));
    // An SVG enlarged is drawn sharp as the frame itself, with no blank frame beside it.
    QImage frame;
    // At zoom 1 or reduced, a drawing takes the other branch and is painted from its decoded
    // pixels like other pictures.
    if (drawing && zoom.Times > 1) {
        frame = drawing->Render(view, zoom.Times).convertToFormat(format);
    } else {
        frame = QImage(view.size(), format);
        // A reduced picture is shrunk first and then painted at 1, while an enlarged one is
        // multiplied as it is painted.
        if (zoom.Divisor > 1) PaintPicture(frame, QPoint(0, 0), ReducedPicture(picture, zoom.Divisor), 1);
        else PaintPicture(frame, QPoint(0, 0), picture, zoom.Times);
    }
    // Painted after the picture so that the regions lie on top, and with the same zoom so that
    // they line up with it.
    PaintRegions(frame, QPoint(0, 0), *document, TRegionIndex(*document), zoom, QColor(255, 0, 0));

    // The PNG is encoded in memory first, so a failing encoder throws before the output file is
    // touched.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(frame)) throw Exception("Cannot write " + outPath + ": " + writer.errorString().toStdString());
    const QByteArray& bytes = png.data();
    SaveFileAtomically(outPath, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())});
    return 0;
}
