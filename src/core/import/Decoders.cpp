/*
 * Decodes bytes in a named legacy or Unicode encoding to UTF-8, replacing what cannot be decoded
 * with U+FFFD and counting those errors. DecodeText finds either a single-byte table or a decoder
 * function by name and runs it once over the input. A decoder pulls bytes from TInput, may put
 * some back to have them read again, and pushes code points to TOutput, which writes the UTF-8.
 * Multi-byte decoders hold their pending lead bytes in local state and must check it at the end,
 * so that a cut-off sequence counts as an error.
 */
#include "import/Decoders.h"

#include "import/EncodingIndexes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// The bytes to decode, with the few a decoder puts back in front.
class TInput {
public:
    explicit TInput(std::string_view bytes) : bytes_(bytes) {}

    // The next byte; nothing at the end, however often asked.
    std::optional<std::uint8_t> Next()
    {
        // Bytes put back come before the rest of the input, taken from the top of the stack.
        if (backCount_ > 0) return back_[--backCount_];
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }

    // Puts `bytes` back, to be read next in their order.
    void Prepend(std::initializer_list<std::uint8_t> bytes)
    {
        // Pushed in reverse because Next pops from the top: for {1, 2} the 2 is stored first, then
        // the 1, and the 1 is read first.
        for (auto byte = std::rbegin(bytes); byte != std::rend(bytes); ++byte) back_[backCount_++] = *byte;
    }

private:
    // A view, not a copy: the bytes must outlive the decoding.
    std::string_view bytes_;
    std::size_t at_ = 0;
    // Prepend fills this without checking for room. The longest run put back at once is three
    // bytes, in Gb18030; a decoder that puts back more has to respect the size.
    std::array<std::uint8_t, 8> back_{};
    std::size_t backCount_ = 0;
};

class TOutput {
public:
    explicit TOutput(std::size_t expected) { decoded_.Text.reserve(expected); }

    void Emit(std::uint32_t point)
    {
        std::string& text = decoded_.Text;
        // Writes one to four bytes by the size of the code point. U+20AC takes the third branch
        // and gives E2 82 AC. The value is not checked, so callers must not pass a surrogate or
        // anything above 0x10FFFF.
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    void Error()
    {
        // One replacement character per error, so the count matches the number of calls, not the
        // number of bad bytes.
        Emit(0xFFFD);
        ++decoded_.Errors;
    }

    // A code point looked up in an index: 0 is none.
    void EmitOrError(std::uint32_t point) { point == 0 ? Error() : Emit(point); }

    // Moves the result out, so it is called once, after the decoder has finished.
    TDecodedText Done() { return std::move(decoded_); }

private:
    TDecodedText decoded_;
};

bool In(std::uint8_t byte, std::uint8_t low, std::uint8_t high) { return byte >= low && byte <= high; }
bool IsAscii(std::uint8_t byte) { return byte < 0x80; }

// Gives 0 both for an empty pointer and for one past the table's end, so decoders can pass on the
// pointer of an invalid trail byte without testing it first.
template <typename Point>
std::uint32_t At(std::span<const Point> index, std::optional<std::size_t> pointer)
{
    return pointer && *pointer < index.size() ? index[*pointer] : 0;
}

void Utf8(TInput& in, TOutput& out)
{
    std::uint32_t point = 0;
    int needed = 0, seen = 0;
    // The range allowed for the next byte. It is narrower than 80 to BF just for the second byte
    // after E0, ED, F0 and F4, which shuts out overlong forms, surrogates and values above
    // 0x10FFFF.
    std::uint8_t lower = 0x80, upper = 0xBF;
    while (const auto byte = in.Next()) {
        const std::uint8_t b = *byte;
        if (needed == 0) {
            if (b < 0x80) {
                out.Emit(b);
            } else if (In(b, 0xC2, 0xDF)) {
                needed = 1;
                point = b & 0x1F;
            } else if (In(b, 0xE0, 0xEF)) {
                lower = b == 0xE0 ? 0xA0 : 0x80;
                upper = b == 0xED ? 0x9F : 0xBF;
                needed = 2;
                point = b & 0xF;
            } else if (In(b, 0xF0, 0xF4)) {
                lower = b == 0xF0 ? 0x90 : 0x80;
                upper = b == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                point = b & 0x7;
            } else {
                out.Error();
            }
            continue;
        }
        // The byte that breaks a sequence may itself begin a character, so it is put back. E2 82
        // 41 gives one error for the first two bytes, then "A". The state must be reset before, or
        // the byte would fail the same test again.
        if (!In(b, lower, upper)) {
            needed = seen = 0;
            lower = 0x80, upper = 0xBF;
            in.Prepend({b});
            out.Error();
            continue;
        }
        lower = 0x80, upper = 0xBF;
        // Each byte adds six bits. For E2 82 AC the value goes from 2 to 0x82 to 0x20AC, which is
        // emitted when seen reaches 2.
        point = point << 6 | (b & 0x3F);
        if (++seen == needed) {
            out.Emit(point);
            needed = seen = 0;
        }
    }
    if (needed != 0) out.Error();
}

void Utf16(TInput& in, TOutput& out, bool bigEndian)
{
    std::optional<std::uint8_t> leadByte;
    std::optional<std::uint16_t> leadSurrogate;
    while (const auto byte = in.Next()) {
        if (!leadByte) {
            leadByte = byte;
            continue;
        }
        // Two bytes make a unit. The byte that arrived first is the high half in big-endian order
        // and the low half otherwise.
        const auto unit = static_cast<std::uint16_t>(bigEndian ? *leadByte << 8 | *byte : *byte << 8 | *leadByte);
        leadByte.reset();
        if (leadSurrogate) {
            const std::uint16_t lead = *leadSurrogate;
            leadSurrogate.reset();
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which
                // is U+1F600.
                out.Emit(0x10000 + ((lead - 0xD800u) << 10) + (unit - 0xDC00u));
                continue;
            }
            out.Error(); // the unit after a lone lead surrogate is read on its own
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) leadSurrogate = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF) out.Error();
        else out.Emit(unit);
    }
    // An odd byte and a lone lead surrogate left over together count as one error.
    if (leadByte || leadSurrogate) out.Error();
}

// The table holds the upper half alone, hence the offset of 0x80. An entry of 0 marks a byte
// without a character and becomes an error.
void SingleByte(TInput& in, TOutput& out, const TSingleByteIndex& index)
{
    while (const auto byte = in.Next()) IsAscii(*byte) ? out.Emit(*byte) : out.EmitOrError(index.Points[*byte - 0x80]);
}

// Maps 80 to FF onto U+F780 to U+F7FF, so each byte can be told from the result and no input is an
// error.
void UserDefined(TInput& in, TOutput& out)
{
    while (const auto byte = in.Next()) out.Emit(IsAscii(*byte) ? *byte : 0xF780u + *byte - 0x80);
}

// The code point of a four-byte gb18030 sequence's pointer; 0 for none.
std::uint32_t Gb18030RangesPoint(std::uint32_t pointer)
{
    // The pointers between the two blocks, and those past the last one, have no code point.
    if ((pointer > 39419 && pointer < 189000) || pointer > 1237575) return 0;
    if (pointer == 7457) return 0xE7C7;
    // Finds the first range that starts after the pointer; the one before it holds the pointer.
    // This needs the table sorted by Pointer with a first entry at or below the smallest pointer,
    // or after - 1 would step in front of the table.
    const auto after = std::upper_bound(Gb18030Ranges.begin(), Gb18030Ranges.end(), pointer,
                                        [](std::uint32_t p, const TGb18030Range& range) { return p < range.Pointer; });
    const TGb18030Range& range = *(after - 1);
    // Code points within a range are consecutive, so the distance from its start is added.
    return range.CodePoint + pointer - range.Pointer;
}

// A byte a two-byte decoder could not pair: read again when it is ASCII.
void Unpaired(TInput& in, TOutput& out, std::uint8_t byte)
{
    // An ASCII byte is kept as a character of its own, while any other is used up together with
    // its lead in the one error.
    if (IsAscii(byte)) in.Prepend({byte});
    out.Error();
}

void Gb18030(TInput& in, TOutput& out)
{
    // Bytes held of an unfinished sequence. 0 can mean "none" because a held byte is at least
    // 0x30.
    std::uint8_t first = 0, second = 0, third = 0;
    while (const auto byte = in.Next()) {
        const std::uint8_t b = *byte;
        if (third != 0) {
            if (!In(b, 0x30, 0x39)) {
                // Just the first byte is given up; the other three are read afresh, as they may
                // form characters of their own. The state is cleared so that they start from
                // nothing.
                in.Prepend({second, third, b});
                first = second = third = 0;
                out.Error();
                continue;
            }
            // The bytes are digits of a mixed number: the last has 10 values, the third 126, the
            // second 10. So 81 30 81 31 is 1, 81 31 81 30 is 1260, and 90 30 81 30 is 15 * 12600 =
            // 189000, the first pointer after the gap in Gb18030RangesPoint.
            const std::uint32_t pointer = ((first - 0x81u) * 10 * 126 * 10) + ((second - 0x30u) * 10 * 126) +
                                          ((third - 0x81u) * 10) + b - 0x30u;
            first = second = third = 0;
            out.EmitOrError(Gb18030RangesPoint(pointer));
        } else if (second != 0) {
            if (In(b, 0x81, 0xFE)) {
                third = b;
                continue;
            }
            in.Prepend({second, b});
            first = second = 0;
            out.Error();
        } else if (first != 0) {
            // A digit as second byte announces the four-byte form; the other trail bytes belong to
            // a pair.
            if (In(b, 0x30, 0x39)) {
                second = b;
                continue;
            }
            const std::uint8_t lead = first;
            first = 0;
            std::optional<std::size_t> pointer;
            // Each lead has 190 trail bytes. 7F is not among them, so the offset grows by one
            // after it: 7E is 62 and 80 is 63.
            if (In(b, 0x40, 0x7E) || In(b, 0x80, 0xFE))
                pointer = (lead - 0x81u) * 190 + (b - (b < 0x7F ? 0x40u : 0x41u));
            if (const std::uint32_t point = At(Gb18030Index, pointer)) out.Emit(point);
            else Unpaired(in, out, b);
        } else if (IsAscii(b)) {
            out.Emit(b);
        } else if (b == 0x80) {
            // A single 80 is read as the euro sign and never as a lead byte.
            out.Emit(0x20AC);
        } else if (In(b, 0x81, 0xFE)) {
            first = b;
        } else {
            out.Error();
        }
    }
    // However many bytes are pending, a cut-off sequence is one error.
    if (first != 0 || second != 0 || third != 0) out.Error();
}

// A decoder of ASCII and pairs of a lead byte 0x81 to 0xFE and a trail
// byte; `pair` emits what a lead and a trail decode to, false for nothing.
template <typename Pair>
void LeadAndTrail(TInput& in, TOutput& out, Pair pair)
{
    std::uint8_t lead = 0;
    while (const auto byte = in.Next()) {
        const std::uint8_t b = *byte;
        if (lead == 0) {
            if (IsAscii(b)) out.Emit(b);
            else if (In(b, 0x81, 0xFE)) lead = b;
            else out.Error();
            continue;
        }
        // The lead is cleared before the pair is looked up, so a byte put back by Unpaired starts
        // a new character. The pair function must emit nothing when it returns false, as an error
        // follows.
        if (!pair(std::exchange(lead, 0), b)) Unpaired(in, out, b);
    }
    if (lead != 0) out.Error();
}

void Big5(TInput& in, TOutput& out)
{
    LeadAndTrail(in, out, [&](std::uint8_t lead, std::uint8_t b) {
        std::optional<std::size_t> pointer;
        // Each lead has 157 trail bytes in two runs: 40 to 7E are 0 to 62, and A1 to FE go on from
        // 63.
        if (In(b, 0x40, 0x7E) || In(b, 0xA1, 0xFE)) pointer = (lead - 0x81u) * 157 + (b - (b < 0x7F ? 0x40u : 0x62u));
        // Four pointers stand for a letter with a combining mark.
        static constexpr std::array<std::array<std::uint32_t, 3>, 4> pairs = {
            {{1133, 0x00CA, 0x0304}, {1135, 0x00CA, 0x030C}, {1164, 0x00EA, 0x0304}, {1166, 0x00EA, 0x030C}}};
        // An empty pointer equals none of the entries. The bytes 88 62 give 7 * 157 + 34 = 1133,
        // the first entry, and so two code points. These are tested before the table, which yields
        // one code point per pointer.
        const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return pointer == p[0]; });
        if (pair != pairs.end()) {
            out.Emit((*pair)[1]);
            out.Emit((*pair)[2]);
            return true;
        }
        const std::uint32_t point = At(Big5Index, pointer);
        if (point) out.Emit(point);
        return point != 0;
    });
}

void EucKr(TInput& in, TOutput& out)
{
    LeadAndTrail(in, out, [&](std::uint8_t lead, std::uint8_t b) {
        std::optional<std::size_t> pointer;
        // The trail bytes are taken as one unbroken run of 190, so no offset is needed at 7F; a
        // pointer without a character comes back as 0 from the table.
        if (In(b, 0x41, 0xFE)) pointer = (lead - 0x81u) * 190 + (b - 0x41u);
        const std::uint32_t point = At(EucKrIndex, pointer);
        if (point) out.Emit(point);
        return point != 0;
    });
}

void EucJp(TInput& in, TOutput& out)
{
    std::uint8_t lead = 0;
    bool jis0212 = false;
    while (const auto byte = in.Next()) {
        const std::uint8_t b = *byte;
        // 8E introduces one half-width katakana: 8E A1 gives U+FF61.
        if (lead == 0x8E && In(b, 0xA1, 0xDF)) {
            lead = 0;
            out.Emit(0xFF61u - 0xA1 + b);
        } else if (lead == 0x8F && In(b, 0xA1, 0xFE)) {
            // 8F opens a three-byte form. Its second byte takes the place of the lead, and the
            // flag makes the third byte look in Jis0212Index.
            jis0212 = true;
            lead = b;
        } else if (lead != 0) {
            std::optional<std::size_t> pointer;
            // Rows and columns have 94 places each: A4 A2 gives 3 * 94 + 1 = 283. A lead still at
            // 8E or 8F here had a wrong second byte, so the pointer stays empty and the pair is an
            // error.
            if (In(lead, 0xA1, 0xFE) && In(b, 0xA1, 0xFE)) pointer = (lead - 0xA1u) * 94 + b - 0xA1u;
            const std::uint32_t point = At(jis0212 ? Jis0212Index : Jis0208Index, pointer);
            lead = 0;
            // Cleared with the lead, or the next pair would be looked up in the wrong table.
            jis0212 = false;
            if (point) out.Emit(point);
            else Unpaired(in, out, b);
        } else if (IsAscii(b)) {
            out.Emit(b);
        } else if (b == 0x8E || b == 0x8F || In(b, 0xA1, 0xFE)) {
            lead = b;
        } else {
            out.Error();
        }
    }
    if (lead != 0) out.Error();
}

void ShiftJis(TInput& in, TOutput& out)
{
    std::uint8_t lead = 0;
    while (const auto byte = in.Next()) {
        const std::uint8_t b = *byte;
        if (lead == 0) {
            // Besides ASCII, 80 passes through as U+0080; A1 to DF are half-width katakana in one
            // byte.
            if (IsAscii(b) || b == 0x80) out.Emit(b);
            else if (In(b, 0xA1, 0xDF)) out.Emit(0xFF61u - 0xA1 + b);
            else if (In(b, 0x81, 0x9F) || In(b, 0xE0, 0xFC)) lead = b;
            else out.Error();
            continue;
        }
        std::optional<std::size_t> pointer;
        // Each lead has 188 trail bytes, with 7F left out. The two blocks of leads are joined: 9F
        // is row 30 and E0 is row 31.
        if (In(b, 0x40, 0x7E) || In(b, 0x80, 0xFC))
            pointer = (lead - (lead < 0xA0 ? 0x81u : 0xC1u)) * 188 + b - (b < 0x7F ? 0x40u : 0x41u);
        lead = 0;
        // These pointers map straight to the private use area, without the table: F0 40 gives 47 *
        // 188 = 8836 and so U+E000.
        if (pointer && *pointer >= 8836 && *pointer <= 10715) out.Emit(0xE000u - 8836 + static_cast<std::uint32_t>(*pointer));
        else if (const std::uint32_t point = At(Jis0208Index, pointer)) out.Emit(point);
        else Unpaired(in, out, b);
    }
    if (lead != 0) out.Error();
}

// ISO-2022-JP: escape sequences switch among ASCII, JIS-Roman, katakana and
// JIS X 0208 pairs.
class TIso2022Jp {
public:
    // Keeps references, so input and output must outlive the object; it serves for one run.
    TIso2022Jp(TInput& in, TOutput& out) : in_(in), out_(out) {}

    void Run()
    {
        for (;;) {
            const std::optional<std::uint8_t> byte = in_.Next();
            // The end may need more than one step: in the middle of a pair it first reports an
            // error and changes state, and Next then gives nothing again, which Text answers with
            // false.
            if (!Step(byte) && !byte) return;
        }
    }

private:
    enum class State { Ascii, Roman, Katakana, LeadByte, TrailByte, EscapeStart, Escape };

    // One byte (nothing: the end); false when the end is reached in a state that ends there.
    bool Step(std::optional<std::uint8_t> byte)
    {
        switch (state_) {
        case State::Ascii:
        case State::Roman:
        case State::Katakana:
        case State::LeadByte: return Text(byte);
        case State::TrailByte:
            // After a trail byte, good or bad, the next pair begins; an escape in its place
            // overrides this below.
            state_ = State::LeadByte;
            // An empty optional equals no number, so the end falls through to the last branch.
            if (byte == 0x1B) {
                state_ = State::EscapeStart;
                out_.Error();
            } else if (byte && In(*byte, 0x21, 0x7E)) {
                out_.EmitOrError(At(Jis0208Index, std::optional<std::size_t>((lead_ - 0x21u) * 94 + *byte - 0x21u)));
            } else {
                out_.Error(); // the end is read again, as a lead byte
            }
            return true;
        case State::EscapeStart:
            if (byte == 0x24 || byte == 0x28) {
                // lead_ holds the middle byte of the escape until Escape sees the last one.
                lead_ = *byte;
                state_ = State::Escape;
            } else {
                // The escape byte alone is the error; the byte after it is read again as text.
                if (byte) in_.Prepend({*byte});
                Unescaped();
            }
            return true;
        case State::Escape: Escape(byte); return true;
        }
        return false;
    }

    // A byte in one of the four text states.
    bool Text(std::optional<std::uint8_t> byte)
    {
        if (!byte) return false;
        const std::uint8_t b = *byte;
        if (b == 0x1B) {
            state_ = State::EscapeStart;
            return true;
        }
        // Any byte other than an escape counts as text and ends a run of escapes.
        outputFlag_ = false;
        // Shift out and shift in are errors in these states, though they lie in the ASCII range.
        const bool control = b == 0x0E || b == 0x0F;
        if (state_ == State::Ascii && b < 0x80 && !control) out_.Emit(b);
        else if (state_ == State::Roman && b == 0x5C) out_.Emit(0xA5);
        else if (state_ == State::Roman && b == 0x7E) out_.Emit(0x203E);
        else if (state_ == State::Roman && b < 0x80 && !control) out_.Emit(b);
        else if (state_ == State::Katakana && In(b, 0x21, 0x5F)) out_.Emit(0xFF61u - 0x21 + b);
        else if (state_ == State::LeadByte && In(b, 0x21, 0x7E)) {
            lead_ = b;
            state_ = State::TrailByte;
        } else out_.Error();
        return true;
    }

    void Escape(std::optional<std::uint8_t> byte)
    {
        const std::uint8_t lead = lead_;
        lead_ = 0;
        std::optional<State> next;
        if (lead == 0x28 && byte == 0x42) next = State::Ascii;
        else if (lead == 0x28 && byte == 0x4A) next = State::Roman;
        else if (lead == 0x28 && byte == 0x49) next = State::Katakana;
        else if (lead == 0x24 && (byte == 0x40 || byte == 0x42)) next = State::LeadByte;
        if (!next) {
            // Both bytes after the escape byte go back and are read in the earlier state: in
            // ASCII, ESC ( X gives U+FFFD and then "(X".
            byte ? in_.Prepend({lead, *byte}) : in_.Prepend({lead});
            Unescaped();
            return;
        }
        // outputState_ is changed just by a complete escape, so that Unescaped can go back to it
        // after a broken one.
        state_ = outputState_ = *next;
        // The old flag is read before it is set. ESC ( B followed at once by ESC ( J finds it set
        // by the first escape and reports one error.
        const bool twoEscapes = outputFlag_;
        outputFlag_ = true;
        if (twoEscapes) out_.Error(); // two escapes with no text between
    }

    void Unescaped()
    {
        outputFlag_ = false;
        // Goes back to the character set last selected, from which reading continues.
        state_ = outputState_;
        out_.Error();
    }

    TInput& in_;
    TOutput& out_;
    // state_ is where the next byte is handled, and outputState_ is the character set in force
    // while an escape is being read.
    State state_ = State::Ascii, outputState_ = State::Ascii;
    std::uint8_t lead_ = 0;
    bool outputFlag_ = false;
};

// Names are compared exactly, with their case. The pointer leads into the table itself, and
// nullptr means that the encoding has no single-byte index.
const TSingleByteIndex* SingleByteIndex(std::string_view encoding)
{
    const auto found = std::find_if(SingleByteIndexes.begin(), SingleByteIndexes.end(),
                                    [&](const TSingleByteIndex& index) { return index.Encoding == encoding; });
    return found == SingleByteIndexes.end() ? nullptr : &*found;
}

// ISO-8859-8-I reads as ISO-8859-8; only its direction differs.
std::string_view IndexName(std::string_view encoding) { return encoding == "ISO-8859-8-I" ? "ISO-8859-8" : encoding; }

// The decoders of the encodings that have no single-byte index.
using TDecoder = void (*)(TInput&, TOutput&);
// GBK and gb18030 share a decoder. The UTF-16 entries are wrapped because their decoder also needs
// the byte order, which the common signature has no room for.
constexpr std::pair<std::string_view, TDecoder> OwnDecoders[] = {
    {"UTF-8", Utf8},
    {"UTF-16BE", [](TInput& in, TOutput& out) { Utf16(in, out, true); }},
    {"UTF-16LE", [](TInput& in, TOutput& out) { Utf16(in, out, false); }},
    {"x-user-defined", UserDefined},
    {"GBK", Gb18030},
    {"gb18030", Gb18030},
    {"Big5", Big5},
    {"EUC-JP", EucJp},
    {"ISO-2022-JP", [](TInput& in, TOutput& out) { TIso2022Jp(in, out).Run(); }},
    {"Shift_JIS", ShiftJis},
    {"EUC-KR", EucKr},
};

TDecoder OwnDecoder(std::string_view encoding)
{
    for (const auto& [name, decoder] : OwnDecoders)
        if (name == encoding) return decoder;
    return nullptr;
}

} // namespace

// Makes the same two lookups as DecodeText, so a new encoding added to either table is known to
// both.
bool HasDecoder(std::string_view encoding) { return SingleByteIndex(IndexName(encoding)) || OwnDecoder(encoding); }

TDecodedText DecodeText(std::string_view encoding, std::string_view bytes)
{
    TInput in(bytes);
    // Half as much again as the input is a first guess that saves reallocation; the text still
    // grows where a byte becomes three.
    TOutput out(bytes.size() + bytes.size() / 2);
    // A name found in neither place decodes to empty text, so ask HasDecoder first. A byte order
    // mark is not removed: in UTF-8 the bytes EF BB BF come out as U+FEFF.
    if (const TSingleByteIndex* index = SingleByteIndex(IndexName(encoding))) SingleByte(in, out, *index);
    else if (const TDecoder decoder = OwnDecoder(encoding)) decoder(in, out);
    return out.Done();
}
