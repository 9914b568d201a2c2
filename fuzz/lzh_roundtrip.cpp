#include "storage/lzh.h"

#include <algorithm>

// Whatever the input, the encoder's stream decodes back to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto stream = LzhEncodeBuffer({data, size});
    const auto restored = LzhDecodeBuffer(stream, static_cast<std::int32_t>(size));
    if (restored.size() != size || !std::equal(restored.begin(), restored.end(), data)) __builtin_trap();
    return 0;
}
