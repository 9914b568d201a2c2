#pragma once

#include <cstdint>
#include <span>
#include <streambuf>
#include <vector>

// Stream buffers over memory, so that code written for streams reads a span
// and writes a vector without copying through a string.

// Reads `bytes`, which must outlive it; seeks within them.
class TSpanReadBuffer : public std::streambuf {
public:
    explicit TSpanReadBuffer(std::span<const std::uint8_t> bytes);

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode mode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;
};

// Appends whatever is written to a vector; its position is the vector's size.
class TVectorWriteBuffer : public std::streambuf {
public:
    std::vector<std::uint8_t> Bytes;

protected:
    std::streamsize xsputn(const char* at, std::streamsize count) override;
    int_type overflow(int_type c) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode mode) override;
};
