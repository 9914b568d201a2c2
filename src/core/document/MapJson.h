#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The document as JSON: {"graphicFile", "mapName", "defaultURL", "elements":
// [{"shape": "rect"|"circle"|"poly"|<number>, "url", "target", "alt",
// "mouseOver", "points": [[x, y], ...], "noLink": true}]}, the points being
// the stored points 0 to LastPoint (a polygon's whole outline, up to
// MaxCorners + 1 points, which a build simplifies into its slot as
// SetPolygonPoints does) and "noLink" there only for a region without a
// link, and "attributes": [[name, value], ...] there only for a region with
// other attributes (see TAttribute); then "pictureAlt", "lang",
// "mapAttributes" and "display" (as DisplayToJson writes it) from the
// extension when they are not empty.
nlohmann::json DocumentToJson(const TImageMap& document, const TMapExtension& extension = {});

// One region as it stands in "elements".
nlohmann::json RegionToJson(const TRegion& region);

// Other attributes (see TAttribute) as a document and the map file's
// extension block both hold them: [[name, value], ...], in their order.
nlohmann::json AttributesToJson(const TAttributeList& attributes);

// The regions of a JSON list of them, as "elements" holds them, checked as
// DocumentFromJson checks them; at most `most` of them. Errors name `name`.
std::vector<TRegion> RegionsFromJson(const nlohmann::json& list, const TMessage& name, std::size_t most);

// A record built from that JSON on a zero record, texts cut as the editor
// cuts them. Reads the JSON in place, never copying a nested value. Raises an
// error for what the record cannot hold, naming `name` (the file), the
// element, the point and the field: "map.json: element 3, point 2: x must be
// a whole number from -2147483648 to 2147483647".
std::unique_ptr<TImageMap> DocumentFromJson(const nlohmann::json& json, const TMessage& name);

// The extension of that JSON: "pictureAlt", "lang", "mapAttributes" and
// "display", bounded as BoundedExtension bounds them; errors name `name`
// ("map.json: display.opacity is not a whole number from 0 to 100").
TMapExtension ExtensionFromJson(const nlohmann::json& json, const TMessage& name);
// The JSON text of a document file, parsed in linear time; errors name
// `name`. Arrays and objects nested deeper than MaxJsonDepth, and more of
// them than a document within the map's capacity holds, are refused from a
// count over the bytes before anything is built.
inline constexpr int MaxJsonDepth = 64;
nlohmann::json ParseDocumentJson(std::span<const std::uint8_t> text, const TMessage& name);

// The parser's message without the library's tag.
std::string JsonErrorText(const nlohmann::json::exception& error);
