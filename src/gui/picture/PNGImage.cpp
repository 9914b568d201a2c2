#include "picture/PNGImage.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// libpng reports a failure through a longjmp back to the setjmp of the one
// function below that called it, which holds no C++ object with a destructor.
struct Reader {
    const std::vector<std::uint8_t>* file;
    std::size_t at;
    char text[200]; // libpng's words for a failure
    bool stopped;   // the caller asked to stop
};

void ReadBytes(png_structp png, png_bytep into, png_size_t count)
{
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (count > reader->file->size() - reader->at) png_error(png, "Read beyond end of file");
    std::memcpy(into, reader->file->data() + reader->at, count);
    reader->at += count;
}

void Fail(png_structp png, png_const_charp message)
{
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->text, sizeof reader->text, "%s", message);
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

// Chunks besides the picture's own (text, profiles) take at most this.
constexpr png_alloc_size_t MaxChunkBytes = 8 << 20;

struct Target {
    QImage* bitmap;
    int reduction;
    const TDecodeProgress* progress;
    png_bytep row; // one full row of the picture
};

// Returns true, or false with libpng's words in reader.text (empty when stopped).
bool RunLibpng(Reader& reader, int* width, int* height, bool* alpha, bool* interlaced, const Target* target)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, Fail, Warn);
    if (!png) return std::snprintf(reader.text, sizeof reader.text, "out of memory"), false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadBytes);
    png_set_user_limits(png, 1u << 20, 1u << 20); // far past any side allowed; the caller checks the real bound
    png_set_chunk_malloc_max(png, MaxChunkBytes);
    png_read_info(png, info);
    *width = static_cast<int>(png_get_image_width(png, info));
    *height = static_cast<int>(png_get_image_height(png, info));
    const int colour = png_get_color_type(png, info);
    *alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    *interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (target) {
        png_set_expand(png); // palettes, low grey depths and tRNS to 8-bit samples with alpha
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // B G R A in memory: QImage's 32-bit formats
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < *height; ++y) {
                if (*target->progress && y % 64 == 0 &&
                    !(*target->progress)((pass + static_cast<double>(y) / *height) / passes)) {
                    reader.stopped = true;
                    png_destroy_read_struct(&png, &info, nullptr);
                    return false;
                }
                // An interlaced picture fills its rows over the passes, so it is never
                // reduced on the way (see Draw); a reduced one keeps each row's samples.
                const bool direct = target->reduction == 1;
                png_bytep row = direct ? target->bitmap->scanLine(y) : target->row;
                png_read_row(png, row, nullptr);
                if (direct || y % target->reduction != 0) continue;
                auto* out = reinterpret_cast<std::uint32_t*>(target->bitmap->scanLine(y / target->reduction));
                const auto* in = reinterpret_cast<const std::uint32_t*>(row);
                for (int x = 0; x < *width; x += target->reduction) out[x / target->reduction] = in[x];
            }
        }
        // Nothing after the last row is read: a stream that goes on past it
        // (gigabytes of zeros behind a small picture) would be inflated to
        // its end for no pixel.
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

void TPNGImage::ReadHeader()
{
    Reader reader{&file_, 0, {}, false};
    bool alpha = false;
    if (!RunLibpng(reader, &width_, &height_, &alpha, &interlaced_, nullptr)) throw EPictureDecode(reader.text);
    hasAlpha_ = alpha;
}

void TPNGImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    if (interlaced_ && reduction > 1) {
        QImage whole = NewBitmap(width_, height_, bitmap.format());
        Draw(whole, 1, progress);
        SampleInto(bitmap, whole, reduction);
        return;
    }
    Reader reader{&file_, 0, {}, false};
    std::vector<png_byte> row(static_cast<std::size_t>(width_) * 4);
    const Target target{&bitmap, reduction, &progress, row.data()};
    int width = 0, height = 0;
    bool alpha = false, interlaced = false;
    if (RunLibpng(reader, &width, &height, &alpha, &interlaced, &target)) return;
    if (reader.stopped) throw EDecodeStopped();
    throw EPictureDecode(reader.text);
}
