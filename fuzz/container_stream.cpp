#include "storage/LZRW1.h"

#include <sstream>

// Decompress in stream mode over any bytes; sizes above 64 KiB are left out so
// that a run stays short (the map file reader refuses them before decoding).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 8) {
        const std::uint32_t declared = data[4] | data[5] << 8 | data[6] << 16 | static_cast<std::uint32_t>(data[7]) << 24;
        if (declared > (1u << 16)) return 0;
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    Tlzrw1 compressor;
    compressor.UseStream = true;
    compressor.InputStream = &in;
    compressor.OutputStream = &out;
    try {
        compressor.Decompress();
    } catch (const Exception&) {
    }
    return 0;
}
