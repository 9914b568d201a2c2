// Decoding a 12-megapixel JPEG through LoadGraphic beside plain libjpeg with
// the same settings into a plain buffer: the ratio is the cost of our layer.
#include "PictureFixtures.h"
#include "picture/LoadGraphic.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string& TwelveMegapixelJpeg()
{
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "linkweave-bench-12mp.jpg").string();
        QImage picture(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) row[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
        }
        WriteJpeg(file, picture, TJpegKind::Colour);
        return file;
    }();
    return path;
}

void LoadGraphicJpeg(benchmark::State& state)
{
    const std::string& path = TwelveMegapixelJpeg();
    for (auto _ : state) {
        QImage bitmap;
        LoadGraphic(path, bitmap);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

void PlainLibjpeg(benchmark::State& state)
{
    std::ifstream file(TwelveMegapixelJpeg(), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        // A fresh buffer each time, as every load gets a fresh bitmap: the
        // first touch of its pages is part of the cost on both sides.
        std::vector<unsigned char> pixels;
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr errors;
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.dct_method = JDCT_ISLOW;
        cinfo.do_block_smoothing = TRUE;
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        const std::size_t stride = cinfo.output_width * 4u;
        pixels.resize(stride * cinfo.output_height);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.data());
    }
}

} // namespace

BENCHMARK(LoadGraphicJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLibjpeg)->Unit(benchmark::kMillisecond);
