#include "storage/LZRW1KH.h"

#include <vector>

// Any block decodes or is refused inside its buffers; what decodes compresses
// and decodes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> output(Lzrw1khMaxBlockInput);
    const auto count = Lzrw1khDecompress(data, size, output.data(), output.size());
    if (!count) return 0;
    std::vector<std::uint8_t> block(*count + Lzrw1khOutputSlack);
    TLzrw1khHashTable table;
    const std::size_t length = Lzrw1khCompress(output.data(), *count, block.data(), table);
    std::vector<std::uint8_t> again(Lzrw1khMaxBlockInput);
    const auto back = Lzrw1khDecompress(block.data(), length, again.data(), again.size());
    if (length > *count + 1 || !back || *back != *count || !std::equal(again.begin(), again.begin() + *back, output.begin()))
        __builtin_trap();
    return 0;
}
