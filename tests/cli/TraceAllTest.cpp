// Trace All over small plans drawn here with anti-aliased walls and saved as
// JPEG, measured against the rooms as drawn.
#include "CliRun.h"
#include "Overlap.h"
#include "TempDir.h"

#include "picture/LoadGraphic.h"
#include "picture/TraceAll.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QPainter>

#include <fstream>
#include <functional>

namespace {

// The size of the pictures drawn here, also handed to IntersectionOverUnion as the area to compare
// over.
constexpr int Width = 400, Height = 300;

// Four rooms inside a white margin, walls 3 pixels wide; the top-left room
// holds a dark line as a label's underline.
struct TPlan {
    QImage Picture;
    std::vector<QRectF> Rooms; // between the walls' inner edges, by top then left
};

// Draws the walls with a pen 3 wide, centred on its lines, so each wall reaches 1.5 pixels to
// either side. The rooms are as white as the margin, which means that only the walls tell them
// apart.
TPlan Plan()
{
    TPlan plan{QImage(Width, Height, QImage::Format_RGB32), {}};
    plan.Picture.fill(Qt::white);
    QPainter painter(&plan.Picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(50, 60, 60, 3), QColor(50, 50, 50));
    painter.setPen(QPen(QColor(40, 40, 40), 3));
    painter.drawRect(QRectF(20.5, 20.5, 360, 260));
    painter.drawLine(QPointF(150.5, 20), QPointF(150.5, 280));
    painter.drawLine(QPointF(150, 140.5), QPointF(380, 140.5));
    painter.drawLine(QPointF(280.5, 140), QPointF(280.5, 280));
    // Takes the centre lines of the four walls and gives the space between their inner edges. The
    // first room, from 20.5 to 150.5, becomes 22 to 149, a width of 127.
    const auto room = [](double left, double top, double right, double bottom) {
        return QRectF(left + 1.5, top + 1.5, right - left - 3, bottom - top - 3);
    };
    plan.Rooms = {room(20.5, 20.5, 150.5, 280.5), room(150.5, 20.5, 380.5, 140.5), room(150.5, 140.5, 280.5, 280.5),
                  room(280.5, 140.5, 380.5, 280.5)};
    return plan;
}

// Saves with loss and reads back through the program's own loader, so the tracer meets the colour
// noise that JPEG leaves around the walls.
QImage AsJpeg(const QImage& picture, const TempDir& dir)
{
    const std::string path = dir.Path("plan.jpg");
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a picture.
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 80));
    QImage loaded;
    LoadGraphic(path, loaded);
    return loaded;
}

QPainterPath Path(const QRectF& box)
{
    QPainterPath path;
    path.addRect(box);
    return path;
}

} // namespace

TEST(TraceAll, FindsTheRoomsNotTheWallsNorTheBackground)
{
    TempDir dir;
    const TPlan plan = Plan();
    const TTracedAreas traced = TraceAllRegions(AsJpeg(plan.Picture, dir), {});
    // The outlines are paired with the rooms by index below, so both the number and the order, by
    // top then left, have to match.
    ASSERT_EQ(traced.Outlines.size(), plan.Rooms.size());
    for (std::size_t i = 0; i < plan.Rooms.size(); ++i) {
        // A room has four corners; the allowance covers softened ones but not an outline that
        // follows the pixels in steps.
        EXPECT_LE(traced.Outlines[i].size(), 12u) << "room " << i;
        EXPECT_GE(IntersectionOverUnion(Path(plan.Rooms[i]), traced.Outlines[i], {Width, Height}), 0.95) << "room " << i;
    }
    EXPECT_GE(traced.Strokes, 1); // the walls
    EXPECT_EQ(qRed(traced.Background), 255);
}

TEST(TraceAll, ToleranceMinimumBorderAndPart)
{
    // Two boxes of near colours side by side, a small one apart, on grey.
    QImage picture(Width, Height, QImage::Format_RGB32);
    // This picture is not encoded, so the colours and areas are exact and the limits below can be
    // tested to the pixel.
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    painter.fillRect(QRect(40, 40, 100, 100), QColor(200, 40, 40));
    painter.fillRect(QRect(140, 40, 100, 100), QColor(240, 40, 40));
    painter.fillRect(QRect(300, 200, 20, 20), QColor(40, 40, 200));
    painter.fillRect(QRect(0, 250, 60, 50), QColor(40, 200, 40)); // in the corner
    painter.end();
    // Starts from the default options and changes just what the callback sets, so each case shows
    // the effect of one option.
    const auto with = [](const std::function<void(TTraceAllOptions&)>& set) {
        TTraceAllOptions options;
        set(options);
        return options;
    };
    // The areas are 10000 for each large box, 400 for the small one and 3000 for the corner one.
    // The large boxes differ by 40 in red, so a tolerance of 50 joins them and leaves three areas.
    // A minimum of 400 keeps the small box and 401 drops it, so the limit is inclusive.
    const struct {
        const char* what;
        TTraceAllOptions options;
        std::size_t found;
    } cases[] = {
        {"defaults", {}, 4},
        {"a tolerance that joins the near colours", with([](auto& o) { o.Tolerance = 50; }), 3},
        {"a minimum above the small box", with([](auto& o) { o.MinArea = 401; }), 3},
        {"a minimum at the small box", with([](auto& o) { o.MinArea = 400; }), 4},
        {"areas at the border left out", with([](auto& o) { o.LeaveOutBorderAreas = true; }), 3},
        {"the largest two", with([](auto& o) { o.MostAreas = 2; }), 2},
        {"the part around the small box", with([](auto& o) { o.Part = QRect(280, 180, 60, 60); }), 1},
        // The grey around the boxes is then an area of its own.
        {"green as the background", with([](auto& o) { o.Background = qRgb(40, 200, 40); }), 4},
    };
    for (const auto& c : cases) {
        const TTracedAreas traced = TraceAllRegions(picture, c.options);
        EXPECT_EQ(traced.Outlines.size(), c.found) << c.what;
    }
    // Index 6 is the case with the part around the small box; a case inserted before it would
    // shift the index.
    const TTracedAreas part = TraceAllRegions(picture, cases[6].options);
    ASSERT_EQ(part.Outlines.size(), 1u);
    // The outline is in coordinates of the whole picture, not counted from the part's corner at
    // 280, 180.
    EXPECT_GE(IntersectionOverUnion(Path(QRectF(300, 200, 20, 20)), part.Outlines[0], {Width, Height}), 0.98);
    // Four areas were found and three kept.
    EXPECT_EQ(TraceAllRegions(picture, with([](auto& o) { o.MostAreas = 3; })).BeyondMost, 1);
}

TEST(TraceAll, FromTheCommandLineAsADocumentThatBuildTakes)
{
    TempDir dir;
    ASSERT_TRUE(Plan().Picture.save(QString::fromStdString(dir.Path("plan.png"))));
    const CliRun run = Cli({"trace-all", "--tolerance", "40", "--min-area", "100", dir.Path("plan.png")});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["graphicFile"], dir.Path("plan.png"));
    // The label's line covers 180 pixels, more than the minimum of 100 given here, yet it must not
    // appear as a fifth region.
    ASSERT_EQ(document["elements"].size(), 4u);
    EXPECT_EQ(document["elements"][0]["shape"], "poly");
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when build reads it.
        std::ofstream(dir.Path("plan.json")) << run.out;
    }
    EXPECT_EQ(Cli({"build", dir.Path("plan.json"), dir.Path("plan.lwm")}).code, 0);
    EXPECT_NE(Cli({"trace-all", "--max-regions", "2", dir.Path("plan.png")}).err.find("2 smaller regions left out"),
              std::string::npos);
    // Wrong arguments give 2, whether or not the picture exists: no picture at all, a tolerance
    // above the range, and an option that takes the file name as its value.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"trace-all"}, {"trace-all", "--tolerance", "256", "p.png"}, {"trace-all", "--min-area", "p.png"}})
        EXPECT_EQ(Cli(wrong).code, 2) << wrong.back();
    // The arguments are right but the file cannot be read, which gives 1.
    EXPECT_EQ(Cli({"trace-all", dir.Path("missing.png")}).code, 1);
}
