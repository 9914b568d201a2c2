#pragma once

#include "document/MapDocument.h"

#include <nlohmann/json.hpp>

#include <memory>

// The document as JSON: {"graphicFile", "mapName", "defaultURL", "elements":
// [{"shape": "rect"|"circle"|"poly"|<number>, "url", "target", "alt",
// "mouseOver", "points": [[x, y], ...]}]}, the points being the stored
// points 0 to LastPoint.
nlohmann::json DocumentToJson(const TMapDocument& document);

// A record built from that JSON on a zero record, texts cut as the editor
// cuts them. Raises an error for what the record cannot hold.
std::unique_ptr<TMapDocument> DocumentFromJson(const nlohmann::json& json);
