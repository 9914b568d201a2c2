/*
 * Writes small JPEG, GIF, PNG and SVG files into a temporary folder and checks what the picture
 * loaders and the New Image Map dialog make of them. The decoding tests call LoadGraphic or
 * LoadPreview directly and compare sizes, pixels and error texts. The dialog tests build the
 * application's forms and drive them through modal windows. A modal window blocks its caller, so
 * the code that answers it has to be armed before the call that opens it. The tests share one
 * folder, and some reuse a file name, so each writes its files before reading them.
 */
#include "ModalAnswer.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "app/Forms.h"
#include "picture/LoadGraphic.h"
#include "editor/NewMapDialog.h"
#include "editor/OpenPictureDialog.h"
#include "editor/PictureView.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// The halves meet at width / 2, rounded down: 64 columns split into 0 to 31 and 32 to 63, while an
// odd width of 3 would give one left column and two right ones.
QImage TwoColours(int width, int height, QRgb left, QRgb right)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, x < width / 2 ? left : right);
    return picture;
}

// JPEG is lossy, so its colours are compared with a tolerance for each channel on its own. A red
// of 243 still passes for 255, 242 does not. Alpha is not compared.
bool Near(QRgb a, QRgb b, int tolerance = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The bitmap comes in by value, so the caller's own picture stays as it was and the result is what
// LoadGraphic made of the copy. A failed load throws through to the test.
QImage Load(const std::string& path, QImage bitmap = {})
{
    LoadGraphic(path, bitmap);
    return bitmap;
}

// Gives the message of a failed load, or an empty string when the picture loads. The bitmap is a
// reference so that the caller can check afterwards whether a failure left it alone.
QString LoadError(const std::string& path, QImage& bitmap)
{
    try {
        LoadGraphic(path, bitmap);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// Reads forms in brackets, as a translation gives them, and numbers with a mark.
class TBracketing : public TMessage::TReader {
public:
    // The bracket marks where one translated form begins and ends, so a form nested in another
    // shows as brackets inside brackets.
    std::string Form(const char*, const char* form, int) const override { return std::string("[") + form + "]"; }
    // The mark proves that a number went through the reader rather than being part of the form's
    // text: 100 reads as #100.
    std::string Number(std::int64_t number) const override { return std::string(1, '#').append(std::to_string(number)); }
};

// The error of loading the picture at `path` as a translation reads it.
QString LoadErrorRead(const std::string& path)
{
    QImage bitmap;
    try {
        // Only an Exception carries a Message that can be read again by a reader. An exception of
        // another type is not caught here and fails the test.
        LoadGraphic(path, bitmap);
    } catch (const Exception& error) {
        return QString::fromStdString(error.Message().Read(TBracketing()));
    }
    return {};
}

// All four are opaque, since qRgb sets alpha to 255. A comparison with them therefore also fails
// on a pixel that is transparent.
const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255), White = qRgb(255, 255, 255), Green = qRgb(0, 255, 0);

} // namespace

// Qt Test runs the private slots in the order they are declared, on one object, so the folder and
// the files in it live on from test to test. A slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row.
class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void decodesJpegKinds();
    void decodesGifFirstFrameOnItsScreen();
    void gifTransparencyIsKept();
    void damagedAndMissingFilesRaiseTheirMessages();
    void aDecodeReportsItsProgressAndStopsWhenAsked();
    void theContentDecidesTheKind();
    void hostilePicturesAreMeasuredFirst_data();
    void hostilePicturesAreMeasuredFirst();
    void previewDecodesAReducedPicture();
    void browsingFillsPathAndName();
    void newThroughTheDialog();
    void newRefusesAnEmptyName();
    void newWithAFileThatIsNoPictureOrFails();
    void newKeepsTheZoomForAnotherPictureSize();
    void anSvgPictureIsDrawnSharpWhenZoomed();

private:
    TempDir dir;
};

void PictureTest::decodesJpegKinds()
{
    // The colours meet at column 32. The samples at columns 8 and 56 lie well away from it,
    // because JPEG compression can smear colour near an edge.
    const QImage picture = TwoColours(64, 48, Red, Blue);
    const struct {
        const char* name;
        TJpegKind kind;
    } kinds[] = {{"colour.jpg", TJpegKind::Colour},
                 {"progressive.jpg", TJpegKind::Progressive},
                 {"cmyk.jpg", TJpegKind::AdobeCmyk},
                 {"grey.JPG", TJpegKind::Greyscale}};
    for (const auto& k : kinds) {
        const std::string path = dir.Path(k.name);
        WriteJpeg(path, picture, k.kind);
        const QImage decoded = Load(path);
        QCOMPARE(decoded.size(), QSize(64, 48));
        QCOMPARE(decoded.format(), QImage::Format_RGB32);
        // A grey picture must still come out as RGB32, with equal channels. qGray(Red) is 255 * 11
        // / 32, which is 87, so values from 80 to 94 pass.
        if (k.kind == TJpegKind::Greyscale) {
            const QRgb p = decoded.pixel(8, 8);
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), k.name);
            QVERIFY2(std::abs(qRed(p) - qGray(Red)) < 8, k.name);
        } else {
            QVERIFY2(Near(decoded.pixel(8, 8), Red), k.name);
            QVERIFY2(Near(decoded.pixel(56, 40), Blue), k.name);
        }
    }
}

void PictureTest::decodesGifFirstFrameOnItsScreen()
{
    // Frames hold indexes into this palette: 0 is White, 1 Red, 2 Blue and 3 Green.
    const std::vector<QRgb> colours = {White, Red, Blue, Green};
    // A 4 x 3 red frame at (5, 2) on a 20 x 10 screen, then a blue frame.
    TGifFrame first = Frame(5, 2, 4, 3, std::vector<unsigned char>(12, 1));
    // The second frame covers the whole screen in blue, so decoding it as well would overwrite
    // both the red pixels and the bare ones checked below.
    TGifFrame second = Frame(0, 0, 20, 10, std::vector<unsigned char>(200, 2));
    WriteGif(dir.Path("animated.gif"), 20, 10, colours, {first, second});
    const QImage decoded = Load(dir.Path("animated.gif"));
    QCOMPARE(decoded.size(), QSize(20, 10));
    QCOMPARE(decoded.pixel(5, 2), Red);
    // The last pixel of the first frame: 5 + 4 - 1 = 8 across and 2 + 3 - 1 = 4 down. The next
    // column, 9, is already bare screen.
    QCOMPARE(decoded.pixel(8, 4), Red);
    // Where the first frame leaves the screen bare it is transparent, as in a browser.
    QCOMPARE(decoded.format(), QImage::Format_ARGB32);
    QCOMPARE(decoded.pixel(9, 4), qRgba(0, 0, 0, 0));
    QCOMPARE(decoded.pixel(0, 0), qRgba(0, 0, 0, 0));

    // Interlaced rows arrive out of order and must land in their own rows.
    TGifFrame interlaced = Frame(0, 0, 2, 16, {}, -1, true);
    // Each row gets the index y % 4, so a misplaced row shows. An interlaced GIF stores rows 0, 8,
    // 4 and 12 first, all of index 0 here. Taken in stored order, row 1 would be White instead of
    // Red.
    for (int y = 0; y < 16; ++y) interlaced.pixels.insert(interlaced.pixels.end(), 2, static_cast<unsigned char>(y % 4));
    WriteGif(dir.Path("interlaced.gif"), 2, 16, colours, {interlaced});
    const QImage rows = Load(dir.Path("interlaced.gif"));
    for (int y = 0; y < 16; ++y) QCOMPARE(rows.pixel(1, y), colours[static_cast<std::size_t>(y % 4)]);

    // Index 0 is Green in the frame's own palette and White in the screen's, so a green pixel
    // shows that the frame's palette wins.
    TGifFrame local = Frame(0, 0, 2, 2, std::vector<unsigned char>(4, 0), -1, false, {Green});
    WriteGif(dir.Path("local.gif"), 2, 2, colours, {local});
    QCOMPARE(Load(dir.Path("local.gif")).pixel(0, 0), Green);
}

void PictureTest::gifTransparencyIsKept()
{
    // The last argument names index 2 as transparent; the other pixels have index 1, which is Blue
    // in the palette below.
    TGifFrame frame = Frame(0, 0, 4, 4, std::vector<unsigned char>(16, 1), 2);
    frame.pixels[0] = 2; // the transparent index
    WriteGif(dir.Path("transparent.gif"), 4, 4, {White, Blue, Red}, {frame});
    WriteJpeg(dir.Path("red.jpg"), TwoColours(4, 4, Red, Red), TJpegKind::Colour);
    // The GIF is loaded over a red picture of the same size, and its transparent index is also Red
    // in the palette. The corner would be red if the old picture showed through or if transparency
    // were ignored.
    const QImage redFirst = Load(dir.Path("red.jpg"));
    const QImage decoded = Load(dir.Path("transparent.gif"), redFirst);
    QCOMPARE(decoded.pixel(0, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(decoded.pixel(1, 0), Blue);
}

// The decoders tell how far they have come, and stop when asked to, with
// EDecodeStopped rather than a damaged picture's message.
void PictureTest::aDecodeReportsItsProgressAndStopsWhenAsked()
{
    WriteJpeg(dir.Path("plan.jpg"), TwoColours(640, 480, Red, Blue), TJpegKind::Progressive);
    WriteGif(dir.Path("plan.gif"), 200, 300, {White, Red}, {Frame(0, 0, 200, 300, std::vector<unsigned char>(60000, 1))});
    for (const char* name : {"plan.jpg", "plan.gif"}) {
        const std::string path = dir.Path(name);
        // Collects each report of a full decode. There must be at least two, they must not go
        // backwards, and they must stay between 0 and 1.
        std::vector<double> heard;
        QImage bitmap;
        LoadGraphic(path, bitmap, [&](double done) {
            heard.push_back(done);
            return true;
        });
        QVERIFY2(heard.size() > 1, name);
        QVERIFY(std::is_sorted(heard.begin(), heard.end()) && heard.front() >= 0 && heard.back() <= 1);
        QImage untouched(3, 3, QImage::Format_RGB32);
        // The first report answers true (1 < 2) and the second false (2 < 2), so the decode is
        // stopped partway. This relies on there being more than one report, as checked above.
        int calls = 0;
        QVERIFY_THROWS_EXCEPTION(EDecodeStopped, LoadGraphic(path, untouched, [&](double) { return ++calls < 2; }));
        // The stopped decode must not have touched the caller's bitmap, which keeps its 3 x 3
        // size.
        QCOMPARE(untouched.size(), QSize(3, 3));
    }
}

void PictureTest::damagedAndMissingFilesRaiseTheirMessages()
{
    WriteJpeg(dir.Path("cut.jpg"), TwoColours(64, 48, Red, Blue), TJpegKind::Colour);
    // 120 bytes end before any scan begins, which is why libjpeg finds no image at all. A cut
    // further on, as in tail.jpg below, gives a picture instead.
    TruncateFile(dir.Path("cut.jpg"), 120);
    WriteGif(dir.Path("cut.gif"), 20, 10, {White, Red}, {Frame(0, 0, 20, 10, std::vector<unsigned char>(200, 1))});
    TruncateFile(dir.Path("cut.gif"), 30);
    WriteFileBytes(dir.Path("text.gif"), Bytes("this is no picture"));

    // The same green bitmap goes into each failing load that takes one. Its size and colour are
    // checked once after them, so a load that changed it before failing would be noticed.
    QImage bitmap(3, 3, QImage::Format_RGB32);
    bitmap.fill(Green);
    const auto path = [&](const char* name) { return QString::fromStdString(dir.Path(name)); };
    // The file and the failure in words, then the decoder's report: libjpeg's number and words, giflib's words.
    QCOMPARE(LoadError(dir.Path("cut.jpg"), bitmap),
             path("cut.jpg") + QStringLiteral(" cannot be read as a JPEG picture (JPEG error #%1: %2)")
                                   .arg(JERR_NO_IMAGE)
                                   .arg(QStringLiteral("JPEG datastream contains no image")));
    QCOMPARE(LoadError(dir.Path("cut.gif"), bitmap),
             path("cut.gif") + QStringLiteral(" cannot be read as a GIF picture (Failed to read from given file)"));
    QCOMPARE(LoadError(dir.Path("text.gif"), bitmap),
             path("text.gif") + QStringLiteral(" is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)"));
    QCOMPARE(LoadError(dir.Path("missing.jpg"), bitmap),
             QStringLiteral("Cannot open file ") + QString::fromStdString(dir.Path("missing.jpg")) +
                 QStringLiteral(" (No such file or directory)"));
    // More scans than any encoder writes: refused at the 101st.
    WriteJpeg(dir.Path("scans.jpg"), TwoColours(64, 48, Red, Blue), TJpegKind::ManyScans);
    QCOMPARE(LoadError(dir.Path("scans.jpg"), bitmap),
             path("scans.jpg") + QStringLiteral(" cannot be read as a JPEG picture (JPEG error: the picture has more "
                                                "than 100 scans)"));
    // The decoder's report is a sentence of its own, translated inside the file's.
    QCOMPARE(LoadErrorRead(dir.Path("scans.jpg")),
             QStringLiteral("[") + path("scans.jpg") +
                 QStringLiteral(" cannot be read as a JPEG picture ([JPEG error: the picture has more than #100 scans])]"));
    QCOMPARE(bitmap.size(), QSize(3, 3));
    QCOMPARE(bitmap.pixel(1, 1), Green);

    // Cut inside its scan data, a JPEG still shows at its full size.
    QImage noise(256, 192, QImage::Format_RGB32);
    // Noise compresses badly, so most of the file is scan data and a cut at half its length falls
    // well past the headers.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    WriteJpeg(dir.Path("tail.jpg"), noise, TJpegKind::Colour);
    TruncateFile(dir.Path("tail.jpg"), static_cast<long>(std::filesystem::file_size(dir.Path("tail.jpg")) / 2));
    // Only the size is checked, as the rows after the cut have no data of their own to compare
    // with.
    QCOMPARE(Load(dir.Path("tail.jpg")).size(), QSize(256, 192));
}

// The file's first bytes decide how it is read, whatever its name; a file
// that is no picture says so, naming it.
void PictureTest::theContentDecidesTheKind()
{
    const QImage picture = TwoColours(8, 6, Red, Blue);
    // The PNG has an alpha channel but no pixel that uses it, and its name claims GIF. PNG is
    // lossless, so the whole picture can be compared exactly.
    WritePng(dir.Path("png.gif"), picture, "rgba8");
    WriteJpeg(dir.Path("photo.jpeg"), picture, TJpegKind::Colour);
    WriteGif(dir.Path("spacer"), 8, 6, {White, Red}, {Frame(0, 0, 8, 6, std::vector<unsigned char>(48, 1))});
    WriteFileBytes(dir.Path("notes.png"), Bytes("no picture at all"));
    QCOMPARE(Load(dir.Path("png.gif")), picture.convertToFormat(QImage::Format_RGB32)); // opaque: shown as such
    QCOMPARE(Load(dir.Path("photo.jpeg")).size(), QSize(8, 6));
    QCOMPARE(Load(dir.Path("spacer")).pixel(3, 3), Red);
    QImage bitmap(3, 3, QImage::Format_RGB32);
    QCOMPARE(LoadError(dir.Path("notes.png"), bitmap),
             QString::fromStdString(dir.Path("notes.png")) +
                 QStringLiteral(" is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)"));
}

// The file's bytes with the 16-bit number at `offset` replaced.
void PatchWord(const std::string& path, std::size_t offset, int value, bool bigEndian)
{
    auto bytes = ReadFileBytes(path);
    // The low byte goes second in big-endian order and first otherwise. 65500 is FF DC in
    // hexadecimal, written as FF DC for JPEG; 40000 is 9C40, written as 40 9C for GIF. Both offset
    // and offset + 1 must lie inside the file.
    bytes[offset + (bigEndian ? 1 : 0)] = static_cast<std::uint8_t>(value);
    bytes[offset + (bigEndian ? 0 : 1)] = static_cast<std::uint8_t>(value >> 8);
    WriteFileBytes(path, bytes);
}

// Gives the offset of the first match, or the file's size when there is none.
std::size_t FindBytes(const std::string& path, std::vector<std::uint8_t> needle)
{
    const auto bytes = ReadFileBytes(path);
    return static_cast<std::size_t>(std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) - bytes.begin());
}

void PictureTest::hostilePicturesAreMeasuredFirst_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error"); // empty: loads, at the size below
    QTest::addColumn<QSize>("size");
    const auto path = [&](const char* name) { return QString::fromStdString(dir.Path(name)); };
    const QString limits = QStringLiteral(" pixels, larger than the 100 megapixels and 32,767 pixels a side this editor opens");

    // A 1 x 1 frame on a screen of 65535 x 65535.
    WriteGif(dir.Path("screen.gif"), 1, 1, {White, Red}, {Frame(0, 0, 1, 1, {1})});
    // A GIF begins with a six-byte signature, then the screen's width at byte 6 and its height at
    // byte 8, both little-endian.
    PatchWord(dir.Path("screen.gif"), 6, 65535, false);
    PatchWord(dir.Path("screen.gif"), 8, 65535, false);
    QTest::newRow("GIF screen of 65535 x 65535") << path("screen.gif")
                                                 << path("screen.gif") + " declares a picture of 65535 x 65535" + limits
                                                 << QSize();
    // A JPEG header of 65500 x 65500 over a few bytes of data.
    WriteJpeg(dir.Path("header.jpg"), TwoColours(8, 8, Red, Red), TJpegKind::Colour);
    // FF C0 starts a baseline frame header. After the two marker bytes come two of length and one
    // of precision, so the height is at + 5 and the width at + 7, both big-endian.
    const std::size_t frame = FindBytes(dir.Path("header.jpg"), {0xFF, 0xC0});
    PatchWord(dir.Path("header.jpg"), frame + 5, 65500, true);
    PatchWord(dir.Path("header.jpg"), frame + 7, 65500, true);
    QTest::newRow("JPEG header of 65500 x 65500") << path("header.jpg")
                                                  << path("header.jpg") + " declares a picture of 65500 x 65500" + limits
                                                  << QSize();
    // Within the pixel bound, beyond the side bound.
    WriteGif(dir.Path("wide.gif"), 1, 1, {White, Red}, {Frame(0, 0, 1, 1, {1})});
    // 40000 x 1 is only 40,000 pixels, far below 100 megapixels, but its width exceeds 32,767, so
    // this row tests the side bound alone.
    PatchWord(dir.Path("wide.gif"), 6, 40000, false);
    QTest::newRow("GIF 40000 pixels wide") << path("wide.gif") << path("wide.gif") + " declares a picture of 40000 x 1" + limits
                                           << QSize();
    // A frame that declares 65535 x 65535 on a 2 x 1 screen, with data for
    // its first row only: that row is all that shows, and all that is decoded.
    WriteGif(dir.Path("frame.gif"), 2, 1, {White, Red}, {Frame(0, 0, 256, 256, std::vector<unsigned char>(65536, 1))});
    // 2C starts a GIF image descriptor, and the four zeros are its left and top, which makes a
    // chance match less likely. Width follows at + 5 and height at + 7. The 65,536 pixels of data
    // fill one row of 65,535 with a single pixel over.
    const std::size_t descriptor = FindBytes(dir.Path("frame.gif"), {0x2C, 0, 0, 0, 0});
    PatchWord(dir.Path("frame.gif"), descriptor + 5, 65535, false);
    PatchWord(dir.Path("frame.gif"), descriptor + 7, 65535, false);
    QTest::newRow("GIF frame far larger than its screen") << path("frame.gif") << QString() << QSize(2, 1);

    // With no first bytes to go by, an empty file gets the same message as one of an unknown kind.
    WriteFileBytes(dir.Path("empty.gif"), {});
    QTest::newRow("empty GIF") << path("empty.gif")
                               << path("empty.gif") + " is no picture of a kind this editor reads (GIF, JPEG, PNG, WebP, AVIF or SVG)"
                               << QSize();
    ::mkfifo(dir.Path("pipe.gif").c_str(), 0600);
    // Opening a FIFO for reading normally waits for a writer, and there is none here. The file's
    // type has to be found out before such an open, or the test would hang.
    QTest::newRow("FIFO named .gif") << path("pipe.gif") << path("pipe.gif") + " is not a regular file" << QSize();
    std::filesystem::create_directory(dir.Path("folder.jpg"));
    QTest::newRow("folder named .jpg") << path("folder.jpg") << path("folder.jpg") + " is not a regular file" << QSize();
}

void PictureTest::hostilePicturesAreMeasuredFirst()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QFETCH(QSize, size);
    QImage bitmap(3, 3, QImage::Format_RGB32);
    bitmap.fill(Green);
    QCOMPARE(LoadError(file.toStdString(), bitmap), error);
    // A refused file must leave the bitmap at 3 x 3; the row that loads must give the size from
    // the table.
    QCOMPARE(bitmap.size(), error.isEmpty() ? size : QSize(3, 3));
    // The picture dialog's preview is measured the same way.
    try {
        // Both ways out are checked. A preview that succeeds needs an empty error in the row, and
        // one that throws must carry the same text as the full load, so a refusal of the good row
        // fails too.
        const QImage preview = LoadPreview(file.toStdString(), 160);
        QVERIFY(error.isEmpty());
        QCOMPARE(preview.size(), size);
    } catch (const std::exception& refused) {
        QCOMPARE(QString::fromStdString(refused.what()), error);
    }
}

void PictureTest::previewDecodesAReducedPicture()
{
    WriteJpeg(dir.Path("big.jpg"), TwoColours(1600, 1200, Red, Blue), TJpegKind::Progressive);
    const QImage jpeg = LoadPreview(dir.Path("big.jpg"), 160);
    // 1600 / 8 = 200 and 1200 / 8 = 150, so a JPEG preview may stay larger than the 160 asked for.
    QCOMPARE(jpeg.size(), QSize(200, 150)); // 1/8, the smallest libjpeg scale
    QVERIFY(Near(jpeg.pixel(10, 75), Red));
    QVERIFY(Near(jpeg.pixel(190, 75), Blue));

    std::vector<unsigned char> halves(640 * 480);
    // i % 640 is the column, so the left 320 columns are red and the rest blue.
    for (std::size_t i = 0; i < halves.size(); ++i) halves[i] = i % 640 < 320 ? 1 : 2;
    WriteGif(dir.Path("big.gif"), 640, 480, {White, Red, Blue}, {Frame(0, 0, 640, 480, halves)});
    const QImage gif = LoadPreview(dir.Path("big.gif"), 160);
    QCOMPARE(gif.size(), QSize(160, 120)); // 1/4 keeps the longer side at 160
    // At 1/4 the edge moves from column 320 to 80. Column 79 stands for source columns 316 to 319
    // and column 80 for 320 to 323, so neither mixes the colours and both must be exact.
    QCOMPARE(gif.pixel(79, 60), Red);
    QCOMPARE(gif.pixel(80, 60), Blue);

    WriteGif(dir.Path("small.gif"), 100, 50, {White, Red}, {Frame(0, 0, 100, 50, std::vector<unsigned char>(5000, 1))});
    // A picture already smaller than the bound keeps its size and is not enlarged.
    QCOMPARE(LoadPreview(dir.Path("small.gif"), 160).size(), QSize(100, 50));
}

void PictureTest::browsingFillsPathAndName()
{
    TApplicationForms forms(0);
    TNewMapDialog& wizard = *forms.NewMapDialog;
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"my.site.logo.gif", "my.site.logo"}, {".gif", ""}};
    // Only the last suffix is taken off, so the other dots stay in the name. For .gif nothing
    // remains, and that empty name must still replace the text typed before.
    for (const auto& c : cases) {
        WriteGif(dir.Path(c.file), 2, 2, {White, Red}, {Frame(0, 0, 2, 2, std::vector<unsigned char>(4, 1))});
        wizard.mapNameEdit->setText(QStringLiteral("typed before"));
        const std::string path = dir.Path(c.file);
        const auto seen = AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Web Graphics File"));
            // One filter for the kinds together, six for the single kinds and one for all files
            // make 8.
            QCOMPARE(dialog->nameFilters().size(), 8); // every kind read, each alone, and all files
            QCOMPARE(dialog->nameFilters().constFirst(),
                     QStringLiteral("Web Graphics Files (*.gif *.jpg *.jpeg *.jfif *.png *.webp *.avif *.svg)"));
            // Typed as a user would: the dialog lists its folder in the background.
            AcceptFileDialogWith(dialog, QString::fromStdString(path));
            // If the dialog did not accept the path, it is closed here, so that BrowsePicture
            // returns and the checks below fail instead of the test hanging.
            if (dialog->isVisible()) dialog->reject();
        });
        wizard.BrowsePicture();
        QVERIFY(*seen);
        QCOMPARE(wizard.picturePathEdit->text(), QString::fromStdString(path));
        QCOMPARE(wizard.mapNameEdit->text(), QString::fromLatin1(c.name));
    }
}

namespace {

// Fills the New Image Map dialog once it is up and presses OK or Cancel.
std::shared_ptr<bool> AnswerNewMapDialog(const QString& file, const QString& name, const QString& url, bool ok)
{
    // The answer runs later, when the dialog is up, so the texts are captured by value: the
    // caller's temporaries are gone by then.
    return AnswerNextModal<TNewMapDialog>([=](TNewMapDialog* wizard) {
        // The dialog must open with an empty path and name each time, even after an earlier use
        // filled them in.
        QVERIFY(wizard->picturePathEdit->text().isEmpty() && wizard->mapNameEdit->text().isEmpty());
        wizard->picturePathEdit->setText(file);
        wizard->mapNameEdit->setText(name);
        wizard->defaultUrlEdit->setText(url);
        (ok ? wizard->okButton : wizard->cancelButton)->click();
    });
}

std::string Text(const TShortString<255>& field) { return ReadText(field); }

} // namespace

void PictureTest::newThroughTheDialog()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    WriteJpeg(dir.Path("plan.jpg"), TwoColours(30, 20, Red, Blue), TJpegKind::Colour);
    // The counts are set by hand, without real elements, so that it shows whether New resets them.
    // Setting Modified makes the close question appear.
    form.Editor().Document.Map.Document.ElementCount = 3;
    form.Editor().Document.Map.CurrentIndex = 3;
    form.Editor().Document.SetModified(true);
    const QString path = QString::fromStdString(dir.Path("plan.jpg"));

    // Cancel changes nothing (the close question comes first: answered No).
    PressInNextBox(QMessageBox::No);
    // Two windows come one after the other. The dialog's answer is armed from a timer, which fires
    // in the event loop that the blocking trigger runs, so that it does not take the question box
    // for its own window.
    QTimer::singleShot(50, [&] { AnswerNewMapDialog(path, "Plan", "", false); });
    form.Action(QStringLiteral("newImageMap"))->trigger();
    QCOMPARE(form.Editor().Document.Map.Document.ElementCount, 3);
    QVERIFY(!form.Editor().MainImage->isEnabled());

    // With Modified cleared there is no close question, and the dialog can be answered as the
    // first window.
    form.Editor().Document.SetModified(false);
    AnswerNewMapDialog(path, QStringLiteral("Plan"), QStringLiteral("https://example.org/"), true);
    form.Action(QStringLiteral("newImageMap"))->trigger();
    QCOMPARE(Text(form.Editor().Document.Map.Document.GraphicFile), path.toStdString());
    QCOMPARE(Text(form.Editor().Document.Map.Document.MapName), std::string("Plan"));
    QCOMPARE(Text(form.Editor().Document.Map.Document.DefaultURL), std::string("https://example.org/"));
    QCOMPARE(form.Editor().Document.Map.Document.ElementCount, 0);
    QCOMPARE(form.Editor().Document.Map.CurrentIndex, 0);
    QCOMPARE(form.Editor().MainImage->Picture().width(), 30);
    QCOMPARE(form.Editor().MainImage->Picture().height(), 20);
    QVERIFY(form.Editor().MainImage->isEnabled());
    // At 1x the view is as large as the picture.
    QCOMPARE(form.Editor().MainImage->size(), QSize(30, 20));
    QVERIFY(Near(form.Editor().MainImage->Picture().pixel(2, 2), Red));
}

void PictureTest::newRefusesAnEmptyName()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QString refusal;
    const auto seen = AnswerNextModal<TNewMapDialog>([&](TNewMapDialog* wizard) {
        wizard->picturePathEdit->setText(QStringLiteral("/x/a.gif"));
        // The click on OK blocks until the refusal box is closed, so the press for that box has to
        // be armed first.
        PressInNextBox(QMessageBox::Ok, &refusal);
        wizard->okButton->click(); // empty name: refused, the dialog stays
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->picturePathEdit->text(), QStringLiteral("/x/a.gif"));
        wizard->mapNameEdit->setText(QStringLiteral(" ")); // blanks are a name
        wizard->cancelButton->click();
    });
    form.Commands().NewImageMap();
    QVERIFY(*seen);
    QCOMPARE(refusal, QStringLiteral("You need to Select a Graphics File and a Map Name"));
    // The dialog was cancelled with a blank typed as the name, and nothing of it may have reached
    // the document.
    QCOMPARE(form.Editor().Document.Map.Document.MapName.Length, 0);
}

void PictureTest::newWithAFileThatIsNoPictureOrFails()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    WriteJpeg(dir.Path("first.jpg"), TwoColours(10, 10, Red, Red), TJpegKind::Colour);
    // A good picture is loaded first, so that there is something the failed loads below must keep.
    AnswerNewMapDialog(QString::fromStdString(dir.Path("first.jpg")), QStringLiteral("First"), {}, true);
    form.Commands().NewImageMap();
    form.Editor().Document.Map.Document.ElementCount = 2;
    form.Editor().Document.Map.CurrentIndex = 2;
    form.Editor().Document.SetModified(true);

    // A file that is no picture: the error box; texts stored, list cleared,
    // Modified cleared, picture and elements kept.
    WriteFileBytes(dir.Path("notes.jpeg"), Bytes("no picture"));
    PressInNextBox(QMessageBox::No);
    // Three windows in turn: the close question, the dialog and the error box. Each later answer
    // is armed from within the step before it, so each meets its own window.
    QTimer::singleShot(50, [&] {
        AnswerNewMapDialog(QString::fromStdString(dir.Path("notes.jpeg")), QStringLiteral("Zero"), {}, true);
        QTimer::singleShot(50, [] { PressInNextBox(QMessageBox::Ok); });
    });
    form.Action(QStringLiteral("newImageMap"))->trigger();
    QCOMPARE(Text(form.Editor().Document.Map.Document.MapName), std::string("Zero"));
    QCOMPARE(form.Editor().Document.Modified(), false);
    QCOMPARE(form.Editor().Document.Map.Document.ElementCount, 2);
    QCOMPARE(form.Editor().MainImage->Picture().width(), 10);

    // A failing picture: the error box, the same partial effects.
    QString error;
    // The failed load above left Modified cleared, so no close question comes here, and the dialog
    // and the error box are the only windows to answer.
    AnswerNewMapDialog(QStringLiteral("/no/such/photo.gif"), QStringLiteral("Missing"), {}, true);
    QTimer::singleShot(50, [&] { PressInNextBox(QMessageBox::Ok, &error); });
    form.Action(QStringLiteral("newImageMap"))->trigger();
    QCOMPARE(error, QStringLiteral("Cannot open file /no/such/photo.gif (No such file or directory)"));
    QCOMPARE(Text(form.Editor().Document.Map.Document.MapName), std::string("Missing"));
    QCOMPARE(form.Editor().Document.Map.Document.ElementCount, 2);
    QCOMPARE(form.Editor().Document.Map.CurrentIndex, 2);
    QCOMPARE(form.Editor().MainImage->size(), QSize(10, 10));
}

void PictureTest::newKeepsTheZoomForAnotherPictureSize()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    WriteJpeg(dir.Path("small.jpg"), TwoColours(10, 10, Red, Red), TJpegKind::Colour);
    WriteGif(dir.Path("wide.gif"), 40, 12, {White, Red}, {Frame(0, 0, 40, 12, std::vector<unsigned char>(480, 1))});
    AnswerNewMapDialog(QString::fromStdString(dir.Path("small.jpg")), QStringLiteral("S"), {}, true);
    form.Commands().NewImageMap();
    // Zoom 3 shows the 10 x 10 picture at 30 x 30. The zoom has to outlast the next New: 40 x 12
    // then shows at 120 x 36, while the picture itself stays 40 wide.
    form.ZoomAction((2) + 1)->trigger();
    QCOMPARE(form.Editor().MainImage->size(), QSize(30, 30));
    AnswerNewMapDialog(QString::fromStdString(dir.Path("wide.gif")), QStringLiteral("W"), {}, true);
    form.Commands().NewImageMap();
    QCOMPARE(form.Editor().MainImage->ZoomFactor(), TZoom(3));
    QVERIFY(form.ZoomAction((2) + 1)->isChecked());
    QCOMPARE(form.Editor().MainImage->size(), QSize(120, 36));
    QCOMPARE(form.Editor().MainImage->Picture().width(), 40);
}

// An SVG opened through New Image Map shows at 1x as librsvg draws it; at
// 4x, a moment later, the part in sight is drawn again at 4x: an edge that
// falls mid-pixel is sharp there, where the 1x picture has a blended pixel.
void PictureTest::anSvgPictureIsDrawnSharpWhenZoomed()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    WriteFileBytes(dir.Path("edge.svg"), Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                               R"(<rect width="40" height="20" fill="#fff"/>)"
                                               R"(<rect x="10.5" width="20" height="20" fill="#00f"/></svg>)"));
    AnswerNewMapDialog(QString::fromStdString(dir.Path("edge.svg")), QStringLiteral("E"), {}, true);
    form.Commands().NewImageMap();
    form.show();
    TPictureView* view = form.Editor().MainImage;
    QCOMPARE(view->Picture().size(), QSize(40, 20));
    // The blue rectangle starts at 10.5, so at 1x pixel 10 is half white and half blue, and near
    // neither.
    QVERIFY(!Near(view->Picture().pixel(10, 5), White) && !Near(view->Picture().pixel(10, 5), Blue));
    form.ZoomAction(4)->trigger();
    // The sharp drawing arrives after the zoom, so the view is grabbed again until it shows, for
    // up to 5 seconds. At 4x the edge is at 10.5 * 4 = 42, so column 41 must be white; in the
    // enlarged 1x picture columns 40 to 43 would be the blended colour.
    QTRY_VERIFY_WITH_TIMEOUT(Near(view->grab().toImage().pixel(41, 10), White), 5000);
    const QImage shown = view->grab().toImage();
    QVERIFY(Near(shown.pixel(42, 10), Blue));
    // The right edge is at 30.5 * 4 = 122, so column 121 is the last blue one.
    QVERIFY(Near(shown.pixel(121, 10), Blue));
    QVERIFY(Near(shown.pixel(122, 10), White));
}

// Supplies main with a Qt application, which the dialogs need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
