/*
 * Finds out which encoding a page's bytes are in and decodes them to text. A byte-order mark
 * decides first, then a meta declaration near the start of the page, then whether the bytes form
 * UTF-8, with windows-1252 as the last resort. Declared labels, whether found in raw bytes or in
 * attributes already parsed, go through one label table and the same substitutions, so both routes
 * name encodings alike. The name found picks the decoder, and a page whose encoding has none is
 * refused with an error.
 */
#include "import/PageEncoding.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "import/Decoders.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

// The Encoding standard's labels of each encoding.
struct TEncoding {
    const char* name;
    // Kept in lower case, because EncodingOfLabel lowers what it looks up and then compares
    // exactly.
    std::vector<std::string_view> labels;
};

const std::vector<TEncoding>& Encodings()
{
    // Built on the first call and shared from then on; the reference handed out stays valid for
    // the rest of the program.
    static const std::vector<TEncoding> encodings = {
        {"UTF-8", {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"}},
        {"IBM866", {"866", "cp866", "csibm866", "ibm866"}},
        {"ISO-8859-2", {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2", "iso_8859-2:1987", "l2", "latin2"}},
        {"ISO-8859-3", {"csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593", "iso_8859-3", "iso_8859-3:1988", "l3", "latin3"}},
        {"ISO-8859-4", {"csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594", "iso_8859-4", "iso_8859-4:1988", "l4", "latin4"}},
        {"ISO-8859-5", {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595", "iso_8859-5", "iso_8859-5:1988"}},
        {"ISO-8859-6", {"arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114", "iso-8859-6", "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6", "iso88596", "iso_8859-6", "iso_8859-6:1987"}},
        {"ISO-8859-7", {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126", "iso8859-7", "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"}},
        {"ISO-8859-8", {"csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e", "iso-ir-138", "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual"}},
        {"ISO-8859-8-I", {"csiso88598i", "iso-8859-8-i", "logical"}},
        {"ISO-8859-10", {"csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910", "l6", "latin6"}},
        {"ISO-8859-13", {"iso-8859-13", "iso8859-13", "iso885913"}},
        {"ISO-8859-14", {"iso-8859-14", "iso8859-14", "iso885914"}},
        {"ISO-8859-15", {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"}},
        {"ISO-8859-16", {"iso-8859-16"}},
        {"KOI8-R", {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"}},
        {"KOI8-U", {"koi8-ru", "koi8-u"}},
        {"macintosh", {"csmacintosh", "mac", "macintosh", "x-mac-roman"}},
        {"windows-874", {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"}},
        {"windows-1250", {"cp1250", "windows-1250", "x-cp1250"}},
        {"windows-1251", {"cp1251", "windows-1251", "x-cp1251"}},
        {"windows-1252", {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252", "x-cp1252"}},
        {"windows-1253", {"cp1253", "windows-1253", "x-cp1253"}},
        {"windows-1254", {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9", "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"}},
        {"windows-1255", {"cp1255", "windows-1255", "x-cp1255"}},
        {"windows-1256", {"cp1256", "windows-1256", "x-cp1256"}},
        {"windows-1257", {"cp1257", "windows-1257", "x-cp1257"}},
        {"windows-1258", {"cp1258", "windows-1258", "x-cp1258"}},
        {"x-mac-cyrillic", {"x-mac-cyrillic", "x-mac-ukrainian"}},
        {"GBK", {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk", "iso-ir-58", "x-gbk"}},
        {"gb18030", {"gb18030"}},
        {"Big5", {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"}},
        {"EUC-JP", {"cseucpkdfmtjapanese", "euc-jp", "x-euc-jp"}},
        {"ISO-2022-JP", {"csiso2022jp", "iso-2022-jp"}},
        {"Shift_JIS", {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis", "windows-31j", "x-sjis"}},
        {"EUC-KR", {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "ksc_5601", "windows-949"}},
        {"replacement", {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"}},
        {"UTF-16BE", {"unicodefffe", "utf-16be"}},
        {"UTF-16LE", {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"}},
        {"x-user-defined", {"x-user-defined"}},
    };
    return encodings;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `start` must be in lower case, as only `text` is lowered. An `at` past the end counts as nothing
// left, where a plain subtraction would wrap round to a huge size.
bool StartsWithAnyCase(std::string_view text, std::size_t at, std::string_view start)
{
    if (text.size() - std::min(at, text.size()) < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (Lower(text[at + i]) != start[i]) return false;
    return true;
}

// "Extract a character encoding from a meta element": the label after "charset=".
std::optional<std::string> CharsetInContent(std::string_view content)
{
    // `content` must already be in lower case, since the search is exact. A "charset" with no "="
    // after it is passed over and the search goes on behind it: "charset; charset=koi8-r" gives
    // "koi8-r".
    for (std::size_t at = content.find("charset"); at != std::string_view::npos; at = content.find("charset", at)) {
        at += 7;
        while (at < content.size() && IsSpace(content[at])) ++at;
        if (at >= content.size() || content[at] != '=') continue;
        ++at;
        while (at < content.size() && IsSpace(content[at])) ++at;
        if (at >= content.size()) return std::nullopt;
        if (content[at] == '"' || content[at] == '\'') {
            const std::size_t end = content.find(content[at], at + 1);
            // A quote that is never closed gives no label at all, rather than the rest of the
            // text.
            if (end == std::string_view::npos) return std::nullopt;
            return std::string(content.substr(at + 1, end - at - 1));
        }
        // Unquoted, the label runs to a space or semicolon, so "text/html; charset=latin1; x"
        // gives "latin1".
        std::size_t end = at;
        while (end < content.size() && !IsSpace(content[end]) && content[end] != ';') ++end;
        return std::string(content.substr(at, end - at));
    }
    return std::nullopt;
}

// What a meta declares, as the parser takes it: UTF-16 is read as UTF-8
// (a page in UTF-16 has said so by its byte-order mark), x-user-defined as
// windows-1252; nothing for an unknown label.
std::string AsDeclared(const std::string& encoding)
{
    if (encoding == "UTF-16BE" || encoding == "UTF-16LE") return "UTF-8";
    if (encoding == "x-user-defined") return "windows-1252";
    return encoding;
}

// The HTML standard's "prescan a byte stream to determine its encoding".
class TPrescan {
public:
    explicit TPrescan(std::string_view bytes) : bytes_(bytes) {}

    // Walks the bytes from one piece of markup to the next and returns the first usable
    // declaration. The order of the cases matters: a comment also begins with "<!" and a meta is
    // also a tag, so the narrower tests come first.
    std::optional<std::string> Run()
    {
        while (at_ < bytes_.size()) {
            if (StartsWithAnyCase(bytes_, at_, "<!--")) {
                // Starting at the dashes of "<!--" lets them serve as the closing ones too, so
                // "<!-->" is a whole comment.
                const std::size_t end = bytes_.find("-->", at_ + 2);
                if (end == std::string_view::npos) return std::nullopt;
                at_ = end + 3;
            } else if (StartsWithAnyCase(bytes_, at_, "<meta") && at_ + 5 < bytes_.size() &&
                       (IsSpace(bytes_[at_ + 5]) || bytes_[at_ + 5] == '/')) {
                // Past "<meta" and the space or slash after it. That character was required above
                // so that a longer name, such as "<metadata", is read as an ordinary tag.
                at_ += 6;
                // A meta that declares nothing usable does not end the search; it goes on from
                // where the attributes stopped.
                if (auto found = Meta()) return found;
            } else if (bytes_[at_] == '<' && at_ + 1 < bytes_.size() &&
                       (std::isalpha(static_cast<unsigned char>(bytes_[at_ + 1])) ||
                        (bytes_[at_ + 1] == '/' && at_ + 2 < bytes_.size() &&
                         std::isalpha(static_cast<unsigned char>(bytes_[at_ + 2]))))) {
                while (at_ < bytes_.size() && !IsSpace(bytes_[at_]) && bytes_[at_] != '>') ++at_;
                // The attributes are read only to get past them: a "<meta" or ">" inside a quoted
                // value must not be taken for markup.
                while (Attribute()) {
                }
            } else if (bytes_[at_] == '<' && at_ + 1 < bytes_.size() &&
                       (bytes_[at_ + 1] == '!' || bytes_[at_ + 1] == '/' || bytes_[at_ + 1] == '?')) {
                const std::size_t end = bytes_.find('>', at_);
                if (end == std::string_view::npos) return std::nullopt;
                at_ = end + 1;
            } else {
                // Plain text, and also the ">" that Attribute leaves unread at the end of a tag.
                ++at_;
            }
        }
        return std::nullopt;
    }

private:
    // "Get an attribute": its name and value, or nothing at the tag's end.
    std::optional<std::pair<std::string, std::string>> Attribute()
    {
        while (at_ < bytes_.size() && (IsSpace(bytes_[at_]) || bytes_[at_] == '/')) ++at_;
        // The ">" stays unread, so that a further call at the same place gives nothing again.
        if (at_ >= bytes_.size() || bytes_[at_] == '>') return std::nullopt;
        std::string name, value;
        for (;; ++at_) {
            if (at_ >= bytes_.size()) return std::nullopt;
            const char c = bytes_[at_];
            // An "=" that comes first belongs to the name; only a later one starts the value.
            if (c == '=' && !name.empty()) break;
            if (IsSpace(c)) {
                while (at_ < bytes_.size() && IsSpace(bytes_[at_])) ++at_;
                // After spaces with no "=" the name stands alone, and at_ is already on the next
                // attribute: in "a b=c" the first call gives "a" with no value, the second "b"
                // with "c".
                if (at_ >= bytes_.size() || bytes_[at_] != '=') return std::pair(name, value);
                break;
            }
            if (c == '/' || c == '>') return std::pair(name, value);
            name += Lower(c);
        }
        ++at_; // past "="
        while (at_ < bytes_.size() && IsSpace(bytes_[at_])) ++at_;
        if (at_ >= bytes_.size()) return std::nullopt;
        if (bytes_[at_] == '"' || bytes_[at_] == '\'') {
            const char quote = bytes_[at_++];
            const std::size_t end = bytes_.find(quote, at_);
            if (end == std::string_view::npos) return std::nullopt;
            // Values are lowered as well as names, which Meta relies on when it compares them and
            // hands them to CharsetInContent.
            for (; at_ < end; ++at_) value += Lower(bytes_[at_]);
            ++at_;
            return std::pair(name, value);
        }
        // "name=>" has an empty value, and the ">" is left to end the tag.
        if (bytes_[at_] == '>') return std::pair(name, value);
        for (; at_ < bytes_.size() && !IsSpace(bytes_[at_]) && bytes_[at_] != '>'; ++at_) value += Lower(bytes_[at_]);
        return std::pair(name, value);
    }

    // Reads all attributes of one meta before judging it, because http-equiv may stand after the
    // content that depends on it.
    std::optional<std::string> Meta()
    {
        // Names already met: when an attribute is repeated, the first one counts.
        std::vector<std::string> seen;
        bool gotPragma = false;
        // Unset while no attribute has named an encoding; true when the label came from content,
        // which counts only beside http-equiv="content-type"; false when it came from a charset
        // attribute, which stands by itself.
        std::optional<bool> needPragma;
        std::optional<std::string> charset;
        while (auto attribute = Attribute()) {
            const auto& [name, value] = *attribute;
            if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
            seen.push_back(name);
            if (name == "http-equiv" && value == "content-type") gotPragma = true;
            else if (name == "content" && !charset) {
                if (auto label = CharsetInContent(value)) {
                    charset = EncodingOfLabel(*label);
                    needPragma = true;
                }
            } else if (name == "charset") {
                // Replaces what content gave, whichever came first. An unknown label replaces it
                // too, and then the meta declares nothing, as the result is empty.
                charset = EncodingOfLabel(value);
                needPragma = false;
            }
        }
        // So content="text/html; charset=koi8-r" without its http-equiv gives nothing, while
        // charset="koi8-r" alone is enough.
        if (!needPragma || (*needPragma && !gotPragma) || !charset || charset->empty()) return std::nullopt;
        return AsDeclared(*charset);
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Checks lead bytes and the number of continuation bytes after them. Text of ASCII alone passes,
// and so does empty text; a character cut off at the end fails.
bool IsUtf8(std::string_view text)
{
    const auto valid = [&](std::size_t at, std::size_t length) {
        if (at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        return true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Zero marks a byte that cannot begin a character: a continuation byte, C0 and C1, which
        // could only start overlong forms, and F5 upwards, which would lie beyond U+10FFFF.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || !valid(at, length)) return false;
        at += length;
    }
    return true;
}

} // namespace

// Ignores case and surrounding spaces: " Latin1 " gives "windows-1252". An unknown label gives an
// empty result, which callers must check for.
std::string EncodingOfLabel(std::string_view label)
{
    while (!label.empty() && IsSpace(label.front())) label.remove_prefix(1);
    while (!label.empty() && IsSpace(label.back())) label.remove_suffix(1);
    std::string lower;
    for (const char c : label) lower += Lower(c);
    for (const TEncoding& encoding : Encodings())
        if (std::find(encoding.labels.begin(), encoding.labels.end(), lower) != encoding.labels.end()) return encoding.name;
    return {};
}

std::string SniffPageEncoding(std::span<const std::uint8_t> page)
{
    const std::string_view bytes(reinterpret_cast<const char*>(page.data()), page.size());
    if (bytes.starts_with("\xEF\xBB\xBF")) return "UTF-8";
    if (bytes.starts_with("\xFE\xFF")) return "UTF-16BE";
    if (bytes.starts_with("\xFF\xFE")) return "UTF-16LE";
    // Only the first 1024 bytes are searched for a declaration, so one further on has no say here;
    // the UTF-8 test below takes in the whole page.
    if (auto declared = TPrescan(bytes.substr(0, 1024)).Run()) return *declared;
    return IsUtf8(bytes) ? "UTF-8" : "windows-1252";
}

// The declaration of a meta whose attributes are already parsed; empty when it makes none. Unlike
// in the prescan, a charset with an unknown label does not settle the matter: http-equiv and
// content are still tried.
std::string MetaEncoding(const std::optional<std::string>& charset, const std::optional<std::string>& httpEquiv,
                         const std::optional<std::string>& content)
{
    if (charset)
        if (std::string encoding = EncodingOfLabel(*charset); !encoding.empty()) return AsDeclared(encoding);
    std::string pragma;
    for (const char c : httpEquiv.value_or("")) pragma += Lower(c);
    if (pragma != "content-type" || !content) return {};
    // CharsetInContent finds "charset" only in lower case, and these values come as the caller
    // holds them.
    std::string lower;
    for (const char c : *content) lower += Lower(c);
    const std::optional<std::string> label = CharsetInContent(lower);
    return label ? AsDeclared(EncodingOfLabel(*label)) : std::string();
}

TDecodedPage DecodePage(std::span<const std::uint8_t> page, const TMessage& name)
{
    return DecodePage(page, name, SniffPageEncoding(page));
}

// Takes `encoding` as given, without sniffing, so a caller that has learned better can decode the
// same bytes anew. It must be a name from the table, not one of its labels, because the
// comparisons below are exact.
TDecodedPage DecodePage(std::span<const std::uint8_t> page, const TMessage& name, const std::string& encoding)
{
    TDecodedPage decoded;
    decoded.Encoding = encoding;
    if (!HasDecoder(decoded.Encoding))
        throw Exception({TRANSLATABLE("TMessage", "%1 is in the encoding %2, which browsers read as nothing at all."),
                         {name, decoded.Encoding}});
    std::string_view bytes(reinterpret_cast<const char*>(page.data()), page.size());
    // The byte-order mark names the encoding; it is no text of the page.
    const std::string_view mark = decoded.Encoding == "UTF-8"      ? "\xEF\xBB\xBF"
                                  : decoded.Encoding == "UTF-16BE" ? "\xFE\xFF"
                                  : decoded.Encoding == "UTF-16LE" ? "\xFF\xFE"
                                                                   : "";
    // Certain only when the page begins with the mark of the very encoding asked for; a
    // declaration or a guess leaves it false.
    decoded.Certain = !mark.empty() && bytes.starts_with(mark);
    if (decoded.Certain) bytes.remove_prefix(mark.size());
    TDecodedText text = DecodeText(decoded.Encoding, bytes);
    decoded.Text = std::move(text.Text);
    // Some bytes had no meaning in this encoding; the text is returned all the same, and it is for
    // the caller to act on the flag.
    decoded.Unmapped = text.Errors > 0;
    return decoded;
}
