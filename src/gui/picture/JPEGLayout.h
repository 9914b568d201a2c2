#pragma once

#include "base/Message.h"

#include <cstdint>
#include <optional>
#include <span>

// What a JPEG file holds, measured over its bytes in one pass before libjpeg
// or libexif see it: the scans (each costs a pass over the whole picture in
// a progressive decode) and the first Exif segment (APP1 starting "Exif"),
// the one a browser reads; later ones are never looked at.
struct TJpegLayout {
    int Scans = 0;
    std::span<const std::uint8_t> Exif; // the segment's data from "Exif"; empty for none
};
TJpegLayout ReadJpegLayout(std::span<const std::uint8_t> file);

// Why libexif should not be given this Exif segment, or nothing when it may:
// the directories (IFDs) it points to are walked as libexif walks them,
// refusing one reached twice (libexif would walk it again at every
// pointer), nesting past MaxExifDepth, or more than MaxExifEntries entries.
inline constexpr int MaxExifDepth = 4;
inline constexpr int MaxExifEntries = 1024;
std::optional<TMessage> ExifFault(std::span<const std::uint8_t> exif);
