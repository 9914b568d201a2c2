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

std::vector<std::uint8_t> RecordBytes(const TImageMap& document);

// About `size` bytes of text, binary structures, random bytes and long runs.
std::vector<std::uint8_t> MixedData(std::size_t size);
