/*
 * Reads picture files under a size cap and holds declared dimensions to the editor's limits.
 */
#include "picture/PictureFile.h"

#include "base/Exception.h"
#include "storage/RegularFile.h"

#include <algorithm>

std::vector<std::uint8_t> ReadPictureFile(const std::string& path)
{
    return ReadRegularFile(path, MaxPictureFileBytes, "a picture", "Cannot open file " + path);
}

void CheckPictureSize(const std::string& name, int width, int height, std::int64_t maxPixels)
{
    // The product is taken in 64 bits because two large sides could overflow an int; std::min lets
    // a caller tighten the pixel limit but not raise it.
    if (width <= MaxPictureSide && height <= MaxPictureSide &&
        std::int64_t{width} * height <= std::min(maxPixels, MaxPicturePixels))
        return;
    throw Exception(name + " declares a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, larger than the 100 megapixels and 32,767 pixels a side this editor opens");
}
