// Tracing regions from pictures drawn here with anti-aliased edges and saved
// through the real encoders, measured against the exact shapes.
#include "CliRun.h"
#include "Overlap.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "picture/LoadGraphic.h"
#include "picture/Tracer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace {

constexpr int Width = 400, Height = 300;
// The components of Paint are multiples of 85, so the GIF palette holds this colour exactly; the
// background's 240 becomes 255 there.
const QColor Background(240, 240, 240), Paint(0, 85, 170);

QPainterPath TiltedRectangle()
{
    QPainterPath path;
    path.addRect(-90, -50, 180, 100);
    // Qt applies the last call first: the rectangle is turned about its own centre at the origin
    // and then moved. The fractions in the shift keep the shape off the pixel grid.
    return QTransform().translate(200.3, 150.6).rotate(20).map(path);
}

QPainterPath Star()
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up since y grows downwards. Even ones are
        // tips at radius 125 and odd ones notches at 50; the first lies at 200.4, 35.2.
        const double angle = i * M_PI / 5 - M_PI / 2, r = i % 2 ? 50 : 125;
        star << QPointF(200.4 + r * std::cos(angle), 160.2 + r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

QPainterPath Crescent()
{
    QPainterPath outer, inner;
    outer.addEllipse(QPointF(190, 150), 110, 110);
    inner.addEllipse(QPointF(245, 130), 95, 95);
    // The cut-out circle leaves a sickle that is thickest at the lower left, which is why the seed
    // used for it is 110, 150 and not the centre of the outer circle.
    return outer.subtracted(inner);
}

// A flower of 80 lobes: more turns than 199 corners can follow within a pixel.
QPainterPath Flower()
{
    QPolygonF flower;
    for (int i = 0; i < 3000; ++i) {
        // The radius swings between 100 and 120, with about 37 points to a lobe, so the polygon
        // itself is smooth.
        const double angle = i * 2 * M_PI / 3000, r = 110 + 10 * std::sin(80 * angle);
        flower << QPointF(200 + r * std::cos(angle), 150 + r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(flower);
    path.closeSubpath();
    return path;
}

QImage Drawn(const QPainterPath& shape)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, Paint);
    return picture;
}

// The picture as a 64-colour GIF: four levels of each of red, green and blue.
void WriteGif64(const std::string& path, const QImage& picture)
{
    std::vector<QRgb> colours;
    // The index holds two bits each for red, green and blue, from high to low. Index 27, or 01 10
    // 11 in bits, is 85, 170, 255.
    for (int i = 0; i < 64; ++i) colours.push_back(qRgb((i >> 4) * 85, (i >> 2 & 3) * 85, (i & 3) * 85));
    std::vector<unsigned char> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            // Rounds to the nearest of the four levels: 42 gives 0, 43 gives 1 and 255 gives 3, so
            // the index stays below 64.
            const auto level = [](int v) { return (v + 42) / 85; };
            // Has to pack the bits in the same order as the palette above, or the colours would be
            // swapped.
            pixels.push_back(static_cast<unsigned char>(level(qRed(c)) << 4 | level(qGreen(c)) << 2 | level(qBlue(c))));
        }
    WriteGif(path, picture.width(), picture.height(), colours, {Frame(0, 0, picture.width(), picture.height(), pixels)});
}

// Picks the encoder by the end of the path, with GIF for whatever is not .jpg, and returns what
// the program's loader reads back.
QImage Saved(const QImage& picture, const std::string& path)
{
    if (path.ends_with(".jpg")) EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 75));
    else WriteGif64(path, picture);
    QImage loaded;
    LoadGraphic(path, loaded);
    return loaded;
}

TEST(Trace, FlatShapesWithSoftEdges)
{
    TempDir dir;
    const struct {
        const char* name;
        QPainterPath shape;
        // A point inside the shape, from which the tracing starts.
        QPoint seed;
    } shapes[] = {
        {"tilted rectangle", TiltedRectangle(), {200, 150}},
        {"star", Star(), {200, 160}},
        {"crescent", Crescent(), {110, 150}},
    };
    for (const auto& shape : shapes)
        for (const char* format : {"jpg", "gif"}) {
            const QImage picture = Saved(Drawn(shape.shape), dir.Path(std::string("shape.") + format));
            const std::vector<TPoint> traced = TraceRegion(picture, shape.seed, DefaultTraceTolerance);
            EXPECT_LE(traced.size(), 199u);
            // Measured against the exact path and not the saved picture, so loss in the encoding
            // counts against the result too.
            EXPECT_GE(IntersectionOverUnion(shape.shape, traced, {Width, Height}), 0.97) << shape.name << " as " << format;
        }
}

TEST(Trace, StopsAtThinWalls)
{
    TempDir dir;
    QImage plan(Width, Height, QImage::Format_RGB32);
    plan.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // plan is saved.
        QPainter painter(&plan);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 3));
        painter.drawRect(QRectF(20.5, 20.5, 360, 260));
        painter.drawLine(QPointF(150.5, 20), QPointF(150.5, 280));
        painter.drawLine(QPointF(150, 140.5), QPointF(380, 140.5));
    }
    // The room right of x = 150.5 and above y = 140.5, between the walls' inner edges.
    QPainterPath room;
    // The walls' centre lines moved inwards by 1.5: 152 to 379 across and 22 to 139 down.
    room.addRect(QRectF(152, 22, 378.5 - 152 + 0.5, 139 - 22));
    for (const char* format : {"jpg", "gif"}) {
        const QImage picture = Saved(plan, dir.Path(std::string("plan.") + format));
        const std::vector<TPoint> traced = TraceRegion(picture, QPoint(260, 80), DefaultTraceTolerance);
        // Were the tracing to leak through the wall into the room below, the overlap would fall
        // under a half.
        EXPECT_GE(IntersectionOverUnion(room, traced, {Width, Height}), 0.95) << format;
    }
}

// A detailed outline keeps the corners it needs to stay within a pixel,
// more than a slot holds, up to MaxTracedCorners.
TEST(Trace, ADetailedOutlineKeepsItsCorners)
{
    const QPainterPath flower = Flower();
    // Traced as drawn, without an encoder, so the many corners come from the lobes and not from
    // noise.
    const std::vector<TPoint> traced = TraceRegion(Drawn(flower), QPoint(200, 150), DefaultTraceTolerance);
    EXPECT_GT(traced.size(), static_cast<std::size_t>(SlotCorners));
    EXPECT_LE(traced.size(), MaxTracedCorners);
    EXPECT_GE(IntersectionOverUnion(flower, traced, {Width, Height}), 0.97);
}

TEST(Trace, Refusals)
{
    QImage speck(Width, Height, QImage::Format_RGB32);
    speck.fill(Background);
    speck.setPixel(50, 60, qRgb(0, 0, 0));
    speck.setPixel(51, 60, qRgb(0, 0, 0));
    // The first seed lies on the speck of two pixels, the second on the background, which is the
    // other 119998 of the 120000.
    for (const QPoint seed : {QPoint(50, 60), QPoint(200, 200)}) // almost nothing, almost everything
        EXPECT_THROW(TraceRegion(speck, seed, 10), ETraceRefused) << seed.x();
    // Columns run from 0 to Width - 1, so this seed is just outside the picture.
    EXPECT_THROW(TraceRegion(speck, QPoint(Width, 0), 10), ETraceRefused);
}

TEST(Trace, FromTheCommandLine)
{
    TempDir dir;
    const QImage picture = Saved(Drawn(TiltedRectangle()), dir.Path("shape.gif"));
    const CliRun run = Cli({"trace", "--tolerance", "40", dir.Path("shape.gif"), "200", "150"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<TPoint> corners;
    // The command prints a plain array of x and y pairs.
    for (const auto& p : nlohmann::json::parse(run.out)) corners.push_back({p[0].get<int>(), p[1].get<int>()});
    EXPECT_GE(IntersectionOverUnion(TiltedRectangle(), corners, {Width, Height}), 0.97);

    QImage speck(Width, Height, QImage::Format_RGB32);
    speck.fill(Background);
    speck.setPixel(5, 5, qRgb(0, 0, 0));
    Saved(speck, dir.Path("speck.gif"));
    const CliRun refused = Cli({"trace", dir.Path("speck.gif"), "5", "5"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "no region with clear edges here; lower or raise the tolerance.\n");
    EXPECT_EQ(Cli({"trace", dir.Path("none.gif"), "2", "2"}).code, 1);
    // 400 is a valid number but lies outside this picture, so it counts as a failure of the run,
    // with 1, and not as a wrong argument.
    EXPECT_EQ(Cli({"trace", dir.Path("shape.gif"), "400", "2"}).code, 1);
    // Wrong arguments, told apart by the code 2: a missing y, a tolerance out of range and an x
    // that is not a number.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"trace", dir.Path("shape.gif"), "2"}, {"trace", "--tolerance", "300", dir.Path("shape.gif"), "2", "2"},
             {"trace", dir.Path("shape.gif"), "x", "2"}})
        EXPECT_EQ(Cli(args).code, 2);
}

} // namespace
