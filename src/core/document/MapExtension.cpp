/*
 * Packs a map's extension, and the region data its record has no room for, into a tagged byte
 * block and reads such a block back. Both encoders end in one builder, which picks the version
 * from what there is to store. The decoder goes through the parts in the order they were appended:
 * the head, the JSON text, the regions and then the outlines. JSON and runtime errors raised on
 * the way become a note and an empty extension instead of reaching the caller.
 */
#include "document/MapExtension.h"

#include "document/MapJson.h"
#include "document/RegionCodec.h"
#include "document/ShortString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint8_t Magic[] = {'L', 'W', 'X'};
constexpr std::uint8_t FieldsVersion = 1;  // the JSON text alone
constexpr std::uint8_t RegionsVersion = 2;  // then the regions after the record
constexpr std::uint8_t OutlinesVersion = 3; // then the polygons' whole outlines
// Magic, version byte and length come to 3 + 1 + 4 = 8, so the JSON text starts at byte 8.
constexpr std::size_t HeadSize = sizeof Magic + 1 + 4;
// Far above what the bounded fields need, even with every character escaped
// and every region without a link.
constexpr std::uint32_t MaxJsonBytes = 256 << 10;

// An empty text passes, so a map without a language is fine. The characters are taken as unsigned
// char because isalnum is undefined for negative values.
bool IsLanguageTag(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string TextField(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) throw std::runtime_error(std::string(key) + " is not a text");
    return found->get<std::string>();
}

// The numbers of "noLink": whole numbers from 1 to MaxRegions, ascending.
std::vector<std::int32_t> NoLinkList(const nlohmann::json& object)
{
    const auto found = object.find("noLink");
    if (found == object.end()) return {};
    if (!found->is_array() || found->size() > MaxRegions) throw std::runtime_error("noLink is not a list of regions");
    std::vector<std::int32_t> numbers;
    for (const nlohmann::json& number : *found) {
        // The type is tested first, so the reads after it cannot meet a negative number or a
        // fraction. Comparing with the last number kept refuses 0 and duplicates: after 2 and 5,
        // another 5 or a 3 fails.
        if (!number.is_number_unsigned() || number.get<std::uint64_t>() > MaxRegions ||
            number.get<std::uint64_t>() <= static_cast<std::uint64_t>(numbers.empty() ? 0 : numbers.back()))
            throw std::runtime_error("noLink holds " + number.dump() + ", which is no region after the one before");
        numbers.push_back(number.get<std::int32_t>());
    }
    return numbers;
}

std::vector<std::uint8_t> Block(const TMapExtension& extension, const std::vector<std::int32_t>& noLink,
                                std::span<const TMapElement> beyond, const TImageMap* outlines)
{
    if (extension.IsEmpty() && noLink.empty() && beyond.empty() && !outlines) return {};
    nlohmann::json fields = nlohmann::json::object();
    if (!extension.PictureAlt.empty()) fields["pictureAlt"] = extension.PictureAlt;
    if (!extension.Lang.empty()) fields["lang"] = extension.Lang;
    if (!noLink.empty()) fields["noLink"] = noLink;
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw.
    const std::string text = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::vector<std::uint8_t> block(std::begin(Magic), std::end(Magic));
    // Outlines decide first: a map with outlines but no regions beyond the record is still version
    // 3, with an empty region list before the outlines because the decoder reads one there.
    block.push_back(outlines ? OutlinesVersion : beyond.empty() ? FieldsVersion : RegionsVersion);
    // Lowest byte first: a length of 300 (0x012C) is written as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(text.size() >> shift));
    block.insert(block.end(), text.begin(), text.end());
    if (outlines || !beyond.empty()) AppendRegions(block, beyond);
    if (outlines) AppendOutlines(block, *outlines);
    return block;
}

} // namespace

TMapExtension BoundedExtension(TMapExtension extension)
{
    extension.PictureAlt.resize(Utf8CutLength(extension.PictureAlt, MaxPictureAltBytes));
    extension.Lang.resize(std::min(extension.Lang.size(), MaxLangBytes));
    // The cut comes before this check, so 40 letters are kept as their first 35, while one bad
    // character among those 35 drops the whole tag.
    if (!IsLanguageTag(extension.Lang)) extension.Lang.clear();
    return extension;
}

std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension)
{
    return Block(extension, {}, {}, nullptr);
}

std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension, const TImageMap& map)
{
    std::vector<std::int32_t> noLink;
    for (std::int32_t k = 1; k <= map.ElementCount; ++k)
        if (map.Extra(k).NoLink) noLink.push_back(k);
    return Block(extension, noLink, map.RegionsBeyond(), map.HasOutlines() ? &map : nullptr);
}

TMapExtension DecodeExtension(std::span<const std::uint8_t> bytes, std::string& note, TBlockRegions* regions)
{
    note.clear();
    if (regions) *regions = {};
    if (bytes.size() < sizeof Magic || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin())) return {};
    const auto ignored = [&](const std::string& why) {
        note = "its extension block " + why + " and was ignored";
        return TMapExtension{};
    };
    if (bytes.size() < HeadSize) return ignored("is cut short");
    if (bytes[3] < FieldsVersion || bytes[3] > OutlinesVersion)
        return ignored("is of version " + std::to_string(bytes[3]) + ", which this Linkweave does not know,");
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t{bytes[4 + i]} << (8 * i);
    // The size is at least HeadSize by now, so the subtraction cannot wrap, as it would for a
    // shorter block.
    if (length > MaxJsonBytes || length > bytes.size() - HeadSize) return ignored("is cut short");
    const auto text = bytes.subspan(HeadSize, length);
    try {
        const nlohmann::json fields = nlohmann::json::parse(text.begin(), text.end());
        if (!fields.is_object()) return ignored("is damaged (it holds no JSON object)");
        TMapExtension extension = BoundedExtension({TextField(fields, "pictureAlt"), TextField(fields, "lang")});
        // Filled aside and handed over only once every part has been read, so a fault in the
        // outlines leaves the caller's regions empty and not half filled.
        TBlockRegions read;
        read.NoLink = NoLinkList(fields);
        if (bytes[3] >= RegionsVersion) {
            std::size_t used = 0;
            const auto regions = bytes.subspan(HeadSize + length);
            // The limit is what remains of MaxRegions after the record's own slots; `used` then
            // tells where the outlines begin.
            read.Beyond = ReadRegions(regions, MaxRegions - MaxElements, used);
            if (bytes[3] == OutlinesVersion) read.Outlines = ReadOutlines(regions.subspan(used), MaxRegions);
        }
        if (regions) *regions = std::move(read);
        return extension;
    } catch (const nlohmann::json::exception& error) {
        return ignored("is damaged (" + JsonErrorText(error) + ")");
    } catch (const std::runtime_error& error) {
        return ignored("is damaged (" + std::string(error.what()) + ")");
    }
}
