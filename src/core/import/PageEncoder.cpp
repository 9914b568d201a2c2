/*
 * Writes UTF-8 text as the bytes of a page's encoding, with numeric references for the characters
 * that encoding cannot carry. The whole text is tried in one conversion first; only when that
 * fails is it walked character by character with the same converter. Either way the bytes are
 * decoded again and compared with their source, so a conversion that iconv accepts but the page's
 * decoder reads differently counts as a failure.
 */
#include "import/PageEncoder.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "import/Decoders.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace {

// The name glibc's iconv knows the standard's encoding by, where the two
// differ: the standard's Shift_JIS, EUC-KR, Big5 and GBK are Windows' and
// Hong Kong's supersets.
const char* IconvName(const std::string& encoding)
{
    static const std::pair<const char*, const char*> names[] = {
        {"Shift_JIS", "CP932"},         {"EUC-KR", "CP949"},          {"Big5", "BIG5-HKSCS"},
        {"GBK", "GB18030"},             {"windows-874", "CP874"},     {"x-mac-cyrillic", "MAC-CYRILLIC"},
        {"ISO-8859-8-I", "ISO-8859-8"}, {"x-user-defined", "ASCII"},
    };
    for (const auto& [standard, iconv] : names)
        if (encoding == standard) return iconv;
    return encoding.c_str();
}

class TEncoder {
public:
    explicit TEncoder(const std::string& encoding) : encoding_(encoding), converter_(Open(encoding), iconv_close) {}

    // The bytes of `text` if they read back as it, else nothing.
    bool Encode(std::string_view text, std::string& bytes) const
    {
        bytes.assign(text.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* out = bytes.data();
        std::size_t outLeft = bytes.size();
        // Back to the initial state: one converter serves every call, and a call that failed may
        // have stopped midway.
        iconv(converter_.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter_.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
        bytes.resize(bytes.size() - outLeft);
        // iconv reports irreversible conversions as a count, not as -1, so getting this far does
        // not yet prove the bytes right.
        return DecodeText(encoding_, bytes).Text == text;
    }

private:
    static iconv_t Open(const std::string& encoding)
    {
        const iconv_t opened = iconv_open(IconvName(encoding), "UTF-8");
        // iconv_open fails with -1, not null; thrown here, that value never reaches the
        // unique_ptr, which would hand it to iconv_close.
        if (opened == reinterpret_cast<iconv_t>(-1) || !HasDecoder(encoding))
            throw Exception({TRANSLATABLE("TMessage", "This system cannot write the encoding %1."), {encoding}});
        return opened;
    }

    std::string encoding_;
    std::unique_ptr<void, int (*)(iconv_t)> converter_;
};

std::size_t CharacterLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

std::uint32_t CodePoint(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    // The mask drops the lead byte's length bits: for E2 82 AC it is 0x0F, which leaves 2, then 2
    // * 64 + 2 = 130 and 130 * 64 + 44 = 8364.
    std::uint32_t code = character.size() == 1 ? lead : lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i) code = code << 6 | (static_cast<unsigned char>(character[i]) & 0x3F);
    return code;
}

} // namespace

std::string EncodePageText(std::string_view text, const std::string& encoding)
{
    if (encoding == "UTF-8") return std::string(text);
    const TEncoder encoder(encoding);
    std::string bytes;
    if (encoder.Encode(text, bytes)) return bytes;
    // Character by character, so that only those the encoding cannot hold become references.
    std::string encoded;
    for (std::size_t at = 0; at < text.size();) {
        // The clamp keeps a character cut off by the end of the text from counting past it.
        const std::size_t length = std::min(CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::string_view character = text.substr(at, length);
        encoded += encoder.Encode(character, bytes) ? bytes : "&#" + std::to_string(CodePoint(character)) + ";";
        at += length;
    }
    return encoded;
}
