// Throughput of the two codecs beside zlib on the same data, and the peak
// heap of a container Compress on a small and a large input.
#include "BenchData.h"
#include "HeapCounter.h"
#include "storage/LZRW1.h"
#include "storage/LZRW1KH.h"
#include "storage/lzh.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

enum DataSet { ZeroRecord, FullRecord, Mixed8MB };

// The first call builds all three sets, whichever is asked for, and they live until the program
// ends. Callers fetch their set before the timed loop, so the building is not measured.
const std::vector<std::uint8_t>& Data(int set)
{
    static const std::vector<std::uint8_t> zero(sizeof(TMapDocument), 0);
    static const std::vector<std::uint8_t> full = RecordBytes(FullDocument()->Document);
    static const std::vector<std::uint8_t> mixed = MixedData(8 << 20);
    return set == ZeroRecord ? zero : set == FullRecord ? full : mixed;
}

// `bytes` is the unpacked size for packing and unpacking alike, so the throughputs of both
// directions compare directly. Packing 8 MiB into 2 MiB gives a ratio of 25. It is called after
// the loop, when the iteration count is final, and `bytes` must not be zero.
void Label(benchmark::State& state, std::size_t bytes, std::size_t packed)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["ratio%"] = 100.0 * static_cast<double>(packed) / static_cast<double>(bytes);
}

void LzhEncodeBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    std::size_t packed = 0;
    for (auto _ : state) packed = LzhEncodeBuffer(data).size();
    Label(state, data.size(), packed);
}

void LzhDecodeBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    // Packed once outside the loop, so that only decoding is timed. The decoder is also given the
    // unpacked size.
    const auto stream = LzhEncodeBuffer(data);
    for (auto _ : state) benchmark::DoNotOptimize(LzhDecodeBuffer(stream, static_cast<std::int32_t>(data.size())));
    Label(state, data.size(), stream.size());
}

// Packs the data in blocks, each behind a two-byte length, which Lzrw1khDecompressBench walks
// through again. The layouts of the two must change together.
std::vector<std::uint8_t> Lzrw1khPack(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> packed;
    std::uint8_t block[Lzrw1khMaxBlockInput + Lzrw1khOutputSlack];
    TLzrw1khHashTable table;
    // The `<=` lets `at` reach the end: data of exactly two full blocks gets a third pass with n =
    // 0, and empty data gets one such pass. The loop therefore leaves through the break, after a
    // block shorter than the maximum.
    for (std::size_t at = 0; at <= data.size(); at += Lzrw1khMaxBlockInput) {
        const std::size_t n = std::min(Lzrw1khMaxBlockInput, data.size() - at);
        const std::uint16_t length = Lzrw1khCompress(data.data() + at, n, block, table);
        // Low byte first: a length of 1000 is written as 232, 3 and read back as 232 | 3 << 8.
        packed.push_back(static_cast<std::uint8_t>(length));
        packed.push_back(static_cast<std::uint8_t>(length >> 8));
        packed.insert(packed.end(), block, block + length);
        if (n < Lzrw1khMaxBlockInput) break;
    }
    return packed;
}

void Lzrw1khCompressBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    std::size_t packed = 0;
    for (auto _ : state) packed = Lzrw1khPack(data).size();
    Label(state, data.size(), packed);
}

void Lzrw1khDecompressBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    const auto packed = Lzrw1khPack(data);
    // One block's room is enough, because each block unpacks over the one before; the unpacked
    // data is not kept.
    std::vector<std::uint8_t> out(Lzrw1khMaxBlockInput);
    for (auto _ : state) {
        for (std::size_t at = 0; at + 2 <= packed.size();) {
            const std::size_t length = packed[at] | packed[at + 1] << 8;
            benchmark::DoNotOptimize(Lzrw1khDecompress(packed.data() + at + 2, length, out.data(), out.size()));
            at += 2 + length;
        }
    }
    Label(state, data.size(), packed.size());
}

void DeflateBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> out(compressBound(data.size()));
    uLongf length = 0;
    for (auto _ : state) {
        // compress2 takes the buffer's capacity in `length` and leaves the packed size there, so
        // it must be set anew on each pass, or the next one would see a buffer only as large as
        // the last result.
        length = out.size();
        compress2(out.data(), &length, data.data(), data.size(), 6);
    }
    Label(state, data.size(), length);
}

void InflateBench(benchmark::State& state)
{
    const auto& data = Data(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> packed(compressBound(data.size()));
    uLongf packedLength = packed.size();
    compress2(packed.data(), &packedLength, data.data(), data.size(), 6);
    std::vector<std::uint8_t> out(data.size());
    for (auto _ : state) {
        // In and out as well: the capacity before the call, the unpacked size after it.
        uLongf length = out.size();
        uncompress(out.data(), &length, packed.data(), packedLength);
    }
    Label(state, data.size(), packedLength);
}

// Peak heap while a container Compress runs, in KiB: it must not grow with
// the input.
void ContainerCompressPeakHeap(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "linkweave-bench";
    std::filesystem::create_directories(dir);
    const auto input = (dir / "input").string();
    {
        // The inner scope closes the stream, so the whole input is on disk before Compress opens
        // it.
        std::ofstream file(input, std::ios::binary);
        const auto& mixed = Data(Mixed8MB);
        // Repeats the mixed set up to the size asked for and cuts the last copy: 1 MiB is part of
        // one copy, 64 MiB is eight whole ones.
        for (std::int64_t written = 0; written < state.range(0); written += static_cast<std::int64_t>(mixed.size()))
            file.write(reinterpret_cast<const char*>(mixed.data()),
                       std::min<std::int64_t>(static_cast<std::int64_t>(mixed.size()), state.range(0) - written));
    }
    std::int64_t peak = 0;
    for (auto _ : state) {
        Tlzrw1 compressor;
        compressor.InputFile = input;
        compressor.OutputFile = (dir / "output.lwm").string();
        // Taken after the compressor and its paths are set up, so that the difference shows only
        // what Compress adds to the heap.
        const std::int64_t before = StartHeapPeak();
        compressor.Compress();
        peak = HeapPeak() - before;
    }
    state.counters["peakHeapKiB"] = static_cast<double>(peak) / 1024.0;
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(dir);
}

} // namespace

#define DATA_SETS ArgName("data")->Arg(ZeroRecord)->Arg(FullRecord)->Arg(Mixed8MB)->Unit(benchmark::kMillisecond)
BENCHMARK(LzhEncodeBench)->DATA_SETS;
BENCHMARK(LzhDecodeBench)->DATA_SETS;
BENCHMARK(Lzrw1khCompressBench)->DATA_SETS;
BENCHMARK(Lzrw1khDecompressBench)->DATA_SETS;
BENCHMARK(DeflateBench)->DATA_SETS;
BENCHMARK(InflateBench)->DATA_SETS;
// The inputs are 64 times apart in size, so a peak that follows the input shows up between the two
// rows.
BENCHMARK(ContainerCompressPeakHeap)->ArgName("bytes")->Arg(1 << 20)->Arg(64 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);
