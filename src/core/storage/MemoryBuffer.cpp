/*
 * Both buffers lean on std::streambuf's defaults. The reader sets one get area over the whole span
 * and never refills it, so the span's end is the stream's end; the writer sets no put area, so
 * single characters arrive through overflow and blocks through xsputn.
 */
#include "storage/MemoryBuffer.h"

TSpanReadBuffer::TSpanReadBuffer(std::span<const std::uint8_t> bytes)
{
    // streambuf's get area is non-const by its interface only; nothing here writes through it.
    auto* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    setg(begin, begin, begin + bytes.size());
}

TSpanReadBuffer::pos_type TSpanReadBuffer::seekoff(off_type offset, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode mode)
{
    // A seek that names only the output side fails and leaves the position alone.
    if (!(mode & std::ios_base::in)) return pos_type(off_type(-1));
    const off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    const off_type target = base + offset;
    // The end itself is a valid target: in 10 bytes, 0 from the end gives 10, while 11 from the
    // start fails.
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

TSpanReadBuffer::pos_type TSpanReadBuffer::seekpos(pos_type position, std::ios_base::openmode mode)
{
    return seekoff(off_type(position), std::ios_base::beg, mode);
}

std::streamsize TVectorWriteBuffer::xsputn(const char* at, std::streamsize count)
{
    Bytes.insert(Bytes.end(), reinterpret_cast<const std::uint8_t*>(at),
                 reinterpret_cast<const std::uint8_t*>(at) + count);
    return count;
}

TVectorWriteBuffer::int_type TVectorWriteBuffer::overflow(int_type c)
{
    // An eof argument appends nothing, and not_eof turns it into a value that still reports
    // success.
    if (!traits_type::eq_int_type(c, traits_type::eof())) Bytes.push_back(static_cast<std::uint8_t>(c));
    return traits_type::not_eof(c);
}

TVectorWriteBuffer::pos_type TVectorWriteBuffer::seekoff(off_type offset, std::ios_base::seekdir dir,
                                                         std::ios_base::openmode mode)
{
    // Only the position can be asked for: the vector grows at its end.
    if (offset != 0 || dir == std::ios_base::beg || !(mode & std::ios_base::out)) return pos_type(off_type(-1));
    return pos_type(static_cast<off_type>(Bytes.size()));
}
