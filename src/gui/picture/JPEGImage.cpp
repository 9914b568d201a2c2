#include "picture/JPEGImage.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "picture/JPEGLayout.h"
#include "picture/Orientation.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
#include <libexif/exif-data.h>

#include <memory>

namespace {

// libjpeg reports a failure by calling error_exit, which must not return.
// It jumps back into the one function below that called setjmp; that
// function holds no C++ object with a destructor, so the jump skips none.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char* text; // libjpeg's words for the failure go here
};

// No encoder writes more than a few dozen scans; each scan costs a pass over
// the whole picture, so a file of hundreds takes seconds for nothing.
constexpr int MaxScans = 100;
constexpr int TooManyScans = -2; // RunLibjpeg's answer for that refusal
constexpr int Stopped = -3;      // and for a decode its caller stopped

// libjpeg's progress monitor: counts the scans, and tells the caller how
// far the decode has come, which may ask it to stop.
struct ProgressWatch {
    jpeg_progress_mgr base;
    const TDecodeProgress* progress;
    volatile int refusal; // 0, TooManyScans or Stopped
};

void WatchProgress(j_common_ptr cinfo)
{
    auto* watch = reinterpret_cast<ProgressWatch*>(cinfo->progress);
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans) watch->refusal = TooManyScans;
    else if (*watch->progress) {
        const jpeg_progress_mgr& at = watch->base;
        const double pass = at.pass_limit > 0 ? static_cast<double>(at.pass_counter) / static_cast<double>(at.pass_limit) : 0;
        const double done = at.total_passes > 0 ? (at.completed_passes + pass) / at.total_passes : 0;
        if (!(*watch->progress)(done)) watch->refusal = Stopped;
    }
    if (watch->refusal != 0) cinfo->err->error_exit(cinfo);
}

void ErrorExit(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    cinfo->err->format_message(cinfo, errors->text);
    std::longjmp(errors->jump, 1);
}

void SilentMessage(j_common_ptr) {}

// Where decoded rows go; the callbacks run between libjpeg's calls.
struct RowTarget {
    unsigned char* (*RowAt)(void* context, int row);
    void (*Convert)(void* context, int row, const unsigned char* scanline, int width, int components, bool inverted);
    void* context;
    unsigned char* scratch; // one scanline of up to 4 components
};

enum class Step { Header, Decode };

// Returns 0, TooManyScans, Stopped, or libjpeg's message number of the
// failure, whose words are then in `text` (JMSG_LENGTH_MAX bytes).
int RunLibjpeg(const unsigned char* data, unsigned long size, Step step, int* width, int* height, int reduction,
               const RowTarget* target, const TDecodeProgress* progress, char* text)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    errors.text = text;
    ProgressWatch scans{};
    scans.base.progress_monitor = WatchProgress;
    scans.progress = progress;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = SilentMessage;
    if (setjmp(errors.jump)) {
        const int code = scans.refusal != 0 ? scans.refusal : errors.base.msg_code;
        jpeg_destroy_decompress(&cinfo);
        return code == 0 ? -1 : code;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &scans.base;
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    if (step == Step::Decode) {
        // A progressive file keeps every coefficient of the picture: at most
        // 8 bytes a pixel with four components, plus working room.
        cinfo.mem->max_memory_to_use = static_cast<long>(std::int64_t{*width} * *height * 8 + (64 << 20));
        cinfo.scale_num = 1;
        cinfo.scale_denom = static_cast<unsigned>(reduction);
        cinfo.dct_method = JDCT_ISLOW;
        cinfo.do_block_smoothing = TRUE;
        cinfo.buffered_image = FALSE;
        const bool fourComponents = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = fourComponents ? JCS_CMYK
                                : cinfo.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE
                                                                           : JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        const bool direct = cinfo.out_color_space == JCS_EXT_BGRX;
        while (cinfo.output_scanline < cinfo.output_height) {
            const int row = static_cast<int>(cinfo.output_scanline);
            JSAMPROW line = direct ? target->RowAt(target->context, row) : target->scratch;
            jpeg_read_scanlines(&cinfo, &line, 1);
            if (!direct)
                target->Convert(target->context, row, target->scratch, static_cast<int>(cinfo.output_width),
                                cinfo.output_components, cinfo.saw_Adobe_marker != 0);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

// The refusal of a file with more than MaxScans scans, whether counted
// before decoding or by libjpeg on the way.
[[noreturn]] void RefuseScans()
{
    throw EPictureDecode({TRANSLATABLE("TMessage", "JPEG error: the picture has more than %1 scans"), {MaxScans}});
}

// Runs libjpeg as RunLibjpeg does, and raises its failure.
void RunOrThrow(const unsigned char* data, unsigned long size, Step step, int* width, int* height, int reduction,
                const RowTarget* target, const TDecodeProgress& progress = {})
{
    char text[JMSG_LENGTH_MAX] = {};
    const int code = RunLibjpeg(data, size, step, width, height, reduction, target, &progress, text);
    if (code == Stopped) throw EDecodeStopped();
    if (code == TooManyScans) RefuseScans();
    if (code != 0 && *text) throw EPictureDecode({TRANSLATABLE("TMessage", "JPEG error #%1: %2"), {code, std::string(text)}});
    if (code != 0) throw EPictureDecode({TRANSLATABLE("TMessage", "JPEG error #%1"), {code}});
}

unsigned char* RowOf(void* context, int row) { return static_cast<QImage*>(context)->scanLine(row); }

void ConvertRow(void* context, int row, const unsigned char* scanline, int width, int components, bool inverted)
{
    auto* out = reinterpret_cast<QRgb*>(static_cast<QImage*>(context)->scanLine(row));
    for (int x = 0; x < width; ++x) {
        const unsigned char* in = scanline + x * components;
        if (components == 1) {
            out[x] = qRgb(in[0], in[0], in[0]);
            continue;
        }
        // Adobe writes CMYK inverted: 255 means no ink.
        const int c = inverted ? in[0] : 255 - in[0];
        const int m = inverted ? in[1] : 255 - in[1];
        const int y = inverted ? in[2] : 255 - in[2];
        const int k = inverted ? in[3] : 255 - in[3];
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// The orientation an Exif segment gives, read with libexif once its
// directories are known to be bounded; Upright for none.
TOrientation ReadOrientation(std::span<const std::uint8_t> segment)
{
    if (segment.empty()) return Upright;
    if (std::optional<TMessage> fault = ExifFault(segment)) throw EPictureDecode(std::move(*fault));
    const std::unique_ptr<ExifData, void (*)(ExifData*)> exif(
        exif_data_new_from_data(segment.data(), static_cast<unsigned>(segment.size())), exif_data_unref);
    if (!exif) return Upright;
    if (ExifEntry* entry = exif_data_get_entry(exif.get(), EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2) {
        const int value = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
        if (value >= 1 && value <= 8) return static_cast<TOrientation>(value);
    }
    return Upright;
}

} // namespace

void TJPEGImage::ReadHeader()
{
    int width = 0, height = 0;
    RunOrThrow(file_.data(), file_.size(), Step::Header, &width, &height, 1, nullptr);
    // Counted before decoding, so a file of many scans costs no pass over the picture.
    const TJpegLayout layout = ReadJpegLayout(file_);
    if (layout.Scans > MaxScans) RefuseScans();
    orientation_ = ReadOrientation(layout.Exif);
    const QSize upright = UprightSize(QSize(width, height), orientation_);
    width_ = upright.width();
    height_ = upright.height();
}

void TJPEGImage::Draw(QImage& bitmap, int reduction, const TDecodeProgress& progress) const
{
    // A picture stored other than upright is decoded as stored, then turned.
    const QSize storedSize = UprightSize(bitmap.size(), orientation_); // the same turn back
    QImage stored = orientation_ == Upright
                        ? QImage()
                        : NewBitmap(storedSize.width(), storedSize.height(), QImage::Format_RGB32);
    QImage& into = orientation_ == Upright ? bitmap : stored;
    std::vector<unsigned char> scratch(static_cast<std::size_t>(std::max(width_, height_)) * 4);
    const RowTarget target{RowOf, ConvertRow, &into, scratch.data()};
    int width = 0, height = 0;
    RunOrThrow(file_.data(), file_.size(), Step::Decode, &width, &height, reduction, &target, progress);
    if (orientation_ != Upright) DrawUpright(bitmap, stored, orientation_);
}
