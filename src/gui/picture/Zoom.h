#pragma once

#include <QImage>

#include <array>
#include <cstdint>

// How picture pixels show in the view. At a Times above 1 each picture pixel
// is Times x Times view pixels; at a Divisor above 1 each view pixel shows
// Divisor x Divisor picture pixels, averaged. A view pixel always stands for
// the picture pixel floor(view / zoom), the top-left one of its block below 1x.
struct TZoom {
    int Times = 1;
    int Divisor = 1;

    TZoom() = default;
    TZoom(int times) : Times(times) {} // the whole zooms, 1x to 7x
    static TZoom Reduced(int divisor)
    {
        TZoom zoom;
        zoom.Divisor = divisor;
        return zoom;
    }
    bool operator==(const TZoom&) const = default;

    // The first view pixel of picture pixel p.
    std::int64_t ToView(std::int64_t p) const { return Divisor > 1 ? FloorDiv(p, Divisor) : p * Times; }
    // The last view pixel of picture pixel p.
    std::int64_t ToViewEnd(std::int64_t p) const { return Divisor > 1 ? FloorDiv(p, Divisor) : p * Times + Times - 1; }
    // The picture pixel view pixel v shows.
    std::int64_t ToPicture(std::int64_t v) const { return Divisor > 1 ? v * Divisor : FloorDiv(v, Times); }
    // The view pixels a picture of `length` pixels takes: ceil(length x zoom).
    int ViewLength(int length) const { return Divisor > 1 ? (length + Divisor - 1) / Divisor : length * Times; }
    double Factor() const { return static_cast<double>(Times) / Divisor; }

private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

// The zooms View offers, from the smallest, 1/8, to the largest, 7x.
inline const std::array<TZoom, 10>& ZoomLevels()
{
    static const std::array<TZoom, 10> levels = {TZoom::Reduced(8), TZoom::Reduced(4), TZoom::Reduced(2), 1, 2, 3, 4, 5, 6, 7};
    return levels;
}

// `picture` reduced by `divisor`, each pixel the mean of a divisor x
// divisor block (a box filter; blocks at the right and bottom edges average
// the pixels they hold). A picture with alpha is averaged by it, so that
// transparent pixels lend no colour.
QImage ReducedPicture(const QImage& picture, int divisor);
