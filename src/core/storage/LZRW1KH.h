#pragma once

#include "base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class ELzrw1KHCompressor : public Exception {
public:
    using Exception::Exception;
};

inline constexpr std::size_t Lzrw1khMaxBlockInput = 32768;
// Room the compressor needs beyond its input: it may run past n before it
// falls back to storing the block.
inline constexpr std::size_t Lzrw1khOutputSlack = 16;

// The compressor's working state: the last position of each hash within the
// block being compressed. The caller owns it, so compressions may run side
// by side, each with its own table.
struct TLzrw1khHashTable {
    std::int16_t Positions[4096];
};

// Compresses `n` (0 to 32,768) bytes of `input` into one block at `output`,
// which must hold n + 16 bytes. Returns the block's length, 1 to n + 1: a
// flag byte (0x40 compressed, 0x80 stored) and the data. Never reads outside
// input[0, n) nor writes outside output[0, n + 16). `table` is reset first.
std::uint16_t Lzrw1khCompress(const std::uint8_t* input, std::size_t n, std::uint8_t* output,
                              TLzrw1khHashTable& table);

// Decompresses the block at `block` of `length` bytes into `output`, which
// holds `capacity` bytes. Returns the count of bytes produced, or nothing for
// a damaged block: an empty one, a copy reaching before the start of the
// output, an item or control word cut off by the block's end, or more output
// than `capacity`. Never reads outside block[0, length) nor writes outside
// output[0, capacity).
std::optional<std::size_t> Lzrw1khDecompress(const std::uint8_t* block, std::size_t length,
                                             std::uint8_t* output, std::size_t capacity);
