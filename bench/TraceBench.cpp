// Trace/...: one click of the Trace tool on a 4000 x 3000 picture, from the
// decoded picture to the simplified outline: a star that fills most of the
// picture, and a small room of a plan with thin walls.
#include "picture/Tracer.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>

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

} // namespace

BENCHMARK(Trace)->ArgName("room")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
