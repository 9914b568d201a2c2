// Writes seed inputs for the fuzz targets whose inputs are best made by the
// real encoders: pictures (giflib, libjpeg, libpng, libwebp, libavif, libexif)
// and map files (our container).
// Usage: make_seeds FOLDER; writes FOLDER/picture_load and FOLDER/map_open.
#include "PictureFixtures.h"
#include "document/MapExtension.h"
#include "storage/LZRW1.h"

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Builds the seeds in two ways. Each picture is first written as an ordinary file by a fixture
// writer, then read back and replaced under the same name by a copy with a selector byte in front.
// Map seeds are put together in memory and written once. Both folders must exist before anything
// is written, because a file stream doesn't create them.
std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    // A file already at the path is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// The picture target's input: a byte that picks the kind and reduction, then the file.
void WritePictureSeed(const std::filesystem::path& folder, const std::string& name, std::uint8_t selector)
{
    // The picture target drops bit 0 and reads bits 1-2 as a power of two: selectors 0 and 1 both
    // decode at full size, 2 reduces by 2 and 4 reduces by 4.
    std::vector<std::uint8_t> seed = {selector};
    const auto file = FileBytes((folder / name).string());
    seed.insert(seed.end(), file.begin(), file.end());
    Write(folder / name, seed);
}

void PictureSeeds(const std::filesystem::path& folder)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    // The largest channel values are 230, 225 and 190, so none overflows a byte.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) picture.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) * 5));
    const std::pair<const char*, TJpegKind> jpegs[] = {{"colour.jpg", TJpegKind::Colour},
                                                        {"progressive.jpg", TJpegKind::Progressive},
                                                        {"grey.jpg", TJpegKind::Greyscale},
                                                        {"cmyk.jpg", TJpegKind::AdobeCmyk}};
    // Shifted left by one below, the counter gives selectors 0, 2, 4 and 6, so the four files
    // cover reductions 1, 2, 4 and 8.
    std::uint8_t reduction = 0;
    for (const auto& [name, kind] : jpegs) {
        WriteJpeg((folder / name).string(), picture, kind);
        WritePictureSeed(folder, name, static_cast<std::uint8_t>(reduction++ << 1));
    }
    // One index for each pixel of the 12 x 8 frame below; i % 3 keeps it within the three-colour
    // palette.
    std::vector<unsigned char> pixels(12 * 8);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i % 3);
    WriteGif((folder / "frames.gif").string(), 16, 10, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
             {Frame(2, 1, 12, 8, pixels, 1, true), Frame(0, 0, 4, 4, std::vector<unsigned char>(16, 2))});
    WritePictureSeed(folder, "frames.gif", 1);
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32);
    // The conversion leaves every pixel opaque, so one is cleared to give the alpha channel
    // something to carry.
    transparent.setPixel(0, 0, qRgba(0, 0, 0, 0));
    for (const char* kind : {"rgba8", "grey4", "interlaced"}) {
        const std::string name = std::string(kind) + ".png";
        WritePng((folder / name).string(), transparent, kind);
        WritePictureSeed(folder, name, 2);
    }
    // The 24 x 16 picture has 384 different colours, more than the 256 a PNG palette can hold, so
    // this one uses three.
    QImage few(12, 8, QImage::Format_ARGB32); // a palette holds few colours
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) few.setPixel(x, y, x < 4 ? qRgba(0, 0, 0, 0) : x < 8 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    WritePng((folder / "palette.png").string(), few, "palette");
    WritePictureSeed(folder, "palette.png", 0);
    WriteWebp((folder / "lossless.webp").string(), transparent, true);
    WritePictureSeed(folder, "lossless.webp", 0);
    WriteWebp((folder / "lossy.webp").string(), picture, false);
    WritePictureSeed(folder, "lossy.webp", 4);
    WriteAnimatedWebp((folder / "animated.webp").string(), {transparent, picture});
    WritePictureSeed(folder, "animated.webp", 0);
    WriteAvif((folder / "turned.avif").string(), transparent, 1, 0);
    WritePictureSeed(folder, "turned.avif", 0);
    WriteOrientedJpeg((folder / "oriented.jpg").string(), picture, 6);
    WritePictureSeed(folder, "oriented.jpg", 2);
}

void MapSeeds(const std::filesystem::path& folder)
{
    std::vector<std::uint8_t> record(243172, 0);
    record[255] = 8; // a short picture name, as a saved map has
    // Both seeds hold the same record and differ only in the mode that packs it.
    for (const auto mode : {TCompressMode::Good, TCompressMode::Fast})
        Write(folder / (mode == TCompressMode::Good ? "empty_lzh.lwm" : "empty_lzrw.lwm"), EncodeContainer(record, mode));

    // A map past the record: its block carries regions 101 and 102, and
    // names the regions without a link.
    std::vector<TRegion> regions(MaxElements + 2);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        regions[i].Element.LastPoint = 1;
        // The index as x makes each region's second point different.
        regions[i].Element.Points[1] = {static_cast<std::int32_t>(i), 7};
        // Indexes 0, 50 and 100 get no link. Index 100 is region 101, so one of the two regions
        // past the record lacks a link and the other has one.
        regions[i].Extra.NoLink = i % 50 == 0;
        if (!regions[i].Extra.NoLink) StoreText(regions[i].Element.URL, "r.html");
    }
    TImageMap map;
    map.SetRegions(regions);
    // The regions must be set before this call and before EncodeExtension, since both read them
    // from the map.
    const TMapDocument stored = map.StoredRecord();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&stored);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof stored);
    const std::vector<std::uint8_t> block = EncodeExtension({"a plan", "en"}, map);
    // The block follows directly after the whole record, and the container then packs the two as
    // one body.
    body.insert(body.end(), block.begin(), block.end());
    Write(folder / "regions_past_the_record.lwm", EncodeContainer(body, TCompressMode::Good));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::filesystem::path root(argv[1]);
    // A folder that already exists is accepted, so the program can run again over its earlier
    // output.
    std::filesystem::create_directories(root / "picture_load");
    std::filesystem::create_directories(root / "map_open");
    PictureSeeds(root / "picture_load");
    MapSeeds(root / "map_open");
    return 0;
}
