#pragma once

#include "document/MapDocument.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

#include <functional>
#include <vector>

// How much two masks (Format_Grayscale8, the same size) share: the pixels
// above half in both over those in either.
inline double MaskOverlap(const QImage& a, const QImage& b)
{
    long both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = a.constScanLine(y)[x] > 127, inB = b.constScanLine(y)[x] > 127;
            both += inA && inB;
            either += inA || inB;
        }
    return either ? static_cast<double>(both) / either : 0;
}

// How much two shapes share (intersection over union), by their pixels
// drawn at four times the size of a picture of `size`.
inline double IntersectionOverUnion(const QPainterPath& truth, const std::vector<TPoint>& traced, QSize size)
{
    const auto mask = [size](const std::function<void(QPainter&)>& draw) {
        QImage image(size * 4, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.scale(4, 4);
        draw(painter);
        return image;
    };
    QPolygonF polygon;
    for (const TPoint p : traced) polygon << QPointF(p.X, p.Y);
    QPainterPath tracedPath;
    tracedPath.addPolygon(polygon);
    tracedPath.setFillRule(Qt::OddEvenFill);
    const QImage a = mask([&](QPainter& p) { p.fillPath(truth, Qt::white); });
    const QImage b = mask([&](QPainter& p) { p.fillPath(tracedPath, Qt::white); });
    return MaskOverlap(a, b);
}
