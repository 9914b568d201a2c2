/*
 * Turns QImages into real JPEG, GIF, PNG, WebP and AVIF files through each format's own library,
 * and decodes WebP and AVIF files back for reference pixels. The writers share no state: each
 * opens its own encoder, feeds it rows or a whole ARGB32 buffer, and frees it before returning.
 * WebP and AVIF are encoded in memory and then written out in one piece, while JPEG, GIF and PNG
 * go to the file as they are encoded. PngEncoderInput works out the pixels a PNG kind can hold,
 * and WritePng encodes that result, so a test can compare against it exactly. The last functions
 * build Exif segments and PNG chunks byte by byte, for files that no encoder would produce.
 */
#include "PictureFixtures.h"

#include "TempDir.h"

#include <avif/avif.h>
#include <gif_lib.h>
#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The Exif segment that gives `orientation`, as libexif writes it.
std::vector<unsigned char> ExifOrientation(int orientation)
{
    // The order of calls matters: libexif finds an entry's byte order through the content and data
    // it belongs to, so the entry is added to the directory before it is initialized. Initializing
    // allocates entry->data, which the next line fills in the same big-endian order.
    ExifData* exif = exif_data_new();
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_MOTOROLA);
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, static_cast<ExifShort>(orientation));
    // The directory holds its own reference, so this gives up only the local one.
    exif_entry_unref(entry);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    exif_data_save_data(exif, &data, &size);
    // The bytes are copied out because `data` is a C allocation that has to go back through
    // free(). They already start with the "Exif" header an APP1 marker needs.
    std::vector<unsigned char> segment(data, data + size);
    free(data);
    exif_data_unref(exif);
    return segment;
}

// Declared ahead of the two public writers, which differ only in what they pass: orientation 0
// means that no Exif segment is written.
void WriteJpegFile(const std::string& path, const QImage& picture, TJpegKind kind, int orientation);

} // namespace

void WriteJpeg(const std::string& path, const QImage& picture, TJpegKind kind) { WriteJpegFile(path, picture, kind, 0); }

void WriteOrientedJpeg(const std::string& path, const QImage& stored, int orientation)
{
    WriteJpegFile(path, stored, TJpegKind::Colour, orientation);
}

namespace {

void WriteJpegFile(const std::string& path, const QImage& picture, TJpegKind kind, int orientation)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    const bool grey = kind == TJpegKind::Greyscale;
    const bool cmyk = kind == TJpegKind::AdobeCmyk;
    cinfo.input_components = grey ? 1 : cmyk ? 4 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    // Needs in_color_space, set just above, to choose the file's colour space: YCbCr for RGB
    // input, while CMYK stays CMYK and gets an Adobe marker. It resets the other parameters, so
    // quality and scans are set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (kind == TJpegKind::Progressive) jpeg_simple_progression(&cinfo);
    // Declared outside the branch because cinfo keeps a pointer into it until compression
    // finishes.
    std::vector<jpeg_scan_info> scans;
    if (kind == TJpegKind::ManyScans) {
        // One scan carries the DC coefficient of all three components together. The AC scans below
        // take one component and one coefficient each, as progressive JPEG allows just one
        // component in an AC scan: 1 + 3 * 63 = 190 scans.
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < 3; ++component)
            for (int k = 1; k < 64; ++k) scans.push_back({1, {component, 0, 0, 0}, k, k, 0, 0});
        cinfo.scan_info = scans.data();
        cinfo.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    // A marker can be written only between jpeg_start_compress and the first scanline. JPEG_APP0 +
    // 1 is APP1, where Exif data lives.
    if (orientation != 0) {
        const std::vector<unsigned char> exif = ExifOrientation(orientation);
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    // Sized for four samples a pixel, the CMYK case; with fewer components libjpeg reads only the
    // front of the row.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width()) * 4);
    // jpeg_write_scanlines advances next_scanline, so it serves as the loop's counter.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            JSAMPLE* out = &row[static_cast<std::size_t>(x * cinfo.input_components)];
            if (grey) {
                out[0] = static_cast<JSAMPLE>(qGray(p));
            } else if (cmyk) { // inverted, as Adobe writes it: 255 is no ink
                // The brightest channel becomes the black sample and the others are scaled up
                // against it, so a reader gets red back as out[0] * out[3] / 255. For (100, 50,
                // 200) k is 200 and the samples are 127, 63, 255, 200; red comes back as 99 after
                // truncation. Black has k = 0, and the test on k avoids dividing by it.
                const int k = std::max({qRed(p), qGreen(p), qBlue(p)});
                out[0] = static_cast<JSAMPLE>(k ? qRed(p) * 255 / k : 0);
                out[1] = static_cast<JSAMPLE>(k ? qGreen(p) * 255 / k : 0);
                out[2] = static_cast<JSAMPLE>(k ? qBlue(p) * 255 / k : 0);
                out[3] = static_cast<JSAMPLE>(k);
            } else {
                out[0] = static_cast<JSAMPLE>(qRed(p));
                out[1] = static_cast<JSAMPLE>(qGreen(p));
                out[2] = static_cast<JSAMPLE>(qBlue(p));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

} // namespace

namespace {

// GIF colour tables hold a power of two of colours, so the size is rounded up and the rest filled
// with black: 5 colours make a table of 8, and an empty list makes one of 2. giflib copies the
// table; the caller releases the map with GifFreeMapObject.
ColorMapObject* MakeColourMap(const std::vector<QRgb>& colours)
{
    int size = 2;
    while (size < static_cast<int>(colours.size())) size *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        table[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])), static_cast<GifByteType>(qGreen(colours[i])),
                                static_cast<GifByteType>(qBlue(colours[i]))};
    return GifMakeMapObject(size, table.data());
}

} // namespace

void WriteGif(const std::string& path, int screenWidth, int screenHeight, const std::vector<QRgb>& colours,
              const std::vector<TGifFrame>& frames)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) throw std::runtime_error("cannot write " + path);
    // Asks for GIF89a, the version that has graphic control extensions. It must come before the
    // screen descriptor, which writes the file's header.
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = MakeColourMap(colours);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, global);
    for (const TGifFrame& frame : frames) {
        // The block applies to the image that follows it. Its bytes are the flags (bit 0: a
        // transparent index is given), the delay as a little-endian 10 hundredths of a second, and
        // the transparent index. A negative `transparent` clears the flag.
        GifByteType control[4] = {static_cast<GifByteType>(frame.transparent >= 0 ? 1 : 0), 10, 0,
                                  static_cast<GifByteType>(frame.transparent >= 0 ? frame.transparent : 0)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
        // With a null local map the frame uses the global table. giflib keeps its own copy of a
        // map, so this one is freed at the end of each frame.
        ColorMapObject* local = frame.localColours.empty() ? nullptr : MakeColourMap(frame.localColours);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local);
        // The file's row order. giflib writes rows as they come and only flags the image as
        // interlaced, so the four passes are laid out here: a height of 10 gives 0, 8, then 4,
        // then 2, 6, then 1, 3, 5, 7, 9.
        std::vector<int> order;
        if (frame.interlaced) {
            const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < frame.height; y += steps[pass]) order.push_back(y);
        } else {
            for (int y = 0; y < frame.height; ++y) order.push_back(y);
        }
        for (const int y : order) {
            // EGifPutLine takes a non-const pointer, so each row is copied out of the const frame.
            // `pixels` must hold width * height indexes.
            std::vector<GifPixelType> line(frame.pixels.begin() + y * frame.width,
                                           frame.pixels.begin() + (y + 1) * frame.width);
            EGifPutLine(gif, line.data(), frame.width);
        }
        if (local) GifFreeMapObject(local);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(global);
}

// A `keep` beyond the file's size would extend it with zeros, and a negative one turns into a huge
// size. A failure throws std::filesystem::filesystem_error.
void TruncateFile(const std::string& path, long keep)
{
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(keep));
}

namespace {

struct PngKind {
    int colourType, bitDepth;
    bool interlaced;
};

// A name not listed, "rgba8" among them, gives 8-bit RGBA; "interlaced" is that same kind with
// Adam7 on.
PngKind PngKindNamed(const std::string& kind)
{
    if (kind == "rgb16") return {PNG_COLOR_TYPE_RGB, 16, false};
    if (kind == "grey1") return {PNG_COLOR_TYPE_GRAY, 1, false};
    if (kind == "grey4") return {PNG_COLOR_TYPE_GRAY, 4, false};
    if (kind == "grey16") return {PNG_COLOR_TYPE_GRAY, 16, false};
    if (kind == "greyalpha8") return {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false};
    if (kind == "palette") return {PNG_COLOR_TYPE_PALETTE, 8, false};
    return {PNG_COLOR_TYPE_RGB_ALPHA, 8, kind == "interlaced"};
}

// The sample of an 8-bit value at a bit depth, and back, as PNG scales them.
int Down(int value, int depth) { return depth >= 8 ? value : value * ((1 << depth) - 1) / 255; }
// At depth 4 a value of 100 goes down to 5 and comes up as 85. Down truncates, so at depth 1 only
// 255 becomes 1. Up is exact at depths 1, 2 and 4, since 255 divides evenly by 1, 3 and 15.
int Up(int sample, int depth) { return depth >= 8 ? sample : sample * 255 / ((1 << depth) - 1); }

} // namespace

// WritePng calls this too, so the expected pixels and the file come from the same reduction. RGBA
// kinds match no branch and keep their pixels as they are.
QImage PngEncoderInput(const QImage& picture, const std::string& kind)
{
    const PngKind k = PngKindNamed(kind);
    QImage held = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x) {
            const QRgb p = held.pixel(x, y);
            int a = qAlpha(p);
            if (k.colourType == PNG_COLOR_TYPE_GRAY) {
                // Going down and up again leaves a value the depth can hold, and Down in WritePng
                // then finds the same sample: 100 becomes 85 at depth 4, and 85 goes down to 5
                // again.
                const int grey = Up(Down(qGray(p), k.bitDepth), k.bitDepth);
                held.setPixel(x, y, qRgb(grey, grey, grey));
            } else if (k.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
                held.setPixel(x, y, qRgba(qGray(p), qGray(p), qGray(p), a));
            } else if (k.colourType == PNG_COLOR_TYPE_RGB) {
                held.setPixel(x, y, qRgb(qRed(p), qGreen(p), qBlue(p)));
            } else if (k.colourType == PNG_COLOR_TYPE_PALETTE) {
                a = a < 128 ? 0 : 255; // the palette keeps a transparent entry and opaque ones
                // All transparent pixels become the same value, the one WritePng puts at palette
                // index 0.
                held.setPixel(x, y, a == 0 ? qRgba(0, 0, 0, 0) : qRgb(qRed(p), qGreen(p), qBlue(p)));
            }
        }
    return held;
}

void WritePng(const std::string& path, const QImage& picture, const std::string& kind)
{
    const PngKind k = PngKindNamed(kind);
    const QImage held = PngEncoderInput(picture, kind);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(held.width()), static_cast<png_uint_32>(held.height()),
                 k.bitDepth, k.colourType, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<QRgb> palette;
    if (k.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Index 0 is kept for transparency, whether or not a pixel uses it, so that tRNS needs
        // just one byte; entries past its end count as opaque. At 8 bits a palette has 256
        // entries, which leaves room for 255 opaque colours.
        palette.push_back(qRgba(0, 0, 0, 0));
        for (int y = 0; y < held.height(); ++y)
            for (int x = 0; x < held.width(); ++x)
                if (std::find(palette.begin(), palette.end(), held.pixel(x, y)) == palette.end())
                    palette.push_back(held.pixel(x, y));
        std::vector<png_color> colours;
        for (const QRgb c : palette) colours.push_back({static_cast<png_byte>(qRed(c)), static_cast<png_byte>(qGreen(c)),
                                                        static_cast<png_byte>(qBlue(c))});
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_byte transparent = 0;
        png_set_tRNS(png, info, &transparent, 1, nullptr);
    }
    // Writes the header and the chunks set so far, so the palette and its transparency must be set
    // before it.
    png_write_info(png, info);
    // Gives 7 passes for Adam7 and 1 otherwise. Each pass is handed every row in full, and libpng
    // picks out the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    const int channels = k.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : k.colourType == PNG_COLOR_TYPE_RGB ? 3
                         : k.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    const int bytesPerSample = k.bitDepth == 16 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < held.height(); ++y) {
            // Zeroed for each row because samples under 8 bits are OR-ed into it. For those depths
            // it is larger than the packed row, of which libpng reads only the part it needs.
            std::vector<png_byte> row(static_cast<std::size_t>(held.width() * channels * bytesPerSample + 8), 0);
            for (int x = 0; x < held.width(); ++x) {
                const QRgb p = held.pixel(x, y);
                int samples[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
                // PngEncoderInput has made the three channels equal, so red is the grey value;
                // alpha moves next to it, where a two-channel row expects it.
                if (k.colourType == PNG_COLOR_TYPE_GRAY || k.colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
                    samples[0] = qRed(p), samples[1] = qAlpha(p);
                // The search always succeeds, as the palette was gathered from these same pixels.
                if (k.colourType == PNG_COLOR_TYPE_PALETTE)
                    samples[0] = static_cast<int>(std::find(palette.begin(), palette.end(), p) - palette.begin());
                for (int c = 0; c < channels; ++c) {
                    if (k.bitDepth < 8) {
                        const int sample = k.colourType == PNG_COLOR_TYPE_PALETTE ? samples[0] : Down(samples[0], k.bitDepth);
                        // PNG packs small samples from the high bits down. At depth 4, x = 3
                        // starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half. At depth 1,
                        // x = 10 falls in byte 1 with shift 5.
                        const int bit = x * k.bitDepth;
                        row[static_cast<std::size_t>(bit / 8)] |= static_cast<png_byte>(sample << (8 - k.bitDepth - bit % 8));
                    } else if (k.bitDepth == 16) { // the 8-bit value in both bytes: 16 bits that reduce back to it
                        // 200 becomes 0xC8C8, which is 200 * 257, the exact 16-bit equivalent.
                        // With both bytes equal, byte order makes no difference.
                        row[static_cast<std::size_t>((x * channels + c) * 2)] = static_cast<png_byte>(samples[c]);
                        row[static_cast<std::size_t>((x * channels + c) * 2 + 1)] = static_cast<png_byte>(samples[c]);
                    } else {
                        row[static_cast<std::size_t>(x * channels + c)] = static_cast<png_byte>(samples[c]);
                    }
                }
            }
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

namespace {

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// After conversion a format without alpha reads as 255 everywhere, so it gives false.
bool HasAlpha(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255) return true;
    return false;
}

// libwebp's picture of `argb` (ARGB32), to be freed with WebPPictureFree.
WebPPicture WebpPictureOf(const QImage& argb)
{
    WebPPicture input;
    WebPPictureInit(&input);
    // Set before the import, which would otherwise convert to YUV and lose the exact colours that
    // lossless files must keep.
    input.use_argb = 1;
    input.width = argb.width();
    input.height = argb.height();
    // ARGB32 lies in memory as B, G, R, A on a little-endian machine. The pixels are copied into
    // buffers that `input` owns, and returning it hands them to the caller.
    WebPPictureImportBGRA(&input, argb.constBits(), static_cast<int>(argb.bytesPerLine()));
    return input;
}

} // namespace

void WriteWebp(const std::string& path, const QImage& picture, bool lossless)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = lossless ? 1 : 0;
    // For lossless files quality sets the compression effort, not the loss.
    config.quality = lossless ? 100 : 90;
    config.exact = 1; // the colour under transparent pixels is kept
    WebPPicture input = WebpPictureOf(argb);
    if (!HasAlpha(picture)) WebPCleanupTransparentArea(&input);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    // WebPEncode hands its output to this callback piece by piece; the callback finds the buffer
    // to grow through custom_ptr.
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &writer;
    if (!WebPEncode(&config, &input)) throw std::runtime_error("cannot encode " + path);
    WriteBytes(path, writer.mem, writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&input);
}

QImage DecodeWebpSimply(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::uint8_t> bytes;
    // `c` is an int so that a 0xFF byte is not mistaken for EOF.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
    int width = 0, height = 0;
    std::uint8_t* pixels = WebPDecodeBGRA(bytes.data(), bytes.size(), &width, &height);
    if (!pixels) throw std::runtime_error("libwebp cannot decode " + path);
    // This QImage only wraps libwebp's buffer, so copy() takes the pixels over before the buffer
    // is freed.
    const QImage decoded = QImage(pixels, width, height, width * 4, QImage::Format_ARGB32).copy();
    WebPFree(pixels);
    return decoded;
}

// `frames` must not be empty, and the frames must share the first one's size, which sets the
// canvas.
void WriteAnimatedWebp(const std::string& path, const std::vector<QImage>& frames)
{
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(frames[0].width(), frames[0].height(), &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    config.exact = 1;
    int timestamp = 0;
    for (const QImage& frame : frames) {
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        WebPPicture input = WebpPictureOf(argb);
        // The timestamp is the frame's start in milliseconds; a frame lasts until the next one
        // starts.
        WebPAnimEncoderAdd(encoder, &input, timestamp, &config);
        WebPPictureFree(&input);
        timestamp += 100;
    }
    // A null frame ends the animation, and its timestamp gives the last frame its length: two
    // frames start at 0 and 100 and end at 200.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    WriteBytes(path, data.bytes, data.size);
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
}

namespace {

using TAvifImage = std::unique_ptr<avifImage, void (*)(avifImage*)>;
using TAvifEncoder = std::unique_ptr<avifEncoder, void (*)(avifEncoder*)>;

// Full-resolution chroma (4:4:4) keeps sharp colour edges, which subsampling would blur.
TAvifImage AvifImageOf(const QImage& stored)
{
    const QImage argb = stored.convertToFormat(QImage::Format_ARGB32);
    TAvifImage image(avifImageCreate(static_cast<std::uint32_t>(argb.width()), static_cast<std::uint32_t>(argb.height()),
                                     8, AVIF_PIXEL_FORMAT_YUV444),
                     avifImageDestroy);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    // `rgb` borrows the pixels of `argb`. The field is non-const because decoding writes through
    // it, but the conversion below only reads.
    rgb.pixels = const_cast<std::uint8_t*>(argb.constBits());
    rgb.rowBytes = static_cast<std::uint32_t>(argb.bytesPerLine());
    avifImageRGBToYUV(image.get(), &rgb);
    return image;
}

TAvifEncoder NearLosslessEncoder()
{
    TAvifEncoder encoder(avifEncoderCreate(), avifEncoderDestroy);
    encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
    // Equal limits pin the quantizer, on a scale from 0 (lossless) to 63. Alpha has limits of its
    // own.
    encoder->minQuantizer = encoder->maxQuantizer = 2;
    encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = 2;
    encoder->speed = 8;
    return encoder;
}

// Takes the result of adding the images, so callers can pass that call straight in. If adding
// failed, the test stops there and the encoder is not finished.
void FinishAvif(const std::string& path, avifEncoder& encoder, avifResult added)
{
    avifRWData output = AVIF_DATA_EMPTY;
    if (added != AVIF_RESULT_OK || avifEncoderFinish(&encoder, &output) != AVIF_RESULT_OK)
        throw std::runtime_error("cannot encode " + path);
    WriteBytes(path, output.data, output.size);
    avifRWDataFree(&output);
}

} // namespace

void WriteAvif(const std::string& path, const QImage& stored, int quarters, int mirror)
{
    const TAvifImage image = AvifImageOf(stored);
    // The turn and mirror are recorded as properties beside the image; the encoded pixels stay as
    // stored. The flag has to be set as well, since it tells libavif that the field counts.
    if (quarters != 0) {
        image->transformFlags |= AVIF_TRANSFORM_IROT;
        image->irot.angle = static_cast<std::uint8_t>(quarters);
    }
    // Mode 0 is a real mirror, so only a negative value means none.
    if (mirror >= 0) {
        image->transformFlags |= AVIF_TRANSFORM_IMIR;
        image->imir.mode = static_cast<std::uint8_t>(mirror);
    }
    const TAvifEncoder encoder = NearLosslessEncoder();
    FinishAvif(path, *encoder, avifEncoderAddImage(encoder.get(), image.get(), 1, AVIF_ADD_IMAGE_FLAG_SINGLE));
}

void WriteAvifGrid(const std::string& path, const QImage& tile, int columns, int rows)
{
    const TAvifImage image = AvifImageOf(tile);
    // Each cell points to the one converted image, so a 15 x 15 grid holds 225 pointers and a
    // single picture.
    const std::vector<const avifImage*> cells(static_cast<std::size_t>(columns * rows), image.get());
    const TAvifEncoder encoder = NearLosslessEncoder();
    encoder->speed = 10;
    FinishAvif(path, *encoder,
               avifEncoderAddImageGrid(encoder.get(), static_cast<std::uint32_t>(columns),
                                       static_cast<std::uint32_t>(rows), cells.data(), AVIF_ADD_IMAGE_FLAG_SINGLE));
}

void WriteAnimatedAvif(const std::string& path, const std::vector<QImage>& frames)
{
    const TAvifEncoder encoder = NearLosslessEncoder();
    avifResult added = AVIF_RESULT_OK;
    for (const QImage& frame : frames)
        if (added == AVIF_RESULT_OK) added = avifEncoderAddImage(encoder.get(), AvifImageOf(frame).get(), 1, AVIF_ADD_IMAGE_FLAG_NONE);
    FinishAvif(path, *encoder, added);
}

QImage DecodeAvifWithAom(const std::string& path)
{
    avifDecoder* decoder = avifDecoderCreate();
    decoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
    if (avifDecoderSetIOFile(decoder, path.c_str()) != AVIF_RESULT_OK || avifDecoderParse(decoder) != AVIF_RESULT_OK ||
        avifDecoderNextImage(decoder) != AVIF_RESULT_OK)
        throw std::runtime_error("aom cannot decode " + path);
    QImage decoded(static_cast<int>(decoder->image->width), static_cast<int>(decoder->image->height), QImage::Format_ARGB32);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, decoder->image);
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    // libavif writes straight into the QImage's own rows. The size is known only after the first
    // frame is decoded, so `decoded` is made after that.
    rgb.pixels = decoded.bits();
    rgb.rowBytes = static_cast<std::uint32_t>(decoded.bytesPerLine());
    avifImageYUVToRGB(decoder->image, &rgb);
    avifDecoderDestroy(decoder);
    return decoded;
}

std::vector<std::uint8_t> ExifSegment(const std::vector<std::vector<std::pair<int, std::uint32_t>>>& directories)
{
    // Six bytes of "Exif" and zeros, then the TIFF header: "II" for little-endian, 42, and the
    // first directory's offset, 8. Offsets count from "II", so offset 8 is byte 14 of this vector.
    std::vector<std::uint8_t> bytes = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    for (const auto& entries : directories) {
        put(static_cast<std::uint32_t>(entries.size()), 2);
        for (const auto& [tag, value] : entries) {
            put(static_cast<std::uint32_t>(tag), 2);
            put(4, 2); // LONG
            // One value, which fits in the entry's last four bytes and is therefore stored there
            // directly.
            put(1, 4);
            put(value, 4);
        }
        // No link to a next directory: the ones after the first are reached only if an entry's
        // value points to them.
        put(0, 4);
    }
    return bytes;
}

// Past the 8-byte TIFF header, a directory takes 2 bytes for its count, 12 for each entry and 4
// for the link. With one entry each that is 18, so directory 1 starts at 26 and directory 2 at 44.
std::uint32_t DirectoryAt(int k, int entries) { return 8 + static_cast<std::uint32_t>(k * (2 + 12 * entries + 4)); }

void InsertApp1(const std::string& path, const std::vector<std::vector<std::uint8_t>>& segments)
{
    auto bytes = ReadFileBytes(path);
    std::vector<std::uint8_t> inserted;
    for (const auto& data : segments) {
        // The length counts its own two bytes and is big-endian, so `data` can have at most 65533
        // bytes. A segment of one directory with one entry has 32, giving a length of 34.
        const std::size_t length = data.size() + 2;
        inserted.insert(inserted.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
        inserted.insert(inserted.end(), data.begin(), data.end());
    }
    // Skips the two-byte start-of-image marker, so these segments, in the order given, come before
    // any the encoder wrote.
    bytes.insert(bytes.begin() + 2, inserted.begin(), inserted.end());
    WriteFileBytes(path, bytes);
}

// `type` must have at least four characters, and `data` must not lie inside `png`, which may
// reallocate as it grows.
void AppendPngChunk(std::vector<std::uint8_t>& png, const char* type, std::span<const std::uint8_t> data)
{
    for (int i = 0; i < 4; ++i) png.push_back(static_cast<std::uint8_t>(data.size() >> (24 - 8 * i)));
    // Taken after the length field, because the checksum covers the type and the data but not the
    // length. An empty chunk such as IEND is therefore summed over its four type bytes alone.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong sum = crc32(crc32(0, nullptr, 0), png.data() + start, static_cast<uInt>(data.size() + 4));
    for (int i = 0; i < 4; ++i) png.push_back(static_cast<std::uint8_t>(sum >> (24 - 8 * i)));
}
