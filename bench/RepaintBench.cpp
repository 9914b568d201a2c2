// The view's painting on large pictures (offscreen): the repaint of a whole
// 1600 x 1000 view after an edit of a full map, one rubber-band move with
// the repaint of what it changed, drags of regions and of a selection band,
// and snapping.
#include "BenchData.h"
#include "app/Forms.h"
#include "geometry/Snap.h"

#include <QApplication>
#include <QScrollArea>
#include <benchmark/benchmark.h>

#include <random>

namespace {

const QSize ViewSize(1600, 1000);

struct Editor {
    TApplicationForms forms{0};
    TMainForm& form = *forms.MainForm;
    TMapEditor& editor = form.Editor();

    Editor(QSize pictureSize, const TMapDocumentState& map)
    {
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(qRgb(200, 220, 240));
        editor.ShowPicture(std::move(picture));
        editor.MainImage->setEnabled(true);
        editor.Document.Map = map;
    }

    // The window shown with a 1600 x 1000 view at `zoom`, the Select tool
    // taken and the list's rows, which hold the selection, made.
    void SelectInView(TZoom zoom)
    {
        form.resize(ViewSize);
        form.show();
        form.SetZoom(zoom);
        form.SetSelectTool();
        editor.Document.RedrawMap();
        while (editor.MainImage->Reducing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }
};

// 100 polygons of 199 corners, each spread over the whole picture and crossing itself.
std::unique_ptr<TMapDocumentState> PictureSizedPolygons(QSize picture)
{
    auto map = FullDocument();
    std::mt19937 random(3);
    for (int k = 1; k <= MaxElements; ++k) {
        TMapElement& element = map->Document.Element(k);
        for (int v = 0; v < MaxPoints - 1; ++v)
            element.Points[v] = TPoint{static_cast<std::int32_t>(random() % picture.width()),
                                       static_cast<std::int32_t>(random() % picture.height())};
        element.Points[MaxPoints - 1] = element.Points[0];
    }
    return map;
}

// The view's area in the middle of the zoomed picture.
QRect MiddleOfView(QSize picture, TZoom zoom)
{
    const QSize zoomed(zoom.ViewLength(picture.width()), zoom.ViewLength(picture.height()));
    const QRect view(QPoint((zoomed.width() - ViewSize.width()) / 2, (zoomed.height() - ViewSize.height()) / 2),
                     ViewSize);
    return view & QRect(QPoint(0, 0), zoomed);
}

void Repaint(benchmark::State& state, QSize picture, const TMapDocumentState& map, TZoom zoom)
{
    Editor editor(picture, map);
    editor.editor.SetZoom(zoom);
    while (editor.editor.MainImage->Reducing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QRect exposed = MiddleOfView(picture, zoom);
    QImage frame(exposed.size(), QImage::Format_RGB32);
    for (auto _ : state) editor.editor.MainImage->Paint(frame, exposed);
}

TZoom Times(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void RealisticLarge(benchmark::State& state)
{
    Repaint(state, QSize(4000, 3000), *FullDocument({4000, 3000, 200, 400}), Times(state));
}

void RealisticSmall(benchmark::State& state)
{
    Repaint(state, QSize(640, 480), *FullDocument({640, 480, 200, 400}), Times(state));
}

void WorstLarge(benchmark::State& state)
{
    Repaint(state, QSize(4000, 3000), *PictureSizedPolygons(QSize(4000, 3000)), Times(state));
}

// The full map below 1x, the divisor as the argument: the averaged picture and every region.
void ZoomedOutLarge(benchmark::State& state)
{
    Repaint(state, QSize(4000, 3000), *FullDocument({4000, 3000, 200, 400}),
            TZoom::Reduced(static_cast<int>(state.range(0))));
}

// A press, then moves of the rubber band at zoom 7, each with the repaint it causes.
void RubberBandMoveAtZoom7(benchmark::State& state)
{
    Editor editor(QSize(4000, 3000), TMapDocumentState{});
    editor.form.resize(ViewSize);
    editor.form.show();
    editor.form.SetZoom(7);
    editor.form.scrollArea->ensureVisible(7 * 2000, 7 * 1500);
    QApplication::processEvents();
    TRegionTool& tool = editor.editor.Tool();
    tool.MainImageMouseDown(Qt::LeftButton, TPoint{1950, 1450});
    int step = 0;
    for (auto _ : state) {
        ++step;
        tool.MainImageMouseMove(TPoint{2000 + step % 50, 1500 + step % 40});
        QApplication::processEvents(); // the repaint of the changed area
    }
}

// A drag with the Select tool over a 4000 x 3000 picture: each move of the
// pointer, with the repaint it causes. Region k, around `centre`, is dragged
// whole or by its first corner, or with every region selected, all together.
void Drag(benchmark::State& state, const TMapDocumentState& map, std::int32_t k, TPoint centre, int zoom, bool corner,
          bool all = false)
{
    Editor editor(QSize(4000, 3000), map);
    editor.SelectInView(zoom);
    const TMapElement& region = editor.editor.Document.Map.Document.Element(k);
    editor.form.scrollArea->ensureVisible(zoom * centre.X, zoom * centre.Y, ViewSize.width() / 2, ViewSize.height() / 2);
    QApplication::processEvents();
    TRegionTool& tool = editor.editor.Tool();
    tool.MainImageMouseDown(Qt::LeftButton, centre);
    tool.MainImageMouseUp(Qt::LeftButton, centre);
    const TPoint from = corner ? region.Points[0] : centre;
    if (all) editor.editor.SelectAll();
    tool.MainImageMouseDown(Qt::LeftButton, from);
    const std::vector<std::int32_t>& picked = editor.editor.Selection();
    if (all ? picked.size() != static_cast<std::size_t>(map.Document.ElementCount) : picked != std::vector<std::int32_t>{k})
        state.SkipWithError("the regions were not picked");
    int step = 0;
    for (auto _ : state) {
        ++step;
        tool.MainImageMouseMove(TPoint{from.X + step % 40, from.Y + step % 30});
        QApplication::processEvents(); // the repaint of the view
    }
    tool.MainImageMouseUp(Qt::LeftButton, from);
}

// On the full map, region 45 (zoom as range 0, by its corner when range 1 is 1).
void DragRegion(benchmark::State& state)
{
    Drag(state, *FullDocument({4000, 3000, 200, 400}), 45, TPoint{4000 * 9 / 20, 3000 * 9 / 20},
         static_cast<int>(state.range(0)), state.range(1) == 1);
}

// All 100 regions of the full map at once, dragged by region 45 at zoom 1.
void DragSelection(benchmark::State& state)
{
    Drag(state, *FullDocument({4000, 3000, 200, 400}), 45, TPoint{4000 * 9 / 20, 3000 * 9 / 20}, 1, false, true);
}

// A selection band stretched over the full map, all of it in view at 1/4:
// from an empty spot between four regions to the far corner and back, each
// move with what the band takes and the repaint it causes.
void SelectionBand(benchmark::State& state)
{
    Editor editor(QSize(4000, 3000), *FullDocument({4000, 3000, 200, 400}));
    editor.SelectInView(TZoom::Reduced(4));
    TRegionTool& tool = editor.editor.Tool();
    tool.MainImageMouseDown(Qt::LeftButton, TPoint{400, 300});
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int along = step % 200 < 100 ? step % 100 : 100 - step % 100; // there and back
        tool.MainImageMouseMove(TPoint{400 + along * 36, 300 + along * 27});
        QApplication::processEvents();
    }
    tool.MainImageMouseMove(TPoint{3999, 2999});
    tool.MainImageMouseUp(Qt::LeftButton, TPoint{3999, 2999});
    if (editor.editor.Selection().size() < 50) state.SkipWithError("the band took nothing");
}

// Where one move of a region snaps on the full map: the region's box
// against the grid, the picture's edges and the other 99 regions' corners
// and outlines near it, through the map's index.
void SnapMove(benchmark::State& state)
{
    const auto map = FullDocument({4000, 3000, 200, 400});
    const TRegionIndex index(map->Document);
    TSnapRules rules;
    rules.GridSpacing = 10;
    rules.Picture = {{4000, 3000}};
    const TBounds box = *ElementBounds(map->Document.Shape(45));
    int step = 0;
    for (auto _ : state) {
        ++step;
        const std::int64_t dx = step * 37 % 400 - 200, dy = step * 23 % 300 - 150;
        const TSnapper snapper(map->Document, index, {45}, rules);
        benchmark::DoNotOptimize(snapper.Box({box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy}));
    }
}

// On the map past the record, at zoom 1: region 1,025 in the middle (53
// corners), or with range 1 the detailed region 1,020 beside it (2,000), or
// with range 2 all 2,000 regions at once by region 1,025.
void DragLargeRegion(benchmark::State& state)
{
    if (state.range(0) == 1) Drag(state, *LargeDocument(), 1020, TPoint{4000 * 39 / 100, 3000 * 41 / 80}, 1, false);
    else Drag(state, *LargeDocument(), 1025, TPoint{4000 * 49 / 100, 3000 * 41 / 80}, 1, false, state.range(0) == 2);
}

// A nudge of every region of the map past the record (2,000 regions,
// 300,700 corners), one step with the list's rebuild and the repaint.
void NudgeLargeSelection(benchmark::State& state)
{
    Editor editor(QSize(4000, 3000), *LargeDocument());
    editor.SelectInView(1);
    editor.editor.SelectAll();
    QApplication::processEvents();
    TRegionTool& tool = editor.editor.Tool();
    int step = 0;
    for (auto _ : state) {
        tool.KeyPress(++step % 2 ? Qt::Key_Right : Qt::Key_Left, {});
        QApplication::processEvents();
    }
    if (editor.editor.Selection().size() != 2000) state.SkipWithError("the selection was lost");
}

// What the status bar says under the pointer, on the map past the record.
void HoverLarge(benchmark::State& state)
{
    Editor editor(QSize(4000, 3000), *LargeDocument());
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(editor.editor.PointNote(TPoint{i * 37 % 4000, i * 23 % 3000}));
    }
}

void LargeMap(benchmark::State& state) { Repaint(state, QSize(4000, 3000), *LargeDocument(), Times(state)); }

// Undo and then redo of a step on the full map, the list's rebuild included
// but not the repaint: deleting the first region (which moves every slot)
// or moving it to the back.
void UndoRedo(benchmark::State& state)
{
    Editor editor(QSize(4000, 3000), *FullDocument({4000, 3000, 200, 400}));
    TMapEditorDocument& document = editor.editor.Document;
    document.RedrawMap();
    if (state.range(0) == 0) document.Perform(QStringLiteral("Delete Region 1"), TRecordEdit::RemoveElements(document.Map.Document, {1}));
    else document.Perform(QStringLiteral("Send Region 1 to Back"), TRecordEdit::ReorderElements(document.Map.Document, {1}, TOrder::Back));
    for (auto _ : state) {
        document.History.undo();
        document.History.redo();
    }
}

} // namespace

BENCHMARK(UndoRedo)->Name("UndoRedo")->ArgName("moveToBack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DragRegion)
    ->Name("DragRegion")
    ->ArgNames({"zoom", "corner"})
    ->Args({1, 0})
    ->Args({7, 0})
    ->Args({1, 1})
    ->Args({7, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DragSelection)->Name("DragRegion/selection_100")->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionBand)->Name("SelectionBand/full_map")->Unit(benchmark::kMillisecond);
BENCHMARK(SnapMove)->Name("Snap/full_map")->Unit(benchmark::kMillisecond);
BENCHMARK(DragLargeRegion)->Name("DragRegion/large")->ArgName("detailed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DragLargeRegion)->Name("DragRegion/large_all")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(NudgeLargeSelection)->Name("Nudge/large_all")->Unit(benchmark::kMillisecond);
BENCHMARK(HoverLarge)->Name("Hover/large")->Unit(benchmark::kMillisecond);
BENCHMARK(LargeMap)->Name("Repaint/large_4000x3000")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RealisticLarge)->Name("Repaint/realistic_4000x3000")->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(RealisticSmall)->Name("Repaint/realistic_640x480")->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(WorstLarge)->Name("Repaint/worst_4000x3000")->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomedOutLarge)->Name("Repaint/zoomed_out_4000x3000")->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(RubberBandMoveAtZoom7)->Unit(benchmark::kMicrosecond);
