// How long the window's thread is blocked while a user works on the worst
// map (WorstDocument, on a 4000 x 3000 picture) with the Checks panel open:
// a drag of 20 moves with the Select tool, a run of 10 nudges, and an undo,
// each at a hand's pace (a move every 16 ms). A timer that wants to run
// every millisecond probes the event loop; the longest gap between its runs
// is the longest stall, reported as the benchmark's time. Beside them, each
// step that follows an edit, alone: the list's rebuild, the hover's hit
// test, the copy the checks take, the Generate window's text and the repaint
// of a 1600 x 1000 view.
#include "BenchData.h"
#include "app/Forms.h"
#include "output/ChecksPanel.h"
#include "output/GenerateWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// Lets the event loop run for `ms` milliseconds.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest time between two runs of a timer that asks to run every millisecond.
class TStallProbe {
public:
    TStallProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        last_ = clock_.nsecsElapsed();
        timer_.start();
    }
    double LongestSeconds() const { return static_cast<double>(longest_) / 1e9; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0, longest_ = 0;
};

struct Editor {
    TApplicationForms forms{0};
    TMainForm& form = *forms.MainForm;
    TMapEditor& editor = form.Editor();

    Editor()
    {
        QImage picture(4000, 3000, QImage::Format_RGB32);
        picture.fill(qRgb(200, 220, 240));
        editor.ShowPicture(std::move(picture));
        editor.MainImage->setEnabled(true);
        editor.Document.Map = *WorstDocument();
        editor.Document.RedrawMap();
        form.resize(1600, 1000);
        form.show();
        form.checksPanel->show();
        form.SetSelectTool();
        WaitForTheChecks();
    }

    // The first run of the checks ends before the measures start.
    void WaitForTheChecks()
    {
        while (form.checksPanel->Checking()) RunFor(10);
        RunFor(200);
        while (form.checksPanel->Checking()) RunFor(10);
    }

    void Mouse(QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QWidget* view = editor.MainImage;
        QCoreApplication::postEvent(view, new QMouseEvent(type, at, view->mapToGlobal(at), button, held, {}));
    }
};

enum class TGesture { Drag, Nudges, Undo };

void Stall(benchmark::State& state, TGesture gesture)
{
    Editor editor;
    const QPoint at(2000, 1500); // where a region lies on top of others
    editor.Mouse(QEvent::MouseButtonPress, at);
    editor.Mouse(QEvent::MouseButtonRelease, at);
    RunFor(300);
    for (auto _ : state) {
        if (gesture == TGesture::Undo) { // a step to undo
            QCoreApplication::postEvent(editor.editor.MainImage, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
            RunFor(400);
        }
        TStallProbe probe;
        switch (gesture) {
        case TGesture::Drag:
            editor.Mouse(QEvent::MouseButtonPress, at);
            for (int i = 1; i <= 20; ++i) {
                RunFor(16);
                editor.Mouse(QEvent::MouseMove, at + QPoint(i * 3, i * 2));
            }
            editor.Mouse(QEvent::MouseButtonRelease, at + QPoint(60, 40));
            break;
        case TGesture::Nudges:
            for (int i = 0; i < 10; ++i) {
                QCoreApplication::postEvent(editor.editor.MainImage, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
                RunFor(16);
            }
            break;
        case TGesture::Undo:
            QTimer::singleShot(0, editor.form.Action(QStringLiteral("undo")), &QAction::trigger);
            break;
        }
        RunFor(400); // the list, the repaint and the checks that follow
        state.SetIterationTime(probe.LongestSeconds());
    }
}

// One step that follows an edit, on the same map.
void Step(benchmark::State& state, const std::function<void(Editor&)>& step)
{
    Editor editor;
    for (auto _ : state) step(editor);
}

void ListRebuild(Editor& editor) { editor.editor.elementList->FillElementList(); }

void Hover(Editor& editor)
{
    static int i = 0;
    ++i;
    benchmark::DoNotOptimize(editor.editor.PointNote(TPoint{i * 37 % 4000, i * 23 % 3000}));
}

void ChecksCopy(Editor& editor) { benchmark::DoNotOptimize(editor.form.Commands().CheckInput()); }

void GenerateText(Editor& editor)
{
    TCommands& commands = editor.form.Commands();
    editor.forms.GenerateWindow->SetLines(
        StyledFragmentLines(TOutputStyle::Classic, editor.editor.Record(), commands.OutputContext()));
}

void Repaint(Editor& editor)
{
    static QImage frame(1600, 1000, QImage::Format_RGB32);
    editor.editor.MainImage->Paint(frame, QRect(1200, 1000, 1600, 1000));
}

} // namespace

#define STEP(name, step) BENCHMARK_CAPTURE(Step, name, step)->Name("Step/" #name)->Unit(benchmark::kMillisecond)
STEP(list_rebuild, ListRebuild);
STEP(hover_hit_test, Hover);
STEP(checks_copy, ChecksCopy);
STEP(generate_text, GenerateText);
STEP(repaint, Repaint);

#define STALL(name, gesture)                                                                                     \
    BENCHMARK_CAPTURE(Stall, name, gesture)                                                                      \
        ->Name("Stall/" #name)                                                                                   \
        ->UseManualTime()                                                                                        \
        ->Iterations(1)                                                                                          \
        ->Repetitions(5)                                                                                         \
        ->ReportAggregatesOnly(true)                                                                             \
        ->Unit(benchmark::kMillisecond)
STALL(drag_20_moves, TGesture::Drag);
STALL(nudges_10, TGesture::Nudges);
STALL(undo, TGesture::Undo);
