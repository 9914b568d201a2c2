#pragma once

#include <QImage>

// How a picture is stored against how a browser shows it: the eight EXIF
// orientations, 1 for upright. 2 mirrored left to right, 3 turned half
// round, 4 mirrored top to bottom, 5 mirrored along the falling diagonal,
// 6 to be turned a quarter clockwise, 7 mirrored along the rising diagonal,
// 8 to be turned a quarter anti-clockwise.
enum TOrientation : int { Upright = 1 };

// The orientation of a HEIF picture (AVIF) that is turned `quarters`
// quarters anti-clockwise and then mirrored: `mirror` 0 not, 1 top to
// bottom, 2 left to right.
TOrientation TurnThenMirror(int quarters, int mirror);

// The size a stored picture shows at.
QSize UprightSize(QSize stored, TOrientation orientation);

// Fills `target` with `stored` turned upright, every `reduction`-th pixel
// of every `reduction`-th row; `target` has the reduced upright size.
void DrawUpright(QImage& target, const QImage& stored, TOrientation orientation, int reduction = 1);
