#include "PictureFixtures.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

void WriteJpeg(const std::string& path, const QImage& picture, TJpegKind kind)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    const bool grey = kind == TJpegKind::Greyscale;
    const bool cmyk = kind == TJpegKind::AdobeCmyk;
    cinfo.input_components = grey ? 1 : cmyk ? 4 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (kind == TJpegKind::Progressive) jpeg_simple_progression(&cinfo);
    std::vector<jpeg_scan_info> scans;
    if (kind == TJpegKind::ManyScans) {
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < 3; ++component)
            for (int k = 1; k < 64; ++k) scans.push_back({1, {component, 0, 0, 0}, k, k, 0, 0});
        cinfo.scan_info = scans.data();
        cinfo.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            JSAMPLE* out = &row[static_cast<std::size_t>(x * cinfo.input_components)];
            if (grey) {
                out[0] = static_cast<JSAMPLE>(qGray(p));
            } else if (cmyk) { // inverted, as Adobe writes it: 255 is no ink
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

namespace {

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
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = MakeColourMap(colours);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, global);
    for (const TGifFrame& frame : frames) {
        GifByteType control[4] = {static_cast<GifByteType>(frame.transparent >= 0 ? 1 : 0), 10, 0,
                                  static_cast<GifByteType>(frame.transparent >= 0 ? frame.transparent : 0)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
        ColorMapObject* local = frame.localColours.empty() ? nullptr : MakeColourMap(frame.localColours);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local);
        std::vector<int> order;
        if (frame.interlaced) {
            const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < frame.height; y += steps[pass]) order.push_back(y);
        } else {
            for (int y = 0; y < frame.height; ++y) order.push_back(y);
        }
        for (const int y : order) {
            std::vector<GifPixelType> line(frame.pixels.begin() + y * frame.width,
                                           frame.pixels.begin() + (y + 1) * frame.width);
            EGifPutLine(gif, line.data(), frame.width);
        }
        if (local) GifFreeMapObject(local);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(global);
}

void TruncateFile(const std::string& path, long keep)
{
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(keep));
}
