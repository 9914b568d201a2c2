/*
 * Turns regions and whole polygon outlines into a compact byte stream and back. The writers append
 * to the caller's block through PutVarint, PutText and PutPoints; the readers take the same items
 * in the same order through a TReader, whose position is the state they advance. The stream
 * carries no field names or tags, so a change of order or encoding on one side needs its match on
 * the other. A reader that meets input outside the form throws an Exception and returns no partial
 * result.
 */
#include "document/RegionCodec.h"

#include "base/Exception.h"
#include "base/Translatable.h"

#include <algorithm>
#include <climits>

namespace {

// Writes seven bits a byte, lowest first, with the top bit set on each byte but the last: 300 goes
// out as 0xAC 0x02. Zero still takes one byte, which the readers' size checks count on.
void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Folds the sign into the lowest bit, so that small differences either way make short varints: 0,
// -1, 1 and -3 become 0, 1, 2 and 5.
std::uint64_t ZigZag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// The lowest bit chooses the mask, 0 or -1: 5 gives 2 ^ -1, which is -3.
std::int64_t UnZigZag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

template <std::size_t Capacity>
void PutText(std::vector<std::uint8_t>& out, const TShortString<Capacity>& text)
{
    // A length byte past the capacity is cut here, so that the copy stays within Chars and
    // TReader::Text accepts the result.
    const std::uint8_t length = std::min<std::uint8_t>(text.Length, Capacity);
    out.push_back(length);
    out.insert(out.end(), text.Chars, text.Chars + length);
}

TMessage EndsTooSoon() { return TRANSLATABLE("TMessage", "its regions end too soon"); }

// Reads forward over bytes it does not own, which must outlive it. Byte and Text check before they
// advance, so at_ never passes the end and the subtraction in Left cannot wrap.
class TReader {
public:
    explicit TReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte()
    {
        if (at_ >= bytes_.size()) throw Exception(EndsTooSoon());
        return bytes_[at_++];
    }

    std::uint64_t Varint()
    {
        std::uint64_t value = 0;
        // Takes at most ten bytes, at shifts 0 to 63; a tenth that still has its top bit set ends
        // in the exception.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return value;
        }
        throw Exception(TRANSLATABLE("TMessage", "a number in its regions is too long"));
    }

    template <std::size_t Capacity>
    void Text(TShortString<Capacity>& text, const char* what)
    {
        const std::uint8_t length = Byte();
        if (length > Capacity)
            throw Exception({TRANSLATABLE("TMessage", "%1 of %2 bytes is longer than %3"), {what, length, Capacity}});
        if (bytes_.size() - at_ < length) throw Exception(EndsTooSoon());
        text.Length = length;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), length, text.Chars);
        at_ += length;
    }

    std::size_t Used() const { return at_; }
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The coordinate a stored difference leads to from `from`.
std::int32_t NextCoordinate(std::int64_t from, std::uint64_t stored)
{
    // Two 32-bit coordinates differ by less than 2^32, stored as less than 2^33.
    const std::int64_t value = stored < (1ull << 33) ? from + UnZigZag(stored) : std::int64_t{INT64_MAX};
    // From 2147483647, a stored 2 (a difference of +1) leads to 2147483648 and is refused rather
    // than wrapped.
    if (value < INT32_MIN || value > INT32_MAX)
        throw Exception(TRANSLATABLE("TMessage", "a coordinate is outside 32 bits"));
    return static_cast<std::int32_t>(value);
}

// Points as differences from the point before (from 0, 0 for the first).
void PutPoints(std::vector<std::uint8_t>& out, std::span<const TPoint> points)
{
    // Points (10, 20) and (13, 18) go out as 2, 20, 40, 6, 3: the count, then the zigzag
    // differences, x before y.
    PutVarint(out, points.size());
    // Held in 64 bits, as the difference of two 32-bit coordinates may not fit in 32.
    std::int64_t x = 0, y = 0;
    for (const TPoint p : points) {
        PutVarint(out, ZigZag(p.X - x));
        PutVarint(out, ZigZag(p.Y - y));
        x = p.X;
        y = p.Y;
    }
}

// Reads `count` points as PutPoints wrote them into `points`.
void ReadPoints(TReader& in, std::size_t count, TPoint* points)
{
    // The caller has already read the count and made sure that `points` has room for it.
    std::int64_t x = 0, y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        x = NextCoordinate(x, in.Varint());
        y = NextCoordinate(y, in.Varint());
        points[i] = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }
}

} // namespace

void AppendRegions(std::vector<std::uint8_t>& block, std::span<const TMapElement> regions)
{
    PutVarint(block, regions.size());
    for (const TMapElement& region : regions) {
        block.push_back(region.Shape);
        PutText(block, region.URL);
        PutText(block, region.TargetFrame);
        PutText(block, region.AltText);
        PutText(block, region.MouseOverText);
        // A LastPoint of -1 is stored as one point, since ReadRegions refuses a count of 0.
        const std::int32_t count = std::clamp(region.LastPoint + 1, 1, MaxPoints);
        PutPoints(block, std::span(region.Points, static_cast<std::size_t>(count)));
    }
}

std::vector<TMapElement> ReadRegions(std::span<const std::uint8_t> bytes, std::size_t most, std::size_t& used)
{
    TReader in(bytes);
    const std::uint64_t count = in.Varint();
    if (count > most)
        throw Exception({TRANSLATABLE("TMessage", "it counts %1 regions after the record, more than %2"), {count, most}});
    // Each region takes at least 8 bytes (a shape, four lengths, a count and
    // one point), so a count the bytes cannot hold is refused before the
    // regions are allocated.
    if (count > in.Left() / 8) throw Exception(EndsTooSoon());
    std::vector<TMapElement> regions(static_cast<std::size_t>(count), TMapElement{});
    for (TMapElement& region : regions) {
        region.Shape = in.Byte();
        in.Text(region.URL, TRANSLATABLE("TMessage", "a URL"));
        in.Text(region.TargetFrame, TRANSLATABLE("TMessage", "a target frame"));
        in.Text(region.AltText, TRANSLATABLE("TMessage", "an ALT text"));
        in.Text(region.MouseOverText, TRANSLATABLE("TMessage", "a mouse-over text"));
        const std::uint64_t points = in.Varint();
        if (points < 1 || points > static_cast<std::uint64_t>(MaxPoints))
            throw Exception({TRANSLATABLE("TMessage", "a region has %1 points, outside 1 to %2"), {points, MaxPoints}});
        region.LastPoint = static_cast<std::int32_t>(points) - 1;
        ReadPoints(in, static_cast<std::size_t>(points), region.Points);
    }
    used = in.Used();
    return regions;
}

void AppendOutlines(std::vector<std::uint8_t>& block, const TImageMap& map)
{
    // Gathered first because the count precedes the outlines; the numbers ascend, as ReadOutlines
    // demands.
    std::vector<std::int32_t> numbers;
    for (std::int32_t k = 1; k <= map.ElementCount; ++k)
        if (map.Extra(k).Outline) numbers.push_back(k);
    PutVarint(block, numbers.size());
    for (const std::int32_t k : numbers) {
        PutVarint(block, static_cast<std::uint64_t>(k));
        PutPoints(block, *map.Extra(k).Outline);
    }
}

std::vector<TNumberedOutline> ReadOutlines(std::span<const std::uint8_t> bytes, std::int32_t regions)
{
    TReader in(bytes);
    const std::uint64_t count = in.Varint();
    // Each outline takes at least a number, a count and two bytes a point.
    if (count > static_cast<std::uint64_t>(regions) || count > in.Left() / (2 * (MaxPoints + 1)))
        throw Exception({TRANSLATABLE("TMessage", "it counts %1 outlines, more than its regions or bytes hold"), {count}});
    std::vector<TNumberedOutline> outlines(static_cast<std::size_t>(count));
    // Starting `previous` at 0 makes the test below refuse region 0 as well as repeated or
    // descending numbers.
    std::int64_t corners = 0, previous = 0;
    for (TNumberedOutline& outline : outlines) {
        const std::uint64_t k = in.Varint();
        if (k <= static_cast<std::uint64_t>(previous) || k > static_cast<std::uint64_t>(regions))
            throw Exception(
                {TRANSLATABLE("TMessage", "an outline names region %1, which is no region after the one before"), {k}});
        const std::uint64_t points = in.Varint();
        if (points <= static_cast<std::uint64_t>(MaxPoints) || points > static_cast<std::uint64_t>(MaxCorners) + 1)
            throw Exception({TRANSLATABLE("TMessage", "an outline has %1 points, outside %2 to %3"),
                             {points, MaxPoints + 1, MaxCorners + 1}});
        // An outline of n points counts as n - 1 corners, and the total runs over all outlines of
        // the map.
        corners += static_cast<std::int64_t>(points) - 1;
        if (corners > MaxMapCorners)
            throw Exception({TRANSLATABLE("TMessage", "its outlines hold more than %1 corners"), {MaxMapCorners}});
        // Each point takes at least two bytes, so a count the rest cannot hold is refused before
        // resize allocates for it.
        if (points > in.Left() / 2) throw Exception(EndsTooSoon());
        previous = static_cast<std::int64_t>(k);
        outline.Region = static_cast<std::int32_t>(k);
        outline.Points.resize(static_cast<std::size_t>(points));
        ReadPoints(in, outline.Points.size(), outline.Points.data());
    }
    return outlines;
}
