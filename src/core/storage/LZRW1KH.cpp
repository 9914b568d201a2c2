/*
 * Packs a block of bytes into a self-contained form and back. After the flag byte, a compressed
 * block is a series of groups, each a 16-bit control word and up to sixteen items; a set bit marks
 * a run or a copy, a clear bit a literal byte. The compressor tries a run first, then an earlier
 * match found through the hash table, then a literal. The two directions share only this layout,
 * so a change to an item has to be made in both.
 */
#include "storage/LZRW1KH.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

constexpr std::uint8_t FlagCompressed = 0x40;
constexpr std::uint8_t FlagStored = 0x80;
// Must stay a power of two: Hash masks with HashSize - 1 to get an index.
constexpr std::size_t HashSize = std::size(TLzrw1khHashTable{}.Positions);
constexpr std::size_t MinMatch = 3;
// The largest length the four bits of a copy item can hold: 15 + MinMatch.
constexpr std::size_t MaxMatch = 18;
constexpr std::size_t MinRun = 16;
// A run is stored as run - MinRun, at most 4079 (0x0FEF), so the top four bits of that word stay
// zero, as the decoder's offset test needs.
constexpr std::size_t MaxRun = 4095;
constexpr std::size_t MaxOffset = 4095;

std::size_t Hash(const std::uint8_t* input, std::size_t n, std::size_t x)
{
    const std::uint32_t b0 = input[x];
    const std::uint32_t b1 = x + 1 < n ? input[x + 1] : 0;
    const std::uint32_t b2 = x + 2 < n ? input[x + 2] : 0;
    return ((((b0 << 4) ^ b1) << 4 ^ b2) * 40543u >> 4) & (HashSize - 1);
}

// Length (3 to 18) and position of the match at x, or length 0.
std::size_t FindMatch(const std::uint8_t* input, std::size_t n, std::size_t x, std::size_t& position,
                      TLzrw1khHashTable& table)
{
    std::int16_t& entry = table.Positions[Hash(input, n, x)];
    const std::int16_t candidate = entry;
    // The slot is read before it is overwritten, so a candidate lies before x and its offset is at
    // least 1.
    entry = static_cast<std::int16_t>(x);
    if (candidate < 0 || x - static_cast<std::size_t>(candidate) > MaxOffset) return 0;
    position = static_cast<std::size_t>(candidate);
    std::size_t length = 0;
    while (length < MaxMatch && x + length < n && input[x + length] == input[position + length]) ++length;
    return length >= MinMatch ? length : 0;
}

std::size_t RunLength(const std::uint8_t* input, std::size_t n, std::size_t x)
{
    std::size_t size = 1;
    while (x + size < n && size < MaxRun && input[x + size] == input[x]) ++size;
    return size;
}

void PutWord(std::uint8_t* at, unsigned word)
{
    at[0] = static_cast<std::uint8_t>(word >> 8);
    at[1] = static_cast<std::uint8_t>(word);
}

} // namespace

std::uint16_t Lzrw1khCompress(const std::uint8_t* input, std::size_t n, std::uint8_t* output,
                              TLzrw1khHashTable& table)
{
    // A leftover entry equal to x would give offset 0, which the decoder takes for a run.
    std::fill(std::begin(table.Positions), std::end(table.Positions), std::int16_t{-1}); // -1: no position yet
    output[0] = FlagCompressed;
    std::size_t x = 0, y = 3, z = 1, items = 0;
    unsigned control = 0;
    // An item begun at y = n adds at most two control bytes and four run bytes, ending at n + 6,
    // within the output slack.
    while (x < n && y <= n) {
        // Room for the next control word is taken only when another item follows, which the
        // decoder insists on.
        if (items == 16) {
            PutWord(output + z, control);
            z = y;
            y += 2;
            items = 0;
            control = 0;
        }
        const std::size_t run = RunLength(input, n, x);
        std::size_t position = 0;
        std::size_t match = 0;
        if (run >= MinRun) {
            // A run of 300 bytes becomes 00 01 1C and the byte, as 300 - 16 = 0x011C.
            output[y] = 0;
            PutWord(output + y + 1, static_cast<unsigned>(run - MinRun));
            output[y + 3] = input[x];
            y += 4;
            x += run;
            control = control << 1 | 1;
        } else if ((match = FindMatch(input, n, x, position, table)) != 0) {
            // Offset 5 and length 7 give 5 << 4 | 4 = 0x0054.
            PutWord(output + y, static_cast<unsigned>((x - position) << 4 | (match - MinMatch)));
            y += 2;
            x += match;
            control = control << 1 | 1;
        } else {
            output[y++] = input[x++];
            control <<= 1;
        }
        ++items;
    }
    // Moves a partly filled word up so its first item sits in bit 15: literal, literal, copy is
    // 001, shifted by 13 to 0x2000.
    PutWord(output + z, (control << (16 - items)) & 0xFFFF);
    // Also covers a loop that stopped with input left over; the stored copy overwrites the items.
    if (y > n) {
        output[0] = FlagStored;
        if (n > 0) std::memcpy(output + 1, input, n);
        return static_cast<std::uint16_t>(n + 1);
    }
    return static_cast<std::uint16_t>(y);
}

std::optional<std::size_t> Lzrw1khDecompress(const std::uint8_t* block, std::size_t length,
                                             std::uint8_t* output, std::size_t capacity)
{
    if (length == 0) return std::nullopt;
    if (block[0] == FlagStored) {
        if (length - 1 > capacity) return std::nullopt;
        if (length > 1) std::memcpy(output, block + 1, length - 1);
        return length - 1;
    }
    if (length < 3) return std::nullopt;
    unsigned control = static_cast<unsigned>(block[1]) << 8 | block[2];
    int bits = 16;
    std::size_t i = 3, out = 0;
    while (i < length) {
        if (bits == 0) {
            // A control word is always followed by at least one item.
            if (i + 2 >= length) return std::nullopt;
            control = static_cast<unsigned>(block[i]) << 8 | block[i + 1];
            i += 2;
            bits = 16;
        }
        if (control & 0x8000) {
            if (i + 2 > length) return std::nullopt;
            const std::size_t offset = static_cast<std::size_t>(block[i]) << 4 | block[i + 1] >> 4;
            if (offset == 0) {
                if (i + 4 > length) return std::nullopt;
                const std::size_t run = (static_cast<std::size_t>(block[i + 1]) << 8 | block[i + 2]) + MinRun;
                // out never exceeds capacity, so the subtraction cannot wrap.
                if (run > capacity - out) return std::nullopt;
                std::memset(output + out, block[i + 3], run);
                out += run;
                i += 4;
            } else {
                const std::size_t count = (block[i + 1] & 0x0F) + MinMatch;
                if (offset > out || count > capacity - out) return std::nullopt;
                // Byte by byte, because source and target may overlap: offset 1 with count 5
                // repeats the last byte five times.
                for (std::size_t k = 0; k < count; ++k, ++out) output[out] = output[out - offset];
                i += 2;
            }
        } else {
            if (out == capacity) return std::nullopt;
            output[out++] = block[i++];
        }
        control = (control << 1) & 0xFFFF;
        --bits;
    }
    // May be less than capacity; a caller expecting an exact size must compare.
    return out;
}
