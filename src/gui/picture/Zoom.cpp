/*
 * Shrinks a picture by a whole divisor, making each output pixel the rounded mean of a square
 * block, or of what is left of one at the right and bottom edges. Sums are gathered for one row of
 * blocks at a time, then divided out and cleared for the next.
 */
#include "picture/Zoom.h"

#include <algorithm>
#include <vector>

QImage ReducedPicture(const QImage& picture, int divisor)
{
    const bool alpha = picture.hasAlphaChannel();
    QImage reduced(TZoom::Reduced(divisor).ViewLength(picture.width()), TZoom::Reduced(divisor).ViewLength(picture.height()),
                   picture.format());
    if (reduced.isNull()) return reduced;
    // Per output column of a block row: sums of alpha, and of each colour weighted by alpha (or by 1).
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(reduced.width()) * 5);
    for (int by = 0; by < reduced.height(); ++by) {
        std::fill(sums.begin(), sums.end(), 0);
        const int lastRow = std::min(picture.height(), (by + 1) * divisor);
        for (int y = by * divisor; y < lastRow; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // `x / divisor` must stay below the reduced width: 10 pixels by 4 need 3 columns.
                std::uint32_t* sum = &sums[static_cast<std::size_t>(x / divisor) * 5];
                const QRgb p = in[x];
                const std::uint32_t weight = alpha ? static_cast<std::uint32_t>(qAlpha(p)) : 1;
                // At most 255 x 255 x divisor² adds up here, which fits 32 bits for divisors up to
                // 256.
                sum[0] += static_cast<std::uint32_t>(qRed(p)) * weight;
                sum[1] += static_cast<std::uint32_t>(qGreen(p)) * weight;
                sum[2] += static_cast<std::uint32_t>(qBlue(p)) * weight;
                sum[3] += weight;
                sum[4] += 1;
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(by));
        for (int bx = 0; bx < reduced.width(); ++bx) {
            const std::uint32_t* sum = &sums[static_cast<std::size_t>(bx) * 5];
            // A wholly clear block has weight 0; 1 avoids dividing by it. One opaque pixel of red
            // 200 among three clear ones gives red 200, alpha 64.
            const std::uint32_t weight = std::max<std::uint32_t>(sum[3], 1);
            const auto mean = [&](int i) { return static_cast<int>((sum[i] + weight / 2) / weight); };
            const int a = alpha ? static_cast<int>((sum[3] + sum[4] / 2) / sum[4]) : 255;
            out[bx] = qRgba(mean(0), mean(1), mean(2), a);
        }
    }
    return reduced;
}
