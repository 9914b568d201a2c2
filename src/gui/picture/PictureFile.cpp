/*
 * Reads a picture file's bytes under a size cap, and throws when declared dimensions exceed the
 * editor's bounds.
 */
#include "picture/PictureFile.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "storage/RegularFile.h"

#include <algorithm>

std::vector<std::uint8_t> ReadPictureFile(const std::string& path)
{
    return ReadRegularFile(path, MaxPictureFileBytes, TRANSLATABLE("TMessage", "a picture"), CannotOpenFile(path));
}

void CheckPictureSize(const std::string& name, std::int64_t width, std::int64_t height, std::int64_t maxPixels)
{
    // Sides are tested first, so for non-negative sizes the product cannot overflow; at the
    // default bound 20,000 x 5,000 just passes and 20,000 x 5,001 throws.
    if (width <= MaxPictureSide && height <= MaxPictureSide &&
        width * height <= std::min(maxPixels, MaxPicturePixels))
        return;
    throw Exception({TRANSLATABLE("TMessage", "%1 declares a picture of %2 x %3 pixels, larger than the 100 megapixels "
                                              "and 32,767 pixels a side this editor opens"),
                     {name, width, height}});
}
