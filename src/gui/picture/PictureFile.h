#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pictures the editor opens: at most 100 megapixels and 32,767 pixels a side.
inline constexpr std::int64_t MaxPicturePixels = 100'000'000;
inline constexpr int MaxPictureSide = 32767;
// No picture within those bounds needs a larger file.
inline constexpr std::int64_t MaxPictureFileBytes = 512 << 20;

// The whole file: "Cannot open file <path> (<reason>)" when it cannot be
// read, and a refusal of anything but a regular file, or of a larger file
// than any picture needs, before anything is read.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);

// Raises "<name> declares a picture of W x H pixels, larger than the 100
// megapixels and 32,767 pixels a side this editor opens" when the size is
// outside those bounds, or outside `maxPixels` when that is smaller. In 64
// bits, so that a size declared past an int is said as declared.
void CheckPictureSize(const std::string& name, std::int64_t width, std::int64_t height, std::int64_t maxPixels = MaxPicturePixels);
