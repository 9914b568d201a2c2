#include "storage/lzh.h"

// The first two bytes give how many bytes to restore (up to 16 KiB); the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::int32_t count = data[0] | (data[1] & 0x3F) << 8;
    const auto restored = LzhDecodeBuffer({data + 2, size - 2}, count);
    // Never more than asked for: shorter where the stream ends first or its last match would run past.
    if (restored.size() > static_cast<std::size_t>(count)) __builtin_trap();
    return 0;
}
