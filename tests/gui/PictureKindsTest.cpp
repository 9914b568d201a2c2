// The picture kinds besides GIF and JPEG, the EXIF orientation of JPEGs and
// the rotation of AVIFs, each checked against pixels that do not come from
// the editor's decoders: the encoder's input for the lossless kinds, another
// decoder or the input within a tolerance for the lossy ones.
#include "PictureFixtures.h"
#include "TempDir.h"

#include "picture/LoadGraphic.h"

#include <QtTest>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// A picture no turn or mirror leaves as it was: a gradient, four quadrants of
// their own colours, and a half-transparent strip along its top when asked.
QImage Sample(int width, int height, bool transparent)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const int r = right ? 230 : 20 + x, g = bottom ? 200 : 40 + y, b = right == bottom ? 180 : 30;
            const int a = transparent && y < 3 ? (x % 3 == 0 ? 0 : 128) : 255;
            picture.setPixel(x, y, qRgba(r, g, b, a));
        }
    return picture;
}

QImage Load(const std::string& path)
{
    QImage bitmap;
    LoadGraphic(path, bitmap);
    return bitmap;
}

QString LoadError(const std::string& path)
{
    try {
        Load(path);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// The largest difference of any channel between the two, and their mean difference.
std::pair<int, double> Difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                largest = std::max(largest, std::abs(d));
                sum += std::abs(d);
            }
        }
    return {largest, sum / (a.width() * a.height() * 4.0)};
}

QImage Argb(const QImage& picture) { return picture.convertToFormat(QImage::Format_ARGB32); }

// Where upright pixel (x, y) lies in a picture stored with EXIF orientation
// `o`, as the EXIF standard defines the eight; `w` and `h` are the stored size.
QPoint StoredPixel(int o, int x, int y, int w, int h)
{
    switch (o) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    default: return {x, y};
    }
}

// The picture stored so that orientation `o` shows `upright`.
QImage StoredFor(const QImage& upright, int o)
{
    const bool swapped = o >= 5;
    QImage stored(swapped ? upright.height() : upright.width(), swapped ? upright.width() : upright.height(),
                  upright.format());
    for (int y = 0; y < upright.height(); ++y)
        for (int x = 0; x < upright.width(); ++x) {
            const QPoint at = StoredPixel(o, x, y, stored.width(), stored.height());
            stored.setPixel(at, upright.pixel(x, y));
        }
    return stored;
}

} // namespace

class PictureKindsTest : public QObject {
    Q_OBJECT

private slots:
    void pngOfEveryColourTypeAndDepth();
    void webpLosslessLossyAndAnimated();
    void avifWithItsRotationAndMirror();
    void jpegExifOrientations();
    void previewsOfEachKind();
    void refusals();
    void avifGridsFramesAndAnimations();
    void jpegExifIsReadOnceAndBounded();

private:
    TempDir dir;
};

void PictureKindsTest::pngOfEveryColourTypeAndDepth()
{
    const QImage picture = Sample(37, 23, true);
    for (const char* kind : {"rgba8", "rgb16", "grey1", "grey4", "grey16", "greyalpha8", "palette", "interlaced"}) {
        const std::string path = dir.Path(std::string(kind) + ".png");
        WritePng(path, picture, kind);
        const QImage decoded = Load(path);
        const QImage expected = PngEncoderInput(picture, kind);
        QCOMPARE(decoded.size(), expected.size());
        QCOMPARE(Argb(decoded), expected);
        // Kinds without transparency show as opaque pictures; the others keep their alpha.
        const bool transparent = std::string(kind) == "rgba8" || std::string(kind) == "greyalpha8" ||
                                 std::string(kind) == "palette" || std::string(kind) == "interlaced";
        QCOMPARE(decoded.hasAlphaChannel(), transparent);
    }
}

void PictureKindsTest::webpLosslessLossyAndAnimated()
{
    const QImage transparent = Sample(40, 30, true), opaque = Sample(40, 30, false);
    WriteWebp(dir.Path("lossless.webp"), transparent, true);
    QCOMPARE(Argb(Load(dir.Path("lossless.webp"))), transparent);
    WriteWebp(dir.Path("lossy.webp"), opaque, false);
    const QImage lossy = Load(dir.Path("lossy.webp"));
    QCOMPARE(lossy.format(), QImage::Format_RGB32);
    // Against libwebp's one-call decoder, and, more loosely, against what was encoded.
    QVERIFY(Difference(Argb(lossy), DecodeWebpSimply(dir.Path("lossy.webp"))).first <= 1);
    QVERIFY(Difference(Argb(lossy), opaque).second <= 4);
    // Of an animation, the first frame.
    WriteAnimatedWebp(dir.Path("animated.webp"), {transparent, opaque.mirrored(true, false)});
    QCOMPARE(Argb(Load(dir.Path("animated.webp"))), transparent);
}

void PictureKindsTest::avifWithItsRotationAndMirror()
{
    const QImage stored = Sample(48, 32, true);
    struct Turn {
        int quarters, mirror; // as written in irot and imir
        QTransform turn;      // what a browser does with them: turn anti-clockwise, then mirror
        bool mirrorLeftRight, mirrorTopBottom;
    };
    const Turn turns[] = {{0, -1, QTransform(), false, false},      {1, -1, QTransform().rotate(-90), false, false},
                          {2, -1, QTransform().rotate(180), false, false}, {3, -1, QTransform().rotate(-270), false, false},
                          {0, 0, QTransform(), false, true},        {1, 1, QTransform().rotate(-90), true, false},
                          {3, 0, QTransform().rotate(-270), false, true}};
    for (const Turn& t : turns) {
        const std::string path = dir.Path("turned" + std::to_string(t.quarters) + std::to_string(t.mirror) + ".avif");
        WriteAvif(path, stored, t.quarters, t.mirror);
        // Another decoder (aom) gives the stored picture; Qt turns it as a browser does.
        const QImage upright = DecodeAvifWithAom(path).transformed(t.turn).mirrored(t.mirrorLeftRight, t.mirrorTopBottom);
        const QImage decoded = Load(path);
        QCOMPARE(decoded.size(), upright.size());
        const int largest = Difference(Argb(decoded), Argb(upright)).first;
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("irot %1 imir %2: %3").arg(t.quarters).arg(t.mirror).arg(largest)));
    }
}

void PictureKindsTest::jpegExifOrientations()
{
    const QImage upright = Sample(64, 40, false).convertToFormat(QImage::Format_RGB32);
    for (int o = 1; o <= 8; ++o) {
        const std::string path = dir.Path("oriented" + std::to_string(o) + ".jpg");
        WriteOrientedJpeg(path, StoredFor(upright, o), o);
        const QImage decoded = Load(path);
        QCOMPARE(decoded.size(), upright.size());
        // JPEG is lossy: the quadrants' middles, away from their edges, keep their colours.
        for (const QPoint at : {QPoint(16, 10), QPoint(48, 10), QPoint(16, 30), QPoint(48, 30)}) {
            const QRgb got = decoded.pixel(at), want = upright.pixel(at);
            QVERIFY2(std::abs(qRed(got) - qRed(want)) < 24 && std::abs(qGreen(got) - qGreen(want)) < 24 &&
                         std::abs(qBlue(got) - qBlue(want)) < 24,
                     qPrintable(QStringLiteral("orientation %1 at %2, %3").arg(o).arg(at.x()).arg(at.y())));
        }
    }
}

// The picture dialogs' previews read every kind, reduced.
void PictureKindsTest::previewsOfEachKind()
{
    const QImage picture = Sample(640, 400, true);
    WritePng(dir.Path("p.png"), picture, "rgba8");
    WritePng(dir.Path("i.png"), picture, "interlaced");
    WriteWebp(dir.Path("w.webp"), picture, true);
    WriteAvif(dir.Path("a.avif"), picture, 1);
    for (const char* name : {"p.png", "i.png", "w.webp"}) {
        const QImage preview = LoadPreview(dir.Path(name), 160);
        QCOMPARE(preview.size(), QSize(160, 100));
        QCOMPARE(Argb(preview).pixel(100, 60), picture.pixel(400, 240));
    }
    QCOMPARE(LoadPreview(dir.Path("a.avif"), 160).size(), QSize(100, 160)); // turned upright
}

void PictureKindsTest::refusals()
{
    const QImage picture = Sample(20, 10, false);
    // A declared size past the bounds, refused from the header.
    WritePng(dir.Path("wide.png"), picture, "rgba8");
    auto bytes = ReadFileBytes(dir.Path("wide.png"));
    bytes[16] = 0, bytes[17] = 0, bytes[18] = 0x9C, bytes[19] = 0x40; // IHDR width 40000
    const uLong crc = crc32(crc32(0, nullptr, 0), bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    WriteFileBytes(dir.Path("wide.png"), bytes);
    QCOMPARE(LoadError(dir.Path("wide.png")),
             QString::fromStdString(dir.Path("wide.png")) +
                 " declares a picture of 40000 x 10 pixels, larger than the 100 megapixels and 32,767 pixels a side "
                 "this editor opens");
    // Data cut short: the library's own words.
    WritePng(dir.Path("cut.png"), Sample(200, 100, false), "rgba8");
    TruncateFile(dir.Path("cut.png"), static_cast<long>(std::filesystem::file_size(dir.Path("cut.png")) / 2));
    QVERIFY(LoadError(dir.Path("cut.png")).startsWith(QString::fromStdString(dir.Path("cut.png")) +
                                                      " cannot be read as a PNG picture ("));
    WriteWebp(dir.Path("cut.webp"), Sample(200, 100, false), true);
    TruncateFile(dir.Path("cut.webp"), static_cast<long>(std::filesystem::file_size(dir.Path("cut.webp")) / 2));
    QCOMPARE(LoadError(dir.Path("cut.webp")),
             QString::fromStdString(dir.Path("cut.webp")) + " cannot be read as a WebP picture (WebP error: not enough data)");
    WriteAvif(dir.Path("cut.avif"), Sample(64, 64, false));
    TruncateFile(dir.Path("cut.avif"), static_cast<long>(std::filesystem::file_size(dir.Path("cut.avif")) / 2));
    QVERIFY(LoadError(dir.Path("cut.avif")).startsWith(QString::fromStdString(dir.Path("cut.avif")) +
                                                       " cannot be read as an AVIF picture (AVIF error: "));
    // A bomb: 10 x 10 declared, 64 MB of compressed zeros. It stops at the declared size.
    std::vector<std::uint8_t> zeros(64 << 20, 0), packed(compressBound(zeros.size()));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, zeros.data(), zeros.size(), 9);
    bytes = ReadFileBytes(dir.Path("wide.png"));
    bytes.resize(33); // the signature and the IHDR chunk, width 40000 again set back below
    bytes[16] = 0, bytes[17] = 0, bytes[18] = 0, bytes[19] = 10;
    bytes[20] = 0, bytes[21] = 0, bytes[22] = 0, bytes[23] = 10;
    const uLong headerCrc = crc32(crc32(0, nullptr, 0), bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<std::uint8_t>(headerCrc >> (24 - 8 * i));
    AppendPngChunk(bytes, "IDAT", std::span(packed.data(), packedSize));
    AppendPngChunk(bytes, "IEND", {});
    WriteFileBytes(dir.Path("bomb.png"), bytes);
    const QImage bomb = Load(dir.Path("bomb.png"));
    QCOMPARE(bomb.size(), QSize(10, 10));
}

// libavif's work is bounded before it decodes: a grid of more tiles than its
// size needs, and a frame larger than its header says, are refused; of an
// animation the first frame shows.
void PictureKindsTest::avifGridsFramesAndAnimations()
{
    const QImage tile = Sample(64, 64, false);
    WriteAvifGrid(dir.Path("grid.avif"), tile, 2, 2);
    const QImage grid = Load(dir.Path("grid.avif"));
    QCOMPARE(grid.size(), QSize(128, 128));
    QVERIFY(Difference(Argb(grid.copy(64, 64, 64, 64)), tile).first <= 12);

    WriteAvifGrid(dir.Path("tiles.avif"), tile, 15, 15);
    QCOMPARE(LoadError(dir.Path("tiles.avif")),
             QString::fromStdString(dir.Path("tiles.avif")) +
                 " cannot be read as an AVIF picture (it is made of 225 AV1 tiles, more than the 32 that a picture of "
                 "960 x 960 pixels may have, one for each 32768 pixels)");

    // The header (ispe) says 64 x 64; the frame is 128 x 128.
    WriteAvif(dir.Path("hidden.avif"), Sample(128, 128, false));
    auto bytes = ReadFileBytes(dir.Path("hidden.avif"));
    const std::uint8_t ispe[] = {'i', 's', 'p', 'e', 0, 0, 0, 0, 0, 0, 0, 128, 0, 0, 0, 128};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(ispe), std::end(ispe));
    QVERIFY(at != bytes.end());
    at[11] = at[15] = 64;
    WriteFileBytes(dir.Path("hidden.avif"), bytes);
    const QString hidden = LoadError(dir.Path("hidden.avif"));
    QVERIFY2(hidden.startsWith(QString::fromStdString(dir.Path("hidden.avif")) + " cannot be read as an AVIF picture (") &&
                 hidden.contains(QStringLiteral("larger than the 64 x 64 pixels its header declares")),
             qPrintable(hidden));

    QImage red(64, 64, QImage::Format_ARGB32), blue(64, 64, QImage::Format_ARGB32);
    red.fill(qRgb(220, 30, 30));
    blue.fill(qRgb(30, 30, 220));
    WriteAnimatedAvif(dir.Path("moving.avif"), {red, blue});
    const QImage first = Load(dir.Path("moving.avif"));
    QCOMPARE(first.size(), QSize(64, 64));
    QVERIFY(Difference(Argb(first), red).first <= 12);
}

// One Exif segment is read, the first, as browsers read it; its directories
// are walked within bounds before libexif walks them.
void PictureKindsTest::jpegExifIsReadOnceAndBounded()
{
    const QImage stored = Sample(64, 40, false).convertToFormat(QImage::Format_RGB32);
    constexpr int Orientation = 0x0112, ExifPointer = 0x8769;
    // Turned a quarter (6) by the first segment; hundreds after it, saying otherwise, are never read.
    WriteJpeg(dir.Path("many.jpg"), stored, TJpegKind::Colour);
    std::vector<std::vector<std::uint8_t>> segments{ExifSegment({{{Orientation, 6}}})};
    segments.resize(500, ExifSegment({{{Orientation, 1}}}));
    InsertApp1(dir.Path("many.jpg"), segments);
    QCOMPARE(Load(dir.Path("many.jpg")).size(), QSize(40, 64));

    std::vector<std::vector<std::pair<int, std::uint32_t>>> chain; // each directory points to the next
    for (int k = 0; k < 6; ++k) chain.push_back({{ExifPointer, DirectoryAt(k + 1, 1)}});
    const struct {
        const char* name;
        std::vector<std::uint8_t> exif;
        const char* fault;
    } hostile[] = {
        {"loop", ExifSegment({{{ExifPointer, DirectoryAt(1, 1)}}, {{ExifPointer, DirectoryAt(1, 1)}}}),
         "its EXIF data points to one directory twice"},
        {"deep", ExifSegment(chain), "its EXIF directories nest more than 4 deep"},
        {"wide", ExifSegment({std::vector<std::pair<int, std::uint32_t>>(2000, {Orientation, 1})}),
         "its EXIF data has more than 1024 entries"},
    };
    for (const auto& h : hostile) {
        const std::string path = dir.Path(std::string(h.name) + ".jpg");
        WriteJpeg(path, stored, TJpegKind::Colour);
        InsertApp1(path, {h.exif});
        QCOMPARE(LoadError(path), QString::fromStdString(path) + " cannot be read as a JPEG picture (" + h.fault + ")");
    }
}

QTEST_MAIN(PictureKindsTest)
#include "PictureKindsTest.moc"
