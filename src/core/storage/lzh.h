#pragma once

#include "base/Exception.h"
#include "storage/ByteChannel.h"

#include <cstdint>
#include <span>
#include <vector>

class ElzhException : public Exception {
public:
    using Exception::Exception;
};

// The LZH bit stream: LZSS over a 4,096-byte window with matches of 3 to 60
// bytes, literals and lengths in an adaptive Huffman code of 314 symbols,
// match positions in a fixed prefix code for their upper 6 bits. No header,
// no end marker: the reader must know how many bytes to restore.
//
// LzhEncode compresses everything the source yields and writes the stream to
// the sink, the last byte padded with zero bits; it returns the bytes read.
// An empty input writes nothing.
//
// LzhDecode writes `count` bytes to the sink (nothing when count <= 0). It
// stops, saying so, where the stream would need bits past its end (the
// padding bits of its last byte are its own): a cut stream never decodes to
// other bytes. It never writes more than `count` bytes either: a last match
// that runs past `count` stops it too. Other damage gives wrong bytes; every
// table and window index is taken modulo its size, so no input reads or
// writes outside them.
//
// Both raise ElzhException when their tables cannot be allocated, and pass on
// whatever the source and the sink raise.
std::int32_t LzhEncode(TLzhByteSource& source, TLzhByteSink& sink);
enum class TLzhDecoded { Exact, CutShort, Overlong };
TLzhDecoded LzhDecode(std::int32_t count, TLzhByteSink& sink, TLzhByteSource& source);

// The same over memory, for callers that hold the whole data; the decoder's
// result holds at most `count` bytes, fewer for a cut or damaged stream.
std::vector<std::uint8_t> LzhEncodeBuffer(std::span<const std::uint8_t> input);
std::vector<std::uint8_t> LzhDecodeBuffer(std::span<const std::uint8_t> stream, std::int32_t count);
