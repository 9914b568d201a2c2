/*
 * Turns the bytes of a picture file into a QImage, choosing the decoder by the bytes themselves
 * and not by the file's name. DecodePicture, LoadGraphic and LoadPreview all go through Decode and
 * differ mainly in how they choose the reduction. Decode reads the header first, checks the size,
 * then allocates the bitmap and draws into it; SVG takes its own path through DrawSvg.
 * ReadPictureSize stops before any pixels are decoded. A decoder's EPictureDecode is raised again
 * with the file's name and format, while other exceptions pass through unchanged.
 */
#include "picture/LoadGraphic.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "import/SvgDocument.h"
#include "picture/AVIFImage.h"
#include "picture/GIFImage.h"
#include "picture/JPEGImage.h"
#include "picture/PNGImage.h"
#include "picture/SvgPicture.h"
#include "picture/WebPImage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text)
{
    // The length is compared first, so memcmp never reads past the end and a file that is too
    // short simply does not match.
    return bytes.size() >= at + text.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// An ISO file whose ftyp box names an AVIF brand, major or compatible.
bool IsAvif(std::span<const std::uint8_t> bytes)
{
    // With 16 bytes present, the box length, the major brand and the version can all be read.
    if (!StartsWith(bytes, 4, "ftyp") || bytes.size() < 16) return false;
    // The box's big-endian length, capped at the file's size so that an overstated one cannot lead
    // the loop past the data.
    const std::size_t box = std::min<std::size_t>(
        bytes.size(), (std::size_t{bytes[0]} << 24) | (std::size_t{bytes[1]} << 16) | (std::size_t{bytes[2]} << 8) | bytes[3]);
    // A box of 24 bytes is looked at in offsets 8, 16 and 20; the version at 12 is stepped over.
    for (std::size_t at = 8; at + 4 <= box; at += at == 8 ? 8 : 4) // the major brand, the version, then the others
        if (StartsWith(bytes, at, "avif") || StartsWith(bytes, at, "avis")) return true;
    return false;
}

// Null stands for a format without a TGraphic; ReadHeader turns it into the message that lists the
// readable kinds.
std::unique_ptr<TGraphic> GraphicOf(TPictureFormat format)
{
    switch (format) {
    case TPictureFormat::GIF: return std::make_unique<TGIFImage>();
    case TPictureFormat::JPEG: return std::make_unique<TJPEGImage>();
    case TPictureFormat::PNG: return std::make_unique<TPNGImage>();
    case TPictureFormat::WebP: return std::make_unique<TWebPImage>();
    case TPictureFormat::AVIF: return std::make_unique<TAVIFImage>();
    case TPictureFormat::SVG:
    case TPictureFormat::None: break;
    }
    return nullptr;
}

// Reads each pixel as a 32-bit QRgb, so the picture must be in a format of that layout. Stops at
// the first row with a pixel that is not fully opaque.
bool IsOpaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(row, row + picture.width(), [](QRgb p) { return qAlpha(p) == 255; })) return false;
    }
    return true;
}

// The largest of 1, 2, 4 and 8 that still leaves the longer side at least `side`.
int ReductionFor(QSize picture, int side)
{
    // For a longer side of 1000 and `side` 200, 500 and 250 are still enough but 125 is not, so
    // the answer is 4. A picture already smaller than `side` keeps 1.
    const int longer = std::max(picture.width(), picture.height());
    int reduction = 1;
    while (reduction < 8 && longer / (reduction * 2) >= side) reduction *= 2;
    return reduction;
}

// The decoder's report on the file `name`, the file named.
EPictureDecode Unreadable(const std::string& name, TPictureFormat format, const EPictureDecode& report)
{
    return EPictureDecode({SaidWithAn(format) ? TRANSLATABLE("TMessage", "%1 cannot be read as an %2 picture (%3)")
                                              : TRANSLATABLE("TMessage", "%1 cannot be read as a %2 picture (%3)"),
                           {name, std::string(PictureFormatName(format)), report.Message()}});
}

// The header of the picture of `format` read from `bytes`; the decoder's
// report raised with the file named.
std::unique_ptr<TGraphic> ReadHeader(std::vector<std::uint8_t> bytes, const std::string& name, TPictureFormat format)
{
    auto picture = GraphicOf(format);
    if (!picture)
        throw Exception({TRANSLATABLE("TMessage", "%1 is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)"),
                         {name}});
    try {
        picture->LoadFromBytes(std::move(bytes));
    } catch (const EPictureDecode& error) {
        throw Unreadable(name, format, error);
    }
    return picture;
}

// An opaque picture is shown as one, which paints faster.
QImage WithoutOpaqueAlpha(QImage picture)
{
    // Only the format label changes, not the pixels, which works because ARGB32 and RGB32 are both
    // 32 bits deep.
    if (picture.hasAlphaChannel() && IsOpaque(picture)) picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QImage DrawSvg(std::span<const std::uint8_t> bytes, const std::string& name, const std::function<int(QSize)>& reductionFor,
               std::int64_t maxPixels, std::shared_ptr<const TSvgPicture>* kept = nullptr)
{
    const auto drawing = TSvgPicture::Read(bytes, name);
    if (kept) *kept = drawing;
    const QSize size = drawing->Size();
    CheckPictureSize(name, size.width(), size.height(), maxPixels);
    const int reduction = reductionFor(size);
    const QRect whole(0, 0, ReducedSize(size.width(), reduction), ReducedSize(size.height(), reduction));
    // Converted to ARGB32 because the opacity test and the relabelling to RGB32 rely on that
    // layout.
    return WithoutOpaqueAlpha(drawing->Render(whole, 1.0 / reduction).convertToFormat(QImage::Format_ARGB32));
}

// Reads the header, then decodes the picture reduced by what `reductionFor`
// makes of its size. The decoder's report is raised with the file named.
// An SVG drawing is handed to `kept`, when given, which is reset once any
// other picture is decoded.
QImage Decode(std::vector<std::uint8_t> bytes, const std::string& name,
              const std::function<int(QSize)>& reductionFor, std::int64_t maxPixels,
              const TDecodeProgress& progress = {}, std::shared_ptr<const TSvgPicture>* kept = nullptr)
{
    // The format has to be found before `bytes` is moved into the picture below.
    const TPictureFormat format = PictureFormatOf(bytes);
    if (format == TPictureFormat::SVG) return DrawSvg(bytes, name, reductionFor, maxPixels, kept);
    const auto picture = ReadHeader(std::move(bytes), name, format);
    // The limit is applied to the full size, before the reduction is chosen and before memory is
    // taken for the bitmap.
    CheckPictureSize(name, picture->Width(), picture->Height(), maxPixels);
    const int reduction = reductionFor(QSize(picture->Width(), picture->Height()));
    // Exactly the size Draw asks for, rounded up: a width of 1001 reduced by 4 gives 251.
    QImage decoded = NewBitmap(ReducedSize(picture->Width(), reduction), ReducedSize(picture->Height(), reduction),
                               picture->HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    try {
        picture->Draw(decoded, reduction, progress);
    } catch (const EPictureDecode& error) {
        throw Unreadable(name, format, error);
    }
    // Reached only after a successful decode, so a failed one leaves the caller's earlier drawing
    // in place.
    if (kept) kept->reset();
    return WithoutOpaqueAlpha(std::move(decoded));
}

} // namespace

const char* PictureFormatName(TPictureFormat format)
{
    static const char* const names[] = {"", "GIF", "JPEG", "PNG", "WebP", "AVIF", "SVG"};
    // Indexed by the enumerator's value, so the names must stay in the order of TPictureFormat,
    // and a new format needs its name here.
    return names[static_cast<int>(format)];
}

bool SaidWithAn(TPictureFormat format) { return format == TPictureFormat::AVIF || format == TPictureFormat::SVG; }

// Fixed signatures are tried first and the SVG test last, once no binary format has matched. For
// WebP, the four bytes between "RIFF" and "WEBPVP" hold a length and are not compared.
TPictureFormat PictureFormatOf(std::span<const std::uint8_t> bytes)
{
    if (StartsWith(bytes, 0, "GIF87a") || StartsWith(bytes, 0, "GIF89a")) return TPictureFormat::GIF;
    if (StartsWith(bytes, 0, "\xFF\xD8\xFF")) return TPictureFormat::JPEG;
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1A\n")) return TPictureFormat::PNG;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WEBPVP")) return TPictureFormat::WebP;
    if (IsAvif(bytes)) return TPictureFormat::AVIF;
    if (LooksLikeSvg(bytes)) return TPictureFormat::SVG;
    return TPictureFormat::None;
}

QImage DecodePicture(std::vector<std::uint8_t> bytes, const std::string& name, int reduction, std::int64_t maxPixels,
                     const TDecodeProgress& progress)
{
    return Decode(std::move(bytes), name, [reduction](QSize) { return reduction; }, maxPixels, progress);
}

void LoadGraphic(const std::string& path, QImage& bitmap, const TDecodeProgress& progress,
                 std::shared_ptr<const TSvgPicture>* drawing)
{
    // Assigned only once Decode has returned, so `bitmap` keeps its old content when loading
    // throws or is stopped.
    bitmap = Decode(ReadPictureFile(path), path, [](QSize) { return 1; }, MaxPicturePixels, progress, drawing);
}

QSize ReadPictureSize(const std::string& path)
{
    std::vector<std::uint8_t> bytes = ReadPictureFile(path);
    const TPictureFormat format = PictureFormatOf(bytes);
    // A drawing has no separate header to read, so it is parsed whole to learn its size.
    if (format == TPictureFormat::SVG) return TSvgPicture::Read(bytes, path)->Size();
    const auto picture = ReadHeader(std::move(bytes), path, format);
    CheckPictureSize(path, picture->Width(), picture->Height());
    return QSize(picture->Width(), picture->Height());
}

QImage LoadPreview(const std::string& path, int side)
{
    // No progress callback is passed, so a preview cannot be stopped midway.
    return Decode(ReadPictureFile(path), path, [side](QSize picture) { return ReductionFor(picture, side); },
                  MaxPicturePixels);
}
