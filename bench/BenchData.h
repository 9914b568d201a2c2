#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

// A document at every capacity: 100 polygons of 199 vertices (and the closing
// copy), every text at full length. The polygons are rings as people draw
// them, ten by ten over the picture, from `smallest` to `largest` pixels
// across.
struct TRegionLayout {
    int pictureWidth = 4000, pictureHeight = 3000;
    int smallest = 160, largest = 280;
};
std::unique_ptr<TMapDocumentState> FullDocument(const TRegionLayout& layout = {});

// A full map at its worst for the checks, on a 4000 x 3000 picture: 100
// regions in turn a self-crossing polygon of 199 corners strewn over the
// whole picture, a circle of up to the picture's height, and a rectangle of
// up to the picture's size; every text at full length.
std::unique_ptr<TMapDocumentState> WorstDocument();

// A map past the record, as a campus plan or a seat map is: 2,000 regions on
// a 4000 x 3000 picture, 50 by 40, each a ring about 60 pixels across with a
// link, a target and an ALT text: every 20th a detailed one of 2,000 corners,
// the others of 53 (300,700 corners in all).
std::unique_ptr<TMapDocumentState> LargeDocument();

// Maps of picture-wide zigzags on a 4000 x 3000 picture: `regions` polygons
// of `corners` corners each. Bands: each polygon's top a zigzag line of
// teeth 30 pixels tall, the first at the top, the others ever lower, its
// bottom the picture's; so every region after the first two lies inside the
// first, and is scanned row by row to its end. Teeth: each polygon a zigzag
// from the picture's top to its bottom and back, all alike but for
// `shifted` (each one pixel right of the one before).
enum class TZigzag { Bands, Teeth };
std::unique_ptr<TMapDocumentState> ZigzagDocument(TZigzag kind, std::int32_t regions, std::int32_t corners,
                                                  bool shifted = false);

// Maps of picture-tall combs on a 4000 x 3000 picture: each region a row of
// thin teeth from above the picture's top to below its bottom, every edge
// crossing every row, so that each tooth holds one column of grid points,
// its apex's. Covered: two combs of teeth 4 pixels apart, one on the even
// columns of 0 mod 4, one on those of 2 mod 4, then `regions` - 2 combs of
// teeth 2 pixels apart, each one tooth shorter than the one before: each
// lies wholly inside the two first together and in neither alone. Reachable:
// `regions` combs of teeth 2 pixels apart, each a tooth longer than the one
// before, so that each holds a column no earlier one does. About 940,000
// corners for 250 regions. Leaning: each tooth's base 3,001 pixels right of
// its apex, so that the column it holds moves a pixel on every row, and no
// row is like the one before. Crossed: each comb's outline closes by an edge
// back across every tooth, from its last tooth's apex row to its first
// tooth's base, so that the outline crosses itself on every row.
std::unique_ptr<TMapDocumentState> CombDocument(bool reachable, std::int32_t regions, bool leaning = false,
                                                bool crossed = false);

// A map of `regions` outlines of `spikes` spikes each over a 4000 x 3000
// picture: from a random place just above its top to one just below its
// bottom and back along the same edge, so that the outline holds no point
// but crosses itself on every row.
std::unique_ptr<TMapDocumentState> SpikeDocument(std::int32_t regions, std::int32_t spikes);

// A map of 10,000 frames on a 4000 x 3000 picture, each a ring of a pixel
// around a box (an outline in and out again, the even-odd rule leaving the
// box open), the boxes each a pixel in from the one before and then a pixel
// right: every row meets every frame, and most points lie in none.
std::unique_ptr<TMapDocumentState> FrameDocument();

// A map of 100 fans of 10,000 corners, each from just above the top of a
// `width` x `height` picture to just below its bottom and back, 5,000
// times, its upper corners evenly along the top: the worst for finding
// points among edges, as every edge crosses every row and crosses other
// edges. Their lower corners at random (some 25 million crossings in each
// fan, spread over all rows), or mirrored, each fan a pixel left of the one
// before (every two edges of a fan cross near the middle row).
std::unique_ptr<TMapDocumentState> FanDocument(bool mirrored, std::int32_t width, std::int32_t height);

// A map of 100 square waves of up to 10,000 corners on a 10000 x 3000
// picture: each region a row of bars from above the picture's top to below
// its bottom, 3 columns wide with their edges (which hold grid points on
// every row). The first two have a bar every 8 pixels, from x = 0 and from
// x = 4; the others a bar every 4 pixels, each a bar shorter than the one
// before, so each lies wholly inside the two first together and in neither
// alone. 970,988 corners.
std::unique_ptr<TMapDocumentState> SquareWaveDocument();

std::vector<std::uint8_t> RecordBytes(const TImageMap& document);

// About `size` bytes of text, binary structures, random bytes and long runs.
std::vector<std::uint8_t> MixedData(std::size_t size);
