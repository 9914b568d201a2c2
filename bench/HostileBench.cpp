// Hostile pictures, each read to its end or refused by LoadGraphic: the time
// it takes (Hostile/...). Each file is small, or made of what a real one
// holds, and says nothing false about its size that a header check would
// catch. Peak memory is the process's, measured outside (see the README's
// benchmark notes).
#include "PictureFixtures.h"
#include "TempDir.h"
#include "picture/LoadGraphic.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string BenchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void Load(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        QImage bitmap;
        try {
            LoadGraphic(path, bitmap);
        } catch (const std::exception&) {
            state.counters["refused"] = 1;
        }
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

QImage Grey(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    return picture;
}

// 150 x 150 tiles of 64 x 64: a 92-megapixel picture, within the pixel bound.
void AvifGrid(benchmark::State& state)
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-grid.avif");
        WriteAvifGrid(file, Grey(64, 64), 150, 150);
        return file;
    }();
    Load(state, path);
}

// A 2048 x 2048 frame behind a header (ispe) that says 64 x 64.
void AvifHiddenFrame(benchmark::State& state)
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-hidden.avif");
        WriteAvif(file, Grey(2048, 2048));
        auto bytes = ReadFileBytes(file);
        const std::uint8_t ispe[] = {'i', 's', 'p', 'e', 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0};
        const auto at = std::search(bytes.begin(), bytes.end(), std::begin(ispe), std::end(ispe));
        if (at != bytes.end()) at[10] = at[14] = 0, at[11] = at[15] = 64;
        WriteFileBytes(file, bytes);
        return file;
    }();
    Load(state, path);
}

// A 16 x 16 grey PNG whose compressed stream goes on past its last row with
// 1 GiB of zeros (about 1 MB compressed).
void PngZeroTail(benchmark::State& state)
{
    static const std::string path = [] {
        std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        AppendPngChunk(png, "IHDR", std::vector<std::uint8_t>{0, 0, 0, 16, 0, 0, 0, 16, 8, 0, 0, 0, 0}); // 8-bit grey
        z_stream stream{};
        deflateInit(&stream, 9);
        std::vector<std::uint8_t> zeros(1 << 20, 0), packed;
        std::vector<std::uint8_t> out(1 << 16);
        for (int piece = 0; piece <= 1024; ++piece) {
            stream.next_in = zeros.data();
            stream.avail_in = piece == 0 ? 16 * 17 : static_cast<uInt>(zeros.size()); // the rows, then the tail
            const int flush = piece == 1024 ? Z_FINISH : Z_NO_FLUSH;
            do {
                stream.next_out = out.data();
                stream.avail_out = static_cast<uInt>(out.size());
                deflate(&stream, flush);
                packed.insert(packed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        AppendPngChunk(png, "IDAT", packed);
        AppendPngChunk(png, "IEND", {});
        const std::string file = BenchFile("linkweave-bench-tail.png");
        WriteFileBytes(file, png);
        return file;
    }();
    Load(state, path);
}

// A 12-megapixel progressive JPEG of 190 scans.
void JpegManyScans(benchmark::State& state)
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-scans.jpg");
        WriteJpeg(file, Grey(4000, 3000), TJpegKind::ManyScans);
        return file;
    }();
    Load(state, path);
}

// A JPEG with 2,000 Exif segments of nearly 64 KB each (131 MB), each a
// directory of 5,000 pointers to its own next directory.
void ExifSegments(benchmark::State& state)
{
    static const std::string path = [] {
        const std::string file = BenchFile("linkweave-bench-exif.jpg");
        WriteJpeg(file, Grey(64, 64), TJpegKind::Colour);
        constexpr int ExifPointer = 0x8769, Entries = 5000;
        const std::vector<std::pair<int, std::uint32_t>> pointers(Entries, {ExifPointer, DirectoryAt(0, Entries)});
        InsertApp1(file, std::vector<std::vector<std::uint8_t>>(2000, ExifSegment({pointers})));
        return file;
    }();
    Load(state, path);
}

} // namespace

BENCHMARK(AvifGrid)->Name("Hostile/avif_grid_150x150")->Unit(benchmark::kMillisecond);
BENCHMARK(AvifHiddenFrame)->Name("Hostile/avif_hidden_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(PngZeroTail)->Name("Hostile/png_zero_tail_1GiB")->Unit(benchmark::kMillisecond);
BENCHMARK(JpegManyScans)->Name("Hostile/jpeg_190_scans")->Unit(benchmark::kMillisecond);
BENCHMARK(ExifSegments)->Name("Hostile/exif_2000_segments")->Unit(benchmark::kMillisecond);
