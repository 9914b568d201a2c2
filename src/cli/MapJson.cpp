/*
 * Converts a map record to JSON and back. Writing walks the used elements and, in each, the points
 * up to LastPoint. Reading starts from a zeroed record and checks each value before storing it,
 * since the record's arrays have fixed sizes and its numbers fixed widths. The small readers for
 * shapes, texts and coordinates raise an Exception on a bad value, which abandons the whole
 * document, so no half-filled record is returned.
 */
#include "cli/MapJson.h"

#include "core/Exception.h"

#include <limits>

namespace {

// Indexed by the shape code, so the order must match rsRect 0, rsCircle 1 and rsPoly 2.
const char* const ShapeNames[] = {"rect", "circle", "poly"};

// Codes 0 to 2 become names and other bytes stay numbers, so a 7 is written as 7 and ShapeFromJson
// reads the same byte back.
nlohmann::json ShapeToJson(std::uint8_t shape)
{
    if (shape <= rsPoly) return ShapeNames[shape];
    return shape;
}

std::uint8_t ShapeFromJson(const nlohmann::json& shape, const std::string& where)
{
    for (std::uint8_t code = 0; code <= rsPoly; ++code)
        if (shape == ShapeNames[code]) return code;
    // Reached by anything that is not one of the three names. Whole numbers below 3 are accepted
    // too, so 2 means the same as "poly", while 2.0 is a floating-point value and is refused.
    if (shape.is_number_integer() && shape.get<std::int64_t>() >= 0 && shape.get<std::int64_t>() <= 255)
        return static_cast<std::uint8_t>(shape.get<std::int64_t>());
    throw Exception(where + ": the shape must be \"rect\", \"circle\", \"poly\" or a number from 0 to 255");
}

// A missing key counts as an empty text, but a key that is present with null or a number is an
// error.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    if (!object.contains(key)) return {};
    if (!object.at(key).is_string()) throw Exception(std::string("\"") + key + "\" must be a text");
    return object.at(key).get<std::string>();
}

std::int32_t Coordinate(const nlohmann::json& value, const std::string& where)
{
    // Compared as 64 bits before narrowing: 2147483648 is refused here, where a direct cast would
    // turn it into a negative coordinate.
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        throw Exception(where + ": coordinates must be whole numbers that fit in 32 bits");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// Fills one slot that is expected to be zero: points after the last one given are not touched.
// `where` names the element in error messages.
void ElementFromJson(const nlohmann::json& json, TMapElement& element, const std::string& where)
{
    if (!json.is_object()) throw Exception(where + " must be an object");
    element.Shape = ShapeFromJson(json.value("shape", nlohmann::json("rect")), where);
    StoreText(element.URL, TextOf(json, "url"));
    StoreText(element.TargetFrame, TextOf(json, "target"));
    StoreText(element.AltText, TextOf(json, "alt"));
    StoreText(element.MouseOverText, TextOf(json, "mouseOver"));
    const nlohmann::json points = json.value("points", nlohmann::json::array());
    // Must come before the loop, which writes into an array of MaxPoints entries. An empty list is
    // refused because LastPoint would become -1.
    if (!points.is_array() || points.empty() || points.size() > static_cast<std::size_t>(MaxPoints))
        throw Exception(where + " needs 1 to " + std::to_string(MaxPoints) + " points");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const nlohmann::json& point = points[i];
        if (!point.is_array() || point.size() != 2) throw Exception(where + ": a point is [x, y]");
        element.Points[i] = TPoint{Coordinate(point[0], where), Coordinate(point[1], where)};
    }
    // An index, not a count: four points give 3.
    element.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
}

} // namespace

nlohmann::json DocumentToJson(const TMapDocument& document)
{
    nlohmann::json elements = nlohmann::json::array();
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) {
        const TMapElement& element = document.Element(k);
        nlohmann::json points = nlohmann::json::array();
        // LastPoint is included, so 3 writes four points and -1 writes an empty list. It must stay
        // below MaxPoints.
        for (std::int32_t i = 0; i <= element.LastPoint; ++i) points.push_back({element.Points[i].X, element.Points[i].Y});
        elements.push_back({{"shape", ShapeToJson(element.Shape)},
                            {"url", ReadText(element.URL)},
                            {"target", ReadText(element.TargetFrame)},
                            {"alt", ReadText(element.AltText)},
                            {"mouseOver", ReadText(element.MouseOverText)},
                            {"points", points}});
    }
    return {{"graphicFile", ReadText(document.GraphicFile)},
            {"mapName", ReadText(document.MapName)},
            {"defaultURL", ReadText(document.DefaultURL)},
            {"elements", elements}};
}

std::unique_ptr<TMapDocument> DocumentFromJson(const nlohmann::json& json)
{
    if (!json.is_object()) throw Exception("The document must be a JSON object");
    // The empty parentheses zero the whole record, so unused slots and points have defined bytes.
    auto document = std::make_unique<TMapDocument>();
    StoreText(document->GraphicFile, TextOf(json, "graphicFile"));
    StoreText(document->MapName, TextOf(json, "mapName"));
    StoreText(document->DefaultURL, TextOf(json, "defaultURL"));
    const nlohmann::json elements = json.value("elements", nlohmann::json::array());
    if (!elements.is_array() || elements.size() > static_cast<std::size_t>(MaxElements))
        throw Exception("\"elements\" must be a list of at most " + std::to_string(MaxElements) + " elements");
    // Messages count from 1, so the fault in elements[0] is reported as "element 1". The size
    // check above keeps i within the record's slots.
    for (std::size_t i = 0; i < elements.size(); ++i)
        ElementFromJson(elements[i], document->Elements[i], "element " + std::to_string(i + 1));
    document->ElementCount = static_cast<std::int32_t>(elements.size());
    return document;
}
