#include "storage/LZRW1.h"

// Decodes any bytes as a container, in memory and bounded to 64 KiB, as Open
// and the command-line tool do (with their own bounds).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto restored = DecodeContainer({data, size}, 1 << 16, "fuzz");
        if (restored.size() > (1u << 16)) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
