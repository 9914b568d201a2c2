// Trace/...: one click of the Trace tool on a 4000 x 3000 picture, from the
// decoded picture to the simplified outline: a star that fills most of the
// picture, and a small room of a plan with thin walls.
// TraceAll: every room of a 12-megapixel plan of 500 rooms at once, and the
// peak resident memory of that work in copies of the picture.
#include "picture/TraceAll.h"
#include "picture/Tracer.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <string>

namespace {

QImage BigStar()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor(240, 240, 240));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * M_PI / 5 - M_PI / 2, r = i % 2 ? 600 : 1450;
        star << QPointF(2000 + r * std::cos(angle), 1550 + r * std::sin(angle));
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 85, 170));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(star);
    return picture;
}

QImage Plan()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 3));
    for (int x = 0; x <= 4000; x += 400) painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 3000));
    for (int y = 0; y <= 3000; y += 300) painter.drawLine(QPointF(0, y + 0.5), QPointF(4000, y + 0.5));
    return picture;
}

void Trace(benchmark::State& state)
{
    const bool star = state.range(0) == 0;
    const QImage picture = star ? BigStar() : Plan();
    const QPoint seed = star ? QPoint(2000, 1550) : QPoint(2200, 1650);
    std::size_t corners = 0;
    for (auto _ : state) corners = TraceRegion(picture, seed, DefaultTraceTolerance).size();
    state.counters["corners"] = static_cast<double>(corners);
}

// A plan of 25 x 20 rooms in soft colours inside a white margin, its walls
// anti-aliased lines 4 pixels wide, each room with a dark label in it.
QImage RoomPlan()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = 100.3, top = 100.6, width = 152, height = 140;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 25; ++column) {
            const QRectF room(left + column * width, top + row * height, width, height);
            painter.fillRect(room, QColor::fromHsv((row * 25 + column) * 37 % 360, 40, 245));
            painter.fillRect(QRectF(room.center() - QPointF(20, 4), QSizeF(40, 8)), QColor(60, 60, 60));
        }
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    for (int column = 0; column <= 25; ++column)
        painter.drawLine(QPointF(left + column * width, top), QPointF(left + column * width, top + 20 * height));
    for (int row = 0; row <= 20; ++row)
        painter.drawLine(QPointF(left, top + row * height), QPointF(left + 25 * width, top + row * height));
    return picture;
}

void TraceAll(benchmark::State& state)
{
    const QImage picture = RoomPlan();
    std::size_t regions = 0;
    for (auto _ : state) regions = TraceAllRegions(picture, {}).Outlines.size();
    state.counters["regions"] = static_cast<double>(regions);
}

// The process's resident memory, now or at its peak, in bytes.
std::int64_t Resident(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// The peak is started again at what is resident now (Linux's clear_refs).
void TraceAllPeakMemory(benchmark::State& state)
{
    const QImage picture = RoomPlan();
    double copies = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::int64_t before = Resident("VmRSS");
        benchmark::DoNotOptimize(TraceAllRegions(picture, {}));
        copies = 1 + static_cast<double>(Resident("VmHWM") - before) / static_cast<double>(picture.sizeInBytes());
    }
    state.counters["pictureCopies"] = copies;
}

} // namespace

BENCHMARK(TraceAll)->Unit(benchmark::kMillisecond);
BENCHMARK(TraceAllPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Trace)->ArgName("room")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
