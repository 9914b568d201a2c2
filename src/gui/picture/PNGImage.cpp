#include "picture/PNGImage.h"

#include "base/Translatable.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Chunks besides the picture's own (text, profiles) take at most this.
constexpr png_alloc_size_t MaxChunkBytes = 8 << 20;

struct Target {
    QImage* bitmap;
    int reduction;
    const TDecodeProgress* progress;
};

// libpng's progressive reader is pushed the file a piece at a time and calls
// back with the header and each row; it reports a failure through a longjmp
// back to the setjmp of RunLibpng, which holds no C++ object with a
// destructor. Once the last row is in, nothing more is pushed, and libpng
// inflates no more of the piece it has: a compressed stream that goes on
// past the last row (gigabytes of zeros behind a small picture) is not
// inflated.
struct Reader {
    const Target* target = nullptr; // nothing: the header alone
    int width = 0, height = 0;
    bool alpha = false, interlaced = false;
    std::int64_t rows = 0;     // rows of every pass in all
    std::int64_t rowsLeft = 0; // of them still to come
    bool done = false;         // the header, or the last row, is in
    bool stopped = false;      // the caller asked to stop
    char text[200] = {};       // libpng's words for a failure
    const char* own = nullptr; // or this program's, a form of TMessage
};

EPictureDecode Failure(const Reader& reader)
{
    return reader.own ? EPictureDecode(reader.own) : EPictureDecode(std::string(reader.text));
}

void Fail(png_structp png, png_const_charp message)
{
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->text, sizeof reader->text, "%s", message);
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

// The rows libpng hands over in all: in each of Adam7's passes that has columns, its rows.
std::int64_t RowsToCome(int width, int height, bool interlaced)
{
    if (!interlaced) return height;
    std::int64_t rows = 0;
    for (int pass = 0; pass < 7; ++pass)
        if (PNG_PASS_COLS(static_cast<png_uint_32>(width), pass) > 0) rows += PNG_PASS_ROWS(static_cast<png_uint_32>(height), pass);
    return rows;
}

void HeaderRead(png_structp png, png_infop info)
{
    auto* reader = static_cast<Reader*>(png_get_progressive_ptr(png));
    reader->width = static_cast<int>(png_get_image_width(png, info));
    reader->height = static_cast<int>(png_get_image_height(png, info));
    const int colour = png_get_color_type(png, info);
    reader->alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    reader->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    reader->rows = reader->rowsLeft = RowsToCome(reader->width, reader->height, reader->interlaced);
    if (!reader->target || reader->rowsLeft == 0) {
        reader->done = true;
        png_process_data_pause(png, 0); // at the first IDAT's start, before any of its data
        return;
    }
    png_set_expand(png); // palettes, low grey depths and tRNS to 8-bit samples with alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // B G R A in memory: QImage's 32-bit formats
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// An interlaced picture fills its rows over the passes, so it is never
// reduced on the way (see Draw); a reduced one keeps each row's samples.
void RowRead(png_structp png, png_bytep row, png_uint_32 y, int)
{
    auto* reader = static_cast<Reader*>(png_get_progressive_ptr(png));
    if (!row) return; // a row this pass leaves as it is
    const Target& target = *reader->target;
    if (target.reduction == 1) {
        png_progressive_combine_row(png, target.bitmap->scanLine(static_cast<int>(y)), row);
    } else if (y % static_cast<png_uint_32>(target.reduction) == 0) {
        auto* out = reinterpret_cast<std::uint32_t*>(target.bitmap->scanLine(static_cast<int>(y) / target.reduction));
        const auto* in = reinterpret_cast<const std::uint32_t*>(row);
        for (int x = 0; x < reader->width; x += target.reduction) out[x / target.reduction] = in[x];
    }
    // Nothing is paused here (a pause inside the data of a chunk loses
    // libpng's count of it); libpng itself inflates nothing after the last
    // row, and the next piece is not pushed.
    if (--reader->rowsLeft == 0) reader->done = true;
    else if (*target.progress && reader->rowsLeft % 64 == 0 &&
             !(*target.progress)(1 - static_cast<double>(reader->rowsLeft) / static_cast<double>(reader->rows)))
        reader->stopped = true;
}

// True once the header (no target) or the whole picture is read; false with
// the words for the failure in reader.text or reader.own, or when stopped.
bool RunLibpng(const std::vector<std::uint8_t>& file, Reader& reader)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, Fail, Warn);
    if (!png) return reader.own = TRANSLATABLE("TMessage", "out of memory"), false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_user_limits(png, 1u << 20, 1u << 20); // far past any side allowed; the caller checks the real bound
    png_set_chunk_malloc_max(png, MaxChunkBytes);
    png_set_progressive_read_fn(png, &reader, HeaderRead, reader.target ? RowRead : nullptr, nullptr);
    for (std::size_t at = 0; at < file.size() && !reader.done && !reader.stopped; at += DecodePieceBytes) {
        const std::size_t piece = std::min(DecodePieceBytes, file.size() - at);
        png_process_data(png, info, const_cast<png_bytep>(file.data() + at), piece);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!reader.done && !reader.stopped) reader.own = TRANSLATABLE("TMessage", "Read beyond end of file");
    return reader.done;
}

} // namespace

void TPNGImage::ReadHeader()
{
    Reader reader;
    if (!RunLibpng(file_, reader)) throw Failure(reader);
    width_ = reader.width;
    height_ = reader.height;
    hasAlpha_ = reader.alpha;
    interlaced_ = reader.interlaced;
}

void TPNGImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    if (interlaced_ && reduction > 1) {
        QImage whole = NewBitmap(width_, height_, bitmap.format());
        Draw(whole, 1, progress);
        SampleInto(bitmap, whole, reduction);
        return;
    }
    const Target target{&bitmap, reduction, &progress};
    Reader reader{&target};
    if (RunLibpng(file_, reader)) return;
    if (reader.stopped) throw EDecodeStopped();
    throw Failure(reader);
}
