/*
 * Builds the inputs that the benchmarks measure: image maps strained in their capacity, their
 * number of regions or the way their edges cross, and blocks of raw bytes. The full and the worst
 * map are written in place, through BeginElement, AddPoint and Element; the others are gathered as
 * a vector of regions and handed over whole by SetRegions, with ResetCounters after it. Where
 * chance is used, the generator is local and its seed fixed, so repeated runs of one build measure
 * the same input. Adding, dropping or moving a draw changes everything drawn after it.
 */
#include "BenchData.h"

#include "geometry/Simplify.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>

std::unique_ptr<TMapDocumentState> FullDocument(const TRegionLayout& layout)
{
    auto state = std::make_unique<TMapDocumentState>();
    std::mt19937 random(1);
    // Draws from the same generator as the corners below, so a changed text length also changes
    // every ring made after it.
    const auto text = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('a' + random() % 26);
        return s;
    };
    TImageMap& document = state->Document;
    // The prefix has 20 characters and the random part 235, 255 together; the links below reach
    // the same length with 24 and 231. A changed prefix needs its count changed too.
    StoreText(document.GraphicFile, "/home/user/pictures/" + text(235));
    StoreText(document.MapName, text(255));
    StoreText(document.DefaultURL, "https://www.example.org/" + text(231));
    for (int k = 1; k <= MaxElements; ++k) {
        // A ring of 199 corners around a centre, ten by ten over the picture.
        state->BeginElement(rsPoly);
        // Centres sit in the middle of ten equal cells: on a width of 4000, k = 1 gives 200, k = 2
        // gives 600 and k = 10 gives 3800; k = 11 starts the next row at 200 again.
        const double centreX = layout.pictureWidth * ((k - 1) % 10 * 2 + 1) / 20.0;
        const double centreY = layout.pictureHeight * ((k - 1) / 10 * 2 + 1) / 20.0;
        // Half the difference, as it varies a radius and not a width: 160 and 280 give 60, so
        // radii run from 80 to 139. `largest` must exceed `smallest` by at least 2, or the modulo
        // below divides by zero.
        const int spread = (layout.largest - layout.smallest) / 2;
        for (int v = 0; v < MaxPoints - 1; ++v) {
            const double angle = v * 2 * 3.14159265358979 / (MaxPoints - 1);
            const double radius = layout.smallest / 2 + static_cast<double>(random() % spread);
            state->AddPoint(static_cast<std::int32_t>(centreX + radius * std::cos(angle)),
                            static_cast<std::int32_t>(centreY + radius * std::sin(angle)));
        }
        // The loop stops one short of MaxPoints to leave the last place for this closing copy of
        // the first corner.
        const TPoint first = document.Element(k).Points[0];
        state->AddPoint(first.X, first.Y);
        TMapElement& element = document.Element(k);
        StoreText(element.URL, "https://www.example.org/" + text(231));
        StoreText(element.TargetFrame, text(255));
        StoreText(element.AltText, text(255));
        StoreText(element.MouseOverText, text(50));
    }
    return state;
}

std::unique_ptr<TMapDocumentState> LargeDocument()
{
    auto state = std::make_unique<TMapDocumentState>();
    std::mt19937 random(5);
    constexpr int Columns = 50, Rows = 40, Corners = 53, DetailedCorners = 2000;
    StoreText(state->Document.GraphicFile, "/home/user/pictures/campus.png");
    StoreText(state->Document.MapName, "campus");
    std::vector<TRegion> regions(Columns * Rows);
    for (int k = 1; k <= Columns * Rows; ++k) {
        // Cells are 80 pixels wide and 75 high, and the radius below stays under 34, so
        // neighbouring rings never touch.
        const double centreX = 4000.0 * ((k - 1) % Columns * 2 + 1) / (2 * Columns);
        const double centreY = 3000.0 * ((k - 1) / Columns * 2 + 1) / (2 * Rows);
        const int corners = k % 20 == 0 ? DetailedCorners : Corners;
        TOutlinePoints points;
        for (int v = 0; v < corners; ++v) {
            const double angle = v * 2 * 3.14159265358979 / corners;
            const double radius = 26 + static_cast<double>(random() % 8);
            points.push_back({static_cast<std::int32_t>(centreX + radius * std::cos(angle)),
                              static_cast<std::int32_t>(centreY + radius * std::sin(angle))});
        }
        points.push_back(points.front());
        TRegion& region = regions[static_cast<std::size_t>(k - 1)];
        SetPolygonPoints(region, std::move(points));
        StoreText(region.Element.URL, "https://www.example.org/campus/room" + std::to_string(k) + ".html");
        StoreText(region.Element.TargetFrame, "_blank");
        StoreText(region.Element.AltText, "Room " + std::to_string(k));
    }
    state->Document.SetRegions(regions);
    state->ResetCounters();
    return state;
}

std::unique_ptr<TMapDocumentState> WorstDocument()
{
    // Only shapes and points are replaced below, so the full-length texts stay as FullDocument
    // stored them.
    auto state = FullDocument();
    TImageMap& document = state->Document;
    std::mt19937 random(3);
    const auto x = [&] { return static_cast<std::int32_t>(random() % 4000); };
    const auto y = [&] { return static_cast<std::int32_t>(random() % 3000); };
    for (std::int32_t k = 1; k <= MaxElements; ++k) {
        TMapElement& element = document.Element(k);
        switch (k % 3) {
        case 0: {
            // The declarators are evaluated from left to right, which fixes the order of the three
            // draws. The radius runs from 0 to 1499, so a circle may reach past the picture or
            // shrink to a single point.
            const std::int32_t centreX = x(), centreY = y(), radius = static_cast<std::int32_t>(random() % 1500);
            element.Shape = rsCircle;
            // A circle is held as two opposite corners of its bounding box, so index 1 is the last
            // in use; later places keep the corners of the old ring.
            element.LastPoint = 1;
            element.Points[0] = {centreX - radius, centreY - radius};
            element.Points[1] = {centreX + radius, centreY + radius};
            break;
        }
        case 1:
            element.Shape = rsPoly;
            element.LastPoint = MaxPoints - 1;
            for (std::int32_t i = 0; i < MaxPoints - 1; ++i) element.Points[i] = {x(), y()};
            element.Points[MaxPoints - 1] = element.Points[0];
            break;
        default:
            element.Shape = rsRect;
            element.LastPoint = 1;
            // The quarters keep the corners in order whatever is drawn: left is at most 999 and
            // right at least 3001, top at most 749 and bottom at least 2251.
            element.Points[0] = {x() / 4, y() / 4};
            element.Points[1] = {4000 - x() / 4, 3000 - y() / 4};
        }
    }
    return state;
}

namespace {

// A map of the regions `made`, as if just opened.
std::unique_ptr<TMapDocumentState> MapOf(const std::vector<TRegion>& made)
{
    auto state = std::make_unique<TMapDocumentState>();
    state->Document.SetRegions(made);
    state->ResetCounters();
    return state;
}

} // namespace

std::unique_ptr<TMapDocumentState> ZigzagDocument(TZigzag kind, std::int32_t regions, std::int32_t corners,
                                                  bool shifted)
{
    std::vector<TRegion> made(static_cast<std::size_t>(regions));
    for (std::int32_t k = 1; k <= regions; ++k) {
        TOutlinePoints points;
        if (kind == TZigzag::Bands) {
            // With 100 regions the tops step by 28, from 50 to 2822. The division keeps them below
            // 2850 for any number of regions, so the teeth, 30 pixels tall, stay clear of the
            // bottom edge at 2999.
            const std::int32_t top = 50 + (k - 1) * 2800 / regions;
            // Two of the corners are kept for the bottom edge. The last tooth corner has i =
            // corners - 3 and so lands exactly on x = 3999; `corners` must be at least 4, as 3
            // would divide by zero. The product is taken in 64 bits because it can outgrow 32 for
            // very many corners.
            for (std::int32_t i = 0; i < corners - 2; ++i)
                points.push_back({static_cast<std::int32_t>(std::int64_t{i} * 3999 / (corners - 3)), top + (i % 2) * 30});
            points.push_back({3999, 2999});
            points.push_back({0, 2999});
        } else {
            // The teeth span only 3900 pixels to leave room for the shift: the 100th region,
            // shifted by 99, ends at 3999. Further shifted regions run past a 4000-pixel picture.
            const std::int32_t shift = shifted ? k - 1 : 0;
            for (std::int32_t i = 0; i < corners; ++i)
                points.push_back({static_cast<std::int32_t>(std::int64_t{i} * 3900 / (corners - 1)) + shift,
                                  (i % 2) * 2999});
        }
        points.push_back(points.front());
        TRegion& region = made[static_cast<std::size_t>(k - 1)];
        SetPolygonPoints(region, std::move(points));
        StoreText(region.Element.URL, "https://www.example.org/zigzag" + std::to_string(k) + ".html");
        StoreText(region.Element.AltText, "Zigzag " + std::to_string(k));
    }
    return MapOf(made);
}

namespace {

// Region k, a polygon of `points` with a link and an ALT text named after `kind`.
TRegion Linked(TOutlinePoints points, const std::string& kind, std::int32_t k)
{
    TRegion region;
    // The points are taken by value and moved on, so a caller that moves its list in must not use
    // it afterwards.
    SetPolygonPoints(region, std::move(points));
    StoreText(region.Element.URL, "https://www.example.org/" + kind + std::to_string(k) + ".html");
    StoreText(region.Element.AltText, kind + " " + std::to_string(k));
    return region;
}

// Picture-tall shapes reach from above a 3000-pixel picture's top to below its bottom.
constexpr std::int32_t Above = -1, Below = 3000;

// A comb of `teeth` teeth `pitch` pixels apart, the first's apex at x = `first`.
TRegion Comb(std::int32_t pitch, std::int32_t first, std::int32_t teeth, std::int32_t k, bool leaning, bool crossed)
{
    // The base lies 3001 rows below the apex, so a lean of 3001 moves a tooth one pixel per row:
    // on row y it holds column apex + y + 1. An upright tooth is less than a pixel wide to either
    // side of its apex within the picture, and so holds that column alone.
    const std::int32_t lean = leaning ? Below - Above : 0;
    TOutlinePoints points{{first - 1 + lean, Below}};
    for (std::int32_t j = 0; j < teeth; ++j) {
        const std::int32_t apex = first + pitch * j;
        // At a pitch of 2 a tooth's right base corner is also the next one's left: apexes 0 and 2
        // share x = 1. Wider teeth need a left corner of their own: at a pitch of 4, the base
        // corners 1 and 3 lie between apexes 0 and 4.
        if (j > 0 && pitch > 2) points.push_back({apex - 1 + lean, Below});
        points.push_back({apex, Above});
        points.push_back({apex + 1 + lean, Below});
    }
    // Must come before the closing copy. It puts a corner two pixels right of the last apex, on
    // the apex row, so the closing edge runs down across the teeth; without it that edge runs
    // along y = 3000, below every row of the picture.
    if (crossed) points.push_back({points.back().X + 1 - lean, Above});
    points.push_back(points.front());
    return Linked(std::move(points), "comb", k);
}

// A square wave of `bars` bars `pitch` pixels apart, the first's left edge at x = `first`.
TRegion SquareWave(std::int32_t pitch, std::int32_t first, std::int32_t bars, std::int32_t k)
{
    TOutlinePoints points;
    for (std::int32_t j = 0; j < bars; ++j) {
        const std::int32_t left = first + pitch * j;
        // Bars are joined along y = -1, and the closing edge runs back there too, so only the
        // upright edges meet rows of the picture.
        points.insert(points.end(), {{left, Above}, {left, Below}, {left + 2, Below}, {left + 2, Above}});
    }
    points.push_back(points.front());
    return Linked(std::move(points), "wave", k);
}

} // namespace

std::unique_ptr<TMapDocumentState> SquareWaveDocument()
{
    std::vector<TRegion> made;
    // Regions 1 and 2 have bars at 0, 8, 16 and at 4, 12, 20. From region 3 on the bars stand at
    // 0, 4, 8, 12, taken from both in turn; the count falls from 2500 to 2403.
    for (std::int32_t k = 1; k <= 100; ++k)
        made.push_back(k <= 2 ? SquareWave(8, 4 * (k - 1), 1250, k) : SquareWave(4, 0, 2503 - k, k));
    return MapOf(made);
}

std::unique_ptr<TMapDocumentState> CombDocument(bool reachable, std::int32_t regions, bool leaning, bool crossed)
{
    std::vector<TRegion> made;
    for (std::int32_t k = 1; k <= regions; ++k) {
        // The last region has 2000 teeth, its last apex at 3998, and for 250 regions the first has
        // 1751. More than 2000 regions would leave the first without a tooth.
        if (reachable) made.push_back(Comb(2, 0, 2000 - regions + k, k, leaning, crossed));
        else if (k <= 2) made.push_back(Comb(4, 2 * (k - 1), 1000, k, leaning, crossed));
        else made.push_back(Comb(2, 0, 2003 - k, k, leaning, crossed));
    }
    return MapOf(made);
}

std::unique_ptr<TMapDocumentState> FanDocument(bool mirrored, std::int32_t width, std::int32_t height)
{
    std::mt19937 random(11);
    std::vector<TRegion> made;
    for (std::int32_t k = 1; k <= 100; ++k) {
        TOutlinePoints points;
        for (std::int32_t j = 0; j < 5000; ++j) {
            // On a width of 4000 the 5000 upper corners share 4000 columns, so some fall on the
            // same x.
            const std::int32_t top = j * width / 5000;
            // Mirrored corners run from right to left as `top` grows; for later fans the last ones
            // go below zero, left of the picture. Only the random kind draws from the generator.
            const auto bottom = mirrored ? width - top - k : static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(width));
            points.insert(points.end(), {{top, -1}, {bottom, height}});
        }
        points.push_back(points.front());
        made.push_back(Linked(std::move(points), "fan", k));
    }
    return MapOf(made);
}

std::unique_ptr<TMapDocumentState> FrameDocument()
{
    std::vector<TRegion> made;
    for (std::int32_t k = 0; k < 10'000; ++k) {
        // The inset starts again every 500 frames, when the shift grows by one, up to 19. The
        // smallest box, at inset 499 and shift 0, still spans columns 499 to 3500 and rows 249 to
        // 2750.
        const std::int32_t inset = k % 500, shift = k / 500;
        const std::int32_t left = inset + shift, top = inset / 2, right = 3999 - inset + shift, bottom = 2999 - inset / 2;
        made.push_back(Linked({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top},
                               {left + 1, top + 1}, {left + 1, bottom - 1}, {right - 1, bottom - 1},
                               {right - 1, top + 1}, {left + 1, top + 1}},
                              "frame", k + 1));
    }
    return MapOf(made);
}

std::unique_ptr<TMapDocumentState> SpikeDocument(std::int32_t regions, std::int32_t spikes)
{
    std::mt19937 random(13);
    const auto across = [&] { return static_cast<std::int32_t>(random() % 4000); };
    std::vector<TRegion> made;
    for (std::int32_t k = 1; k <= regions; ++k) {
        TOutlinePoints points;
        for (std::int32_t j = 0; j < spikes; ++j) {
            const std::int32_t top = across();
            // Each spike takes three corners, so 33 spikes make 99. Going back to `top` encloses
            // no area and leaves the edge to the next spike on y = -1, above the picture.
            points.insert(points.end(), {{top, -1}, {across(), 3000}, {top, -1}});
        }
        points.push_back(points.front());
        made.push_back(Linked(std::move(points), "spikes", k));
    }
    return MapOf(made);
}

std::vector<std::uint8_t> RecordBytes(const TImageMap& document)
{
    // Copies the object's own bytes, any padding included; whatever it may refer to elsewhere is
    // not followed.
    std::vector<std::uint8_t> bytes(sizeof document);
    std::memcpy(bytes.data(), &document, sizeof document);
    return bytes;
}

std::vector<std::uint8_t> MixedData(std::size_t size)
{
    std::mt19937 random(7);
    std::vector<std::uint8_t> data;
    // The slack exceeds the longest block, 400 words of at most 30 characters, so the last block,
    // which may overshoot `size`, never makes the vector grow.
    data.reserve(size + 70000);
    const std::string words[] = {"<AREA SHAPE=\"poly\" ", "COORDS=\"", "HREF=\"https://www.example.org/", "\" ALT=\"",
                                 "TARGET=\"_blank\"", ">\r\n", "the ", "picture ", "region ", "link "};
    while (data.size() < size) {
        switch (random() % 4) {
        case 0:
            for (int i = 0; i < 400; ++i) {
                // The modulus must match the number of words above.
                const std::string& word = words[random() % 10];
                data.insert(data.end(), word.begin(), word.end());
            }
            break;
        case 1:
            for (int i = 0; i < 1000; ++i) {
                const std::uint32_t value = random() % 5000;
                // A 32-bit integer with its low byte first: 4660, or 0x1234, becomes 34 12 00 00.
                // The upper two bytes can be constant as values stay below 5000.
                data.insert(data.end(), {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), 0, 0});
            }
            break;
        case 2:
            for (int i = 0; i < 4000; ++i) data.push_back(static_cast<std::uint8_t>(random()));
            break;
        default:
            data.insert(data.end(), 1000 + random() % 8000, static_cast<std::uint8_t>(random()));
        }
    }
    // Cuts the last block short, so the result has exactly `size` bytes, and none for a size of 0.
    data.resize(size);
    return data;
}
