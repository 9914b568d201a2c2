// Decoding 12-megapixel pictures through LoadGraphic beside the plain library
// decoding the same file into a plain buffer, in the same run: a JPEG beside
// libjpeg with the same settings, a PNG beside libpng's simplified API, a
// lossless WebP beside libwebp's one-call decoder. The ratio of each pair is
// the cost of our layer.
#include "PictureFixtures.h"
#include "picture/LoadGraphic.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

QImage TwelveMegapixels()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) row[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    return picture;
}

std::string BenchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

const std::string& TwelveMegapixelJpeg()
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-12mp.jpg");
        WriteJpeg(file, TwelveMegapixels(), TJpegKind::Colour);
        return file;
    }();
    return path;
}

const std::string& TwelveMegapixelPng()
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-12mp.png");
        WritePng(file, TwelveMegapixels(), "rgba8");
        return file;
    }();
    return path;
}

const std::string& TwelveMegapixelWebp()
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-12mp.webp");
        WriteWebp(file, TwelveMegapixels(), true);
        return file;
    }();
    return path;
}

std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Load(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        QImage bitmap;
        LoadGraphic(path, bitmap);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

void LoadGraphicJpeg(benchmark::State& state) { Load(state, TwelveMegapixelJpeg()); }
void LoadGraphicPng(benchmark::State& state) { Load(state, TwelveMegapixelPng()); }
void LoadGraphicWebp(benchmark::State& state) { Load(state, TwelveMegapixelWebp()); }

// The file read as LoadGraphic reads it, then libpng's simplified API into a fresh buffer.
void PlainLibpng(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<unsigned char> bytes = FileBytes(TwelveMegapixelPng());
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        image.format = PNG_FORMAT_BGRA;
        std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void PlainLibwebp(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<unsigned char> bytes = FileBytes(TwelveMegapixelWebp());
        int width = 0, height = 0;
        std::uint8_t* pixels = WebPDecodeBGRA(bytes.data(), bytes.size(), &width, &height);
        benchmark::DoNotOptimize(pixels);
        WebPFree(pixels);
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
BENCHMARK(LoadGraphicPng)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGraphicWebp)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLibwebp)->Unit(benchmark::kMillisecond);
