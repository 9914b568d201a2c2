#pragma once

#include "base/Message.h"
#include "document/MapDisplay.h"
#include "document/MapDocument.h"
#include "document/RegionCodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What a map holds beyond the record: the picture's description, the
// language of the pages written for it and how they show it. They travel
// in a block after the record in the map file's body, which readers of the
// record alone never look at (see docs/map-format.md).
struct TMapExtension {
    std::string PictureAlt; // UTF-8, at most MaxPictureAltBytes
    std::string Lang;       // a language tag ("en", "pt-BR"), at most MaxLangBytes
    // The other attributes of the page's map element (see TAttribute), kept
    // for writing the map back into its page.
    TAttributeList MapAttributes = {};
    TMapDisplay Display = {};

    bool IsEmpty() const
    {
        return PictureAlt.empty() && Lang.empty() && MapAttributes.empty() && Display.IsDefault();
    }
    bool operator==(const TMapExtension&) const = default;
};

inline constexpr std::size_t MaxPictureAltBytes = 1000;
inline constexpr std::size_t MaxLangBytes = 35;

// Whether `text` is a language tag as a map keeps one: letters, digits and
// hyphens only (whether it is well formed is the checks' matter).
bool IsLanguageTag(const std::string& text);

// The fields as they are stored: each text cut to its capacity at a
// character boundary, a language tag reduced to nothing unless it is
// letters, digits and hyphens, the highlight's colour to 24 bits and its
// opacity to 0 to 100.
TMapExtension BoundedExtension(TMapExtension extension);

// What the block holds of the regions: those after the record's slots, the
// numbers (1-based, ascending) of the regions without a link, and the whole
// outlines of polygons whose slots hold simplifications.
struct TBlockRegions {
    std::vector<TMapElement> Beyond;
    std::vector<std::int32_t> NoLink;
    std::vector<TNumberedOutline> Outlines;
    std::vector<std::pair<std::int32_t, TAttributeList>> Attributes = {}; // by region number, ascending
};

// The block: the magic "LWX", a version byte, the JSON text's length (4
// bytes, little-endian), then the JSON text {"pictureAlt", "lang",
// "noLink": [region numbers], "mapAttributes": [[name, value], ...],
// "attributes": {"region number": [[name, value], ...]}, "display": {...}
// (DisplayToJson)}. Version 1 ends there; version 2, written only
// for a map of more regions than the record has slots, goes on with the
// regions after the record, as AppendRegions writes them; version 3, written
// only for a map with whole outlines, goes on with those regions (perhaps
// none) and then the outlines, as AppendOutlines writes them. Nothing at all
// for an empty extension of a map without such regions and without extras,
// so that such a map is saved exactly as before.
std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension);
std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension, const TImageMap& map);

// The extension in the bytes after the record, and what it holds of the
// regions into `regions` when it is given. Bytes that do not start with the
// magic are no block and give an empty extension. A block that is damaged or
// of a later version gives an empty extension and no regions, and `note`
// says why ("its extension block is damaged (...) and was ignored"); it
// holds nothing otherwise.
TMapExtension DecodeExtension(std::span<const std::uint8_t> bytes, std::optional<TMessage>& note,
                              TBlockRegions* regions = nullptr);
