#include "base/Exception.h"
#include "picture/LoadGraphic.h"

// A picture file through the editor's own decoding: the first byte picks the
// reduction (bits 1-2: 1, 2, 4 or 8), the rest is the file, whose own first
// bytes pick the kind. The pixel bound is lowered to 4 megapixels, so that the
// memory limit of the smoke run holds for every picture that is accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const int reduction = 1 << ((data[0] >> 1) & 3);
    try {
        DecodePicture({data + 1, data + size}, "fuzz", reduction, 4'000'000);
    } catch (const Exception&) {
    }
    return 0;
}
