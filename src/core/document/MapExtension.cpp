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
constexpr std::uint8_t RegionsVersion = 2; // then the regions after the record
constexpr std::size_t HeadSize = sizeof Magic + 1 + 4;
// Far above what the two bounded fields need, even with every character escaped.
constexpr std::uint32_t MaxJsonBytes = 64 << 10;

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

} // namespace

TMapExtension BoundedExtension(TMapExtension extension)
{
    extension.PictureAlt.resize(Utf8CutLength(extension.PictureAlt, MaxPictureAltBytes));
    extension.Lang.resize(std::min(extension.Lang.size(), MaxLangBytes));
    if (!IsLanguageTag(extension.Lang)) extension.Lang.clear();
    return extension;
}

std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension, std::span<const TMapElement> beyond)
{
    if (extension.IsEmpty() && beyond.empty()) return {};
    nlohmann::json fields = nlohmann::json::object();
    if (!extension.PictureAlt.empty()) fields["pictureAlt"] = extension.PictureAlt;
    if (!extension.Lang.empty()) fields["lang"] = extension.Lang;
    const std::string text = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::vector<std::uint8_t> block(std::begin(Magic), std::end(Magic));
    block.push_back(beyond.empty() ? FieldsVersion : RegionsVersion);
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(text.size() >> shift));
    block.insert(block.end(), text.begin(), text.end());
    if (!beyond.empty()) AppendRegions(block, beyond);
    return block;
}

TMapExtension DecodeExtension(std::span<const std::uint8_t> bytes, std::string& note,
                              std::vector<TMapElement>* beyond)
{
    note.clear();
    if (beyond) beyond->clear();
    if (bytes.size() < sizeof Magic || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin())) return {};
    const auto ignored = [&](const std::string& why) {
        note = "its extension block " + why + " and was ignored";
        return TMapExtension{};
    };
    if (bytes.size() < HeadSize) return ignored("is cut short");
    if (bytes[3] != FieldsVersion && bytes[3] != RegionsVersion)
        return ignored("is of version " + std::to_string(bytes[3]) + ", which this Linkweave does not know,");
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t{bytes[4 + i]} << (8 * i);
    if (length > MaxJsonBytes || length > bytes.size() - HeadSize) return ignored("is cut short");
    const auto text = bytes.subspan(HeadSize, length);
    try {
        const nlohmann::json fields = nlohmann::json::parse(text.begin(), text.end());
        if (!fields.is_object()) return ignored("is damaged (it holds no JSON object)");
        TMapExtension extension = BoundedExtension({TextField(fields, "pictureAlt"), TextField(fields, "lang")});
        if (bytes[3] == RegionsVersion) {
            std::size_t used = 0;
            std::vector<TMapElement> regions =
                ReadRegions(bytes.subspan(HeadSize + length), MaxRegions - MaxElements, used);
            if (beyond) *beyond = std::move(regions);
        }
        return extension;
    } catch (const nlohmann::json::exception& error) {
        return ignored("is damaged (" + JsonErrorText(error) + ")");
    } catch (const std::runtime_error& error) {
        return ignored("is damaged (" + std::string(error.what()) + ")");
    }
}
