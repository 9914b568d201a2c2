/*
 * Compresses bytes with a 4,096-byte sliding window and an adaptive Huffman code, and reverses it.
 * The encoder keeps the window's strings in search trees, one per first byte; inserting a position
 * also finds its longest earlier match. Literals and match lengths share one Huffman alphabet, and
 * a match length is followed by its distance in a fixed prefix code. No code table is sent: both
 * sides start from the same model and window and update the model after each symbol, so a change
 * to any of these must be made on both sides alike.
 */
#include "storage/lzh.h"

#include "base/Translatable.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int WindowSize = 4096;
constexpr int WindowMask = WindowSize - 1;
constexpr int LookAhead = 60;
constexpr int Threshold = 2;
// Symbols 0 to 255 are literal bytes and 256 to 313 are match lengths 3 to 60 (253 + 3 = 256).
// Shorter matches go out as literals, as a position alone takes at least 3 + 6 = 9 bits.
constexpr int SymbolCount = 256 - Threshold + LookAhead; // 314
constexpr int NodeCount = 2 * SymbolCount - 1;           // 627
constexpr int Root = NodeCount - 1;                      // 626
// The root's weight is the sum of all leaves, so this cap keeps every weight within 16 bits and
// below the 0xFFFF stop entry.
constexpr unsigned WeightLimit = 0x8000;
constexpr int StartPosition = WindowSize - LookAhead;    // 4036
constexpr std::uint8_t FillByte = 0x20;
// One past the last ring position. parent[None] is a real slot that absorbs writes for absent
// children, which spares the tree code a test.
constexpr std::uint16_t None = WindowSize;                // empty tree link

// ---- the fixed prefix code of a match position's upper 6 bits ----

struct PositionCode {
    std::array<std::uint8_t, 64> code{};
    std::array<std::uint8_t, 64> length{};
    std::array<std::uint8_t, 256> valueOfByte{};  // decoder: value of the code at the top of a byte
    std::array<std::uint8_t, 256> lengthOfByte{}; // and its length
};

constexpr int PositionCodeLength(int value)
{
    return value < 1 ? 3 : value < 4 ? 4 : value < 12 ? 5 : value < 24 ? 6 : value < 48 ? 7 : 8;
}

// Codes are given out in ascending order, and a longer length shifts the next one left: value 0 is
// 000, value 1 is (0 + 1) << 1 = 0010, value 4 is (4 + 1) << 1 = 01010.
constexpr PositionCode MakePositionCode()
{
    PositionCode table;
    unsigned code = 0;
    for (int value = 0; value < 64; ++value) {
        const int length = PositionCodeLength(value);
        if (value > 0) code = (code + 1) << (length - PositionCodeLength(value - 1));
        table.code[value] = static_cast<std::uint8_t>(code);
        table.length[value] = static_cast<std::uint8_t>(length);
        // Every byte that begins with this code gets its value, so one lookup decodes it: 0010
        // fills entries 32 to 47.
        const unsigned first = code << (8 - length);
        for (unsigned byte = first; byte < first + (1u << (8 - length)); ++byte) {
            table.valueOfByte[byte] = static_cast<std::uint8_t>(value);
            table.lengthOfByte[byte] = static_cast<std::uint8_t>(length);
        }
    }
    return table;
}

constexpr PositionCode kPositionCode = MakePositionCode();
static_assert(kPositionCode.code[63] == 0xFF && kPositionCode.length[63] == 8);
static_assert(kPositionCode.code[24] == 0x60 && kPositionCode.length[24] == 7);

// ---- the adaptive Huffman model, shared by encoder and decoder ----

struct HuffmanModel {
    // Nodes stand in order of rising weight, and a node's two children are neighbours, the first
    // at an even number, which is all that child holds. Update, PutSymbol and GetSymbol depend on
    // this.
    std::uint16_t weight[NodeCount + 1];         // [627] stops every search past the root
    std::uint16_t parent[NodeCount + SymbolCount]; // [627 + s]: leaf node of symbol s
    std::uint16_t child[NodeCount];              // >= 627: leaf of symbol child - 627

    void Init()
    {
        for (int s = 0; s < SymbolCount; ++s) {
            weight[s] = 1;
            child[s] = static_cast<std::uint16_t>(s + NodeCount);
            parent[s + NodeCount] = static_cast<std::uint16_t>(s);
        }
        for (int n = SymbolCount, i = 0; n < NodeCount; ++n, i += 2) {
            weight[n] = static_cast<std::uint16_t>(weight[i] + weight[i + 1]);
            child[n] = static_cast<std::uint16_t>(i);
            parent[i] = parent[i + 1] = static_cast<std::uint16_t>(n);
        }
        weight[NodeCount] = 0xFFFF;
        // Update climbs until it meets 0. Node 0 is the lightest, hence a leaf and never a parent,
        // so 0 can mark the end.
        parent[Root] = 0;
    }

    void Rebuild()
    {
        int j = 0;
        for (int n = 0; n < NodeCount; ++n) {
            if (child[n] >= NodeCount) {
                // Rounding up keeps every weight at 1 or more (1 stays 1, 5 becomes 3). j never
                // passes n, so packing the leaves in place overwrites nothing unread.
                weight[j] = static_cast<std::uint16_t>((weight[n] + 1) / 2);
                child[j] = child[n];
                ++j;
            }
        }
        for (int i = 0, n = SymbolCount; n < NodeCount; i += 2, ++n) {
            const auto sum = static_cast<std::uint16_t>(weight[i] + weight[i + 1]);
            int k = n - 1;
            while (sum < weight[k]) --k; // weights are sorted, so this stops at 0 at the latest
            ++k;
            // The sum is at least weight[i + 1], so the new node lands above its pair and the
            // shift moves no node that has already been paired.
            std::memmove(&weight[k + 1], &weight[k], sizeof(weight[0]) * (n - k));
            std::memmove(&child[k + 1], &child[k], sizeof(child[0]) * (n - k));
            weight[k] = sum;
            child[k] = static_cast<std::uint16_t>(i);
        }
        // Parents can be set only now, because the shifts above moved nodes.
        for (int n = 0; n < NodeCount; ++n) {
            const int c = child[n];
            parent[c] = static_cast<std::uint16_t>(n);
            if (c < NodeCount) parent[c + 1] = static_cast<std::uint16_t>(n);
        }
    }

    void Update(int symbol)
    {
        if (weight[Root] == WeightLimit) Rebuild();
        int n = parent[symbol + NodeCount];
        do {
            // A node that outgrows its neighbour trades places with the last node of its old
            // weight, which keeps the order. In a fresh tree symbol 0 at node 0 rises to 2 and
            // swaps with node 313, the last of weight 1.
            const unsigned k = ++weight[n];
            if (k > weight[n + 1]) {
                int l = n + 1;
                while (k > weight[l + 1]) ++l;
                weight[n] = weight[l];
                weight[l] = static_cast<std::uint16_t>(k);
                const int i = child[n];
                // The subtrees trade places while both nodes keep their own parents. A child below
                // 627 stands for a pair, so both of its members need the new parent.
                parent[i] = static_cast<std::uint16_t>(l);
                if (i < NodeCount) parent[i + 1] = static_cast<std::uint16_t>(l);
                const int j = child[l];
                child[l] = static_cast<std::uint16_t>(i);
                parent[j] = static_cast<std::uint16_t>(n);
                if (j < NodeCount) parent[j + 1] = static_cast<std::uint16_t>(n);
                child[n] = static_cast<std::uint16_t>(j);
                n = l;
            }
            n = parent[n];
        } while (n != 0);
    }
};

// ---- bits, most significant first ----

class BitWriter {
public:
    explicit BitWriter(TLzhByteSink& sink) : sink_(sink) {}

    // Writes the lowest `count` bits of `bits` (count <= 24), the highest first.
    void Put(std::uint32_t bits, int count)
    {
        // At most 7 bits are left from the call before, so 24 more make 31 and fit. Bits already
        // written stay above them and are cut off by the cast to a byte.
        pending_ = (pending_ << count) | (bits & ((1u << count) - 1));
        pendingCount_ += count;
        while (pendingCount_ >= 8) {
            pendingCount_ -= 8;
            sink_.Put(static_cast<std::uint8_t>(pending_ >> pendingCount_));
        }
    }

    // Completes the last byte with zero bits.
    void Finish()
    {
        if (pendingCount_ > 0) sink_.Put(static_cast<std::uint8_t>(pending_ << (8 - pendingCount_)));
        pendingCount_ = 0;
    }

private:
    TLzhByteSink& sink_;
    std::uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

// Keeps the next bits at the top of a 16-bit buffer. Fill leaves at least 9 there, enough for a
// peeked byte and a skip of up to 8.
class BitReader {
public:
    explicit BitReader(TLzhByteSource& source) : source_(source) {}

    int Bit()
    {
        Fill();
        const int bit = (buffer_ >> 15) & 1;
        buffer_ = static_cast<std::uint16_t>(buffer_ << 1);
        --count_;
        return bit;
    }

    // The next 8 bits, left in the stream.
    unsigned PeekByte()
    {
        Fill();
        return buffer_ >> 8;
    }

    unsigned Bits(int n)
    {
        unsigned value = 0;
        while (n-- > 0) value = (value << 1) | static_cast<unsigned>(Bit());
        return value;
    }

    void Skip(int n)
    {
        Fill();
        buffer_ = static_cast<std::uint16_t>(buffer_ << n);
        count_ -= n;
    }

    // Whether more bits were taken than the stream holds: the padding bits
    // of its last byte are part of it, anything further is not.
    bool TookPastTheEnd() const { return count_ < 8 * zeros_; }

private:
    // The one place where the stream may run out: the reader looks up to two
    // bytes ahead, and past the end those are zeros, which TookPastTheEnd watches.
    void Fill()
    {
        while (count_ <= 8) {
            std::uint8_t byte = 0;
            if (!source_.Get(byte)) {
                byte = 0;
                // Zero bytes are loaded last, so once fewer bits remain than were given as zeros,
                // some of them have been used. After one zero byte, 9 bits left is still within
                // the stream and 7 is not.
                ++zeros_;
            }
            buffer_ = static_cast<std::uint16_t>(buffer_ | (byte << (8 - count_)));
            count_ += 8;
        }
    }

    TLzhByteSource& source_;
    std::uint16_t buffer_ = 0;
    int count_ = 0;
    int zeros_ = 0; // bytes given past the end
};

// The arrays come back without set values: the caller must initialise the model, the window and,
// for the encoder, the trees.
template <class T>
std::unique_ptr<T> AllocateTables()
{
    std::unique_ptr<T> tables(new (std::nothrow) T);
    if (!tables) throw ElzhException(TRANSLATABLE("TMessage", "LZH : Cannot get memory for dictionary tables"));
    return tables;
}

// ---- encoder ----

struct Encoder {
    HuffmanModel model;
    // The extra 59 bytes repeat the start of the ring, so comparing 60 bytes from position 4,095
    // needs no wrap.
    std::uint8_t window[WindowSize + LookAhead - 1];
    // The two links of a node side by side: [0] left, [1] right. Entries
    // 4,097 + b are the roots of the trees for first byte b (right links only).
    std::uint16_t links[WindowSize + 257][2];
    std::uint16_t parent[WindowSize + 1];
    int matchPosition = 0;
    int matchLength = 0;

    void InitTrees()
    {
        for (int i = WindowSize + 1; i < WindowSize + 257; ++i) links[i][1] = None;
        for (int i = 0; i <= WindowSize; ++i) parent[i] = None;
    }

    // How many of the first 60 bytes at a and b are equal, counting byte 0 as
    // equal (the tree already holds only positions that agree on it).
    static_assert(std::endian::native == std::endian::little);
    static int EqualBytes(const std::uint8_t* a, const std::uint8_t* b)
    {
        int i = 1;
        for (; i + 8 <= LookAhead; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            // In little-endian order the lowest differing bit lies in the earliest differing byte:
            // if it is bit 17, then 17 / 8 = 2 more bytes are equal.
            if (x != y) return i + std::countr_zero(x ^ y) / 8;
        }
        while (i < LookAhead && a[i] == b[i]) ++i;
        return i;
    }

    // Inserts ring position r and finds the longest earlier match for it.
    void Insert(int r)
    {
        const std::uint8_t* key = &window[r];
        bool goRight = true;
        int p = WindowSize + 1 + key[0];
        links[r][0] = links[r][1] = None;
        matchLength = 0;
        for (;;) {
            std::uint16_t& link = links[p][goRight];
            if (link == None) {
                link = static_cast<std::uint16_t>(r);
                parent[r] = static_cast<std::uint16_t>(p);
                return;
            }
            p = link;
            const int i = EqualBytes(key, &window[p]);
            if (i < LookAhead) goRight = key[i] >= window[p + i];
            if (i > Threshold) {
                // Distance 0 is the byte just before r. The mask carries it across the ring's end:
                // r = 5 and p = 4,090 give 11 - 1 = 10.
                const int distance = ((r - p) & WindowMask) - 1;
                if (i > matchLength) {
                    matchPosition = distance;
                    matchLength = i;
                    if (i == LookAhead) break;
                } else if (i == matchLength && distance < matchPosition) {
                    // Of equally long matches the nearest wins, as a smaller distance never has a
                    // longer code.
                    matchPosition = distance;
                }
            }
        }
        // All 60 bytes match: r takes node p's place.
        parent[r] = parent[p];
        links[r][0] = links[p][0];
        links[r][1] = links[p][1];
        parent[links[p][0]] = static_cast<std::uint16_t>(r);
        parent[links[p][1]] = static_cast<std::uint16_t>(r);
        ReplaceChildLink(p, r);
        // Marks p as outside the trees, so that the later Delete(p) returns at once.
        parent[p] = None;
    }

    void Delete(int p)
    {
        if (parent[p] == None) return;
        int q;
        if (links[p][1] == None) {
            q = links[p][0];
        } else if (links[p][0] == None) {
            q = links[p][1];
        } else {
            q = links[p][0];
            // With two children, the rightmost node of the left subtree takes p's place: it is the
            // next smaller string, so the order holds. A left child without a right link is that
            // node itself and keeps its own left link.
            if (links[q][1] != None) {
                while (links[q][1] != None) q = links[q][1];
                links[parent[q]][1] = links[q][0];
                parent[links[q][0]] = parent[q];
                links[q][0] = links[p][0];
                parent[links[p][0]] = static_cast<std::uint16_t>(q);
            }
            links[q][1] = links[p][1];
            parent[links[p][1]] = static_cast<std::uint16_t>(q);
        }
        parent[q] = parent[p];
        // Still reads parent[p], so p may be marked None only afterwards.
        ReplaceChildLink(p, q);
        parent[p] = None;
    }

    // In p's parent, the link that points at p now points at q.
    void ReplaceChildLink(int p, int q)
    {
        const int up = parent[p];
        if (links[up][1] == p) links[up][1] = static_cast<std::uint16_t>(q);
        else links[up][0] = static_cast<std::uint16_t>(q);
    }

    void PutSymbol(BitWriter& out, int symbol)
    {
        // Bits are noted from the leaf up, each one above the ones before, so
        // the code reads root first; a deep leaf spills into further words.
        std::uint32_t words[NodeCount / 24 + 1];
        int wordCount = 0;
        std::uint32_t word = 0;
        int bits = 0;
        for (int k = model.parent[symbol + NodeCount]; k != Root; k = model.parent[k]) {
            // The second node of a pair has an odd number, so k & 1 is the bit the decoder adds to
            // the pair's first number.
            word |= static_cast<std::uint32_t>(k & 1) << bits;
            if (++bits == 24) {
                words[wordCount++] = word;
                word = 0;
                bits = 0;
            }
        }
        // The unfinished word holds the bits nearest the root, so it goes first and the full words
        // follow in reverse.
        if (bits > 0) out.Put(word, bits);
        while (wordCount > 0) out.Put(words[--wordCount], 24);
        // Comes after the code is written, because the decoder can update only once it knows the
        // symbol.
        model.Update(symbol);
    }

    void PutPosition(BitWriter& out, int position)
    {
        const int upper = position >> 6;
        out.Put(kPositionCode.code[upper], kPositionCode.length[upper]);
        out.Put(static_cast<std::uint32_t>(position & 0x3F), 6);
    }
};

// ---- decoder ----

struct Decoder {
    HuffmanModel model;
    std::uint8_t ring[WindowSize];

    int GetSymbol(BitReader& in)
    {
        int n = model.child[Root];
        while (n < NodeCount) n = model.child[n + in.Bit()];
        const int symbol = n - NodeCount;
        model.Update(symbol);
        return symbol;
    }

    static int GetPosition(BitReader& in)
    {
        // The peeked byte may reach into the lower bits. Position 100 is sent as 0010 100100: the
        // byte 00101001 is 41, found under value 1, so 4 bits are skipped and the next 6 give 64 +
        // 36.
        const unsigned byte = in.PeekByte();
        in.Skip(kPositionCode.lengthOfByte[byte]);
        return static_cast<int>(kPositionCode.valueOfByte[byte] * 64u + in.Bits(6));
    }
};

} // namespace

std::int32_t LzhEncode(TLzhByteSource& source, TLzhByteSink& sink)
{
    auto e = AllocateTables<Encoder>();
    e->model.Init();
    e->InitTrees();
    std::memset(e->window, FillByte, StartPosition);
    std::memset(e->window + StartPosition, 0, sizeof(e->window) - StartPosition);

    int s = 0;
    int r = StartPosition;
    int length = 0;
    std::int32_t bytesRead = 0;
    std::uint8_t c = 0;
    while (length < LookAhead && source.Get(c)) e->window[r + length++] = c;
    if (length == 0) return 0;
    bytesRead = length;

    BitWriter out(sink);
    // Enters 60 positions of the space fill, so input that begins with spaces can match at once.
    // Inserting r comes last, because it leaves the first match in matchPosition and matchLength.
    for (int i = 1; i <= LookAhead; ++i) e->Insert(r - i);
    e->Insert(r);
    do {
        // Near the end of the input the bytes past `length` are stale, and a match must not count
        // them.
        if (e->matchLength > length) e->matchLength = length;
        if (e->matchLength <= Threshold) {
            e->matchLength = 1;
            e->PutSymbol(out, e->window[r]);
        } else {
            e->PutSymbol(out, 255 - Threshold + e->matchLength);
            e->PutPosition(out, e->matchPosition);
        }
        const int last = e->matchLength;
        int i = 0;
        while (i < last && source.Get(c)) {
            // s runs 60 positions ahead of r on the ring, so it names the oldest string. That must
            // leave its tree before its byte is overwritten, since the tree's order rests on the
            // bytes.
            e->Delete(s);
            e->window[s] = c;
            if (s < LookAhead - 1) e->window[s + WindowSize] = c;
            s = (s + 1) & WindowMask;
            r = (r + 1) & WindowMask;
            e->Insert(r);
            ++i;
            ++bytesRead;
        }
        // The source has run dry: the lookahead shrinks by one byte a step, and the loop ends when
        // none is left.
        while (i < last) {
            ++i;
            e->Delete(s);
            s = (s + 1) & WindowMask;
            r = (r + 1) & WindowMask;
            if (--length != 0) e->Insert(r);
        }
    } while (length > 0);
    out.Finish();
    return bytesRead;
}

TLzhDecoded LzhDecode(std::int32_t count, TLzhByteSink& sink, TLzhByteSource& source)
{
    if (count <= 0) return TLzhDecoded::Exact;
    auto d = AllocateTables<Decoder>();
    d->model.Init();
    std::memset(d->ring, FillByte, StartPosition);
    std::memset(d->ring + StartPosition, 0, WindowSize - StartPosition);

    BitReader in(source);
    int r = StartPosition;
    std::int32_t written = 0;
    while (written < count) {
        const int symbol = d->GetSymbol(in);
        // Must be asked before the symbol is used: the zeros given past the end still lead to some
        // symbol.
        if (in.TookPastTheEnd()) return TLzhDecoded::CutShort;
        if (symbol < 256) {
            sink.Put(static_cast<std::uint8_t>(symbol));
            d->ring[r] = static_cast<std::uint8_t>(symbol);
            r = (r + 1) & WindowMask;
            ++written;
            continue;
        }
        const int position = Decoder::GetPosition(in);
        if (in.TookPastTheEnd()) return TLzhDecoded::CutShort;
        const int start = (r - position - 1) & WindowMask;
        const int length = symbol - (255 - Threshold);
        // Refused before the first byte is copied, so the sink never gets more than `count` bytes.
        if (length > count - written) return TLzhDecoded::Overlong;
        // Must go byte by byte, as the copy may read what it has just written: position 0 with
        // length 5 repeats the last byte five times.
        for (int k = 0; k < length; ++k) {
            const std::uint8_t b = d->ring[(start + k) & WindowMask];
            sink.Put(b);
            d->ring[r] = b;
            r = (r + 1) & WindowMask;
            ++written;
        }
    }
    return TLzhDecoded::Exact;
}

namespace {

class MemorySource : public TLzhByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

protected:
    bool Refill() override
    {
        if (given_) return false;
        given_ = true;
        next_ = bytes_.data();
        end_ = bytes_.data() + bytes_.size();
        return !bytes_.empty();
    }

private:
    std::span<const std::uint8_t> bytes_;
    bool given_ = false;
};

class MemorySink : public TLzhByteSink {
public:
    // next_ and end_ still refer to the storage given away, so the sink must not be written to
    // after this.
    std::vector<std::uint8_t> Take()
    {
        bytes_.resize(Held());
        return std::move(bytes_);
    }

protected:
    void Drain() override
    {
        // Measured before the resize, which may move the bytes and leave next_ pointing at the old
        // place. The room grows from 4,096 to 8,192, 16,384 and so on.
        const std::size_t held = Held();
        bytes_.resize(held < 4096 ? 4096 : held * 2);
        next_ = bytes_.data() + held;
        end_ = bytes_.data() + bytes_.size();
    }

private:
    std::size_t Held() const { return next_ ? static_cast<std::size_t>(next_ - bytes_.data()) : 0; }
    std::vector<std::uint8_t> bytes_;
};

} // namespace

std::vector<std::uint8_t> LzhEncodeBuffer(std::span<const std::uint8_t> input)
{
    MemorySource source(input);
    MemorySink sink;
    LzhEncode(source, sink);
    return sink.Take();
}

// The outcome of LzhDecode is not passed on: a damaged stream shows only as a result shorter than
// `count`.
std::vector<std::uint8_t> LzhDecodeBuffer(std::span<const std::uint8_t> stream, std::int32_t count)
{
    MemorySource source(stream);
    MemorySink sink;
    LzhDecode(count, sink, source);
    return sink.Take();
}
