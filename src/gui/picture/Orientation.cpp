/*
 * Maps between stored and upright pixels for the eight orientations. DrawUpright walks the upright
 * target and looks up the stored pixel for each position, so every target pixel is written exactly
 * once.
 */
#include "picture/Orientation.h"

namespace {

bool Swapped(TOrientation orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace

TOrientation TurnThenMirror(int quarters, int mirror)
{
    // Rows are quarter turns, columns the mirror: one quarter unmirrored gives 8. The mask wraps
    // turns, so 5 counts as 1, and an unknown mirror counts as none.
    static const int orientations[4][3] = {{1, 4, 2}, {8, 5, 7}, {3, 2, 4}, {6, 7, 5}};
    return static_cast<TOrientation>(orientations[quarters & 3][mirror >= 0 && mirror <= 2 ? mirror : 0]);
}

QSize UprightSize(QSize stored, TOrientation orientation)
{
    return Swapped(orientation) ? stored.transposed() : stored;
}

void DrawUpright(QImage& target, const QImage& stored, TOrientation orientation, int reduction)
{
    // Last valid column and row, so that w - ux mirrors column 0 onto the last.
    const int w = stored.width() - 1, h = stored.height() - 1;
    for (int y = 0; y < target.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const int uy = y * reduction;
        for (int x = 0; x < target.width(); ++x) {
            const int ux = x * reduction;
            int sx = ux, sy = uy;
            switch (static_cast<int>(orientation)) {
            case 2: sx = w - ux; break;
            case 3: sx = w - ux, sy = h - uy; break;
            case 4: sy = h - uy; break;
            case 5: sx = uy, sy = ux; break;
            // With 4 x 3 stored, target (0, 0) takes stored (0, 2), the bottom left corner.
            case 6: sx = uy, sy = h - ux; break;
            case 7: sx = w - uy, sy = h - ux; break;
            case 8: sx = w - uy, sy = ux; break;
            default: break;
            }
            out[x] = reinterpret_cast<const QRgb*>(stored.constScanLine(sy))[sx];
        }
    }
}
