// The editor's drawing costs on a 4000 x 3000 picture: a full redraw of a
// document at every capacity, and one rubber-band move at zoom 7 with the
// repaint of what changed (offscreen).
#include "BenchData.h"
#include "app/Forms.h"
#include "editor/PictureView.h"

#include <QApplication>
#include <QScrollArea>
#include <benchmark/benchmark.h>

namespace {

struct Editor {
    TApplicationForms forms{0};
    TMainForm& form = *forms.MainForm;

    explicit Editor(bool fullDocument)
    {
        QImage picture(4000, 3000, QImage::Format_RGB32);
        picture.fill(qRgb(200, 220, 240));
        form.ShowPicture(picture);
        form.MainImage->setEnabled(true);
        if (fullDocument) form.Map = *FullDocument();
        form.resize(1600, 1000);
        form.show();
        QApplication::processEvents();
    }
};

void RedrawFullDocument(benchmark::State& state)
{
    Editor editor(true);
    for (auto _ : state) editor.form.RedrawMap();
}

void RubberBandMoveAtZoom7(benchmark::State& state)
{
    Editor editor(false);
    editor.form.ZoomItems[6]->trigger();
    editor.form.ScrollBox1->ensureVisible(7 * 2000, 7 * 1500);
    QApplication::processEvents();
    editor.form.MainImageMouseDown(Qt::LeftButton, 7 * 1950, 7 * 1450);
    int step = 0;
    for (auto _ : state) {
        ++step;
        editor.form.MainImageMouseMove(7 * (2000 + step % 50), 7 * (1500 + step % 40));
        QApplication::processEvents(); // the repaint of the changed strips
    }
}

} // namespace

BENCHMARK(RedrawFullDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(RubberBandMoveAtZoom7)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
