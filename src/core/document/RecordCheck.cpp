/*
 * Looks through a record for a count, point index or text length out of bounds and puts the first
 * one into words. The element count is checked before the elements are visited, because the loop
 * over them relies on it. Checking stops at the first fault.
 */
#include "document/RecordCheck.h"

#include <string_view>

namespace {

template <std::size_t Capacity>
std::string TextFault([[maybe_unused]] const TShortString<Capacity>& field, [[maybe_unused]] std::string_view name)
{
    // For a capacity of 255 or more no check is compiled in and the parameters go unused, hence
    // their attributes.
    if constexpr (Capacity < 255) {
        if (field.Length > Capacity)
            return std::string(name) + " is " + std::to_string(field.Length) + " characters long, more than its " +
           std::to_string(Capacity);
    }
    return {};
}

std::string ElementFault(const TMapElement& element, std::int32_t k)
{
    const std::string where = "element " + std::to_string(k) + ": ";
    // LastPoint is an index, so the highest value allowed is one below MaxPoints.
    if (element.LastPoint < 0 || element.LastPoint >= MaxPoints)
        return where + "its last point is " + std::to_string(element.LastPoint) + ", outside 0 to " +
               std::to_string(MaxPoints - 1);
    // All four results are built before the loop begins; their order in the list decides which
    // fault is reported.
    for (const std::string& fault : {TextFault(element.URL, "its URL"),
                                     TextFault(element.TargetFrame, "its target frame"),
                                     TextFault(element.AltText, "its ALT text"),
                                     TextFault(element.MouseOverText, "its mouse-over text")})
        if (!fault.empty()) return where + fault;
    return {};
}

} // namespace

std::string FindRecordFault(const TMapDocument& document)
{
    if (document.ElementCount < 0 || document.ElementCount > MaxElements)
        return "it counts " + std::to_string(document.ElementCount) + " elements, outside 0 to " +
               std::to_string(MaxElements);
    for (const std::string& fault : {TextFault(document.GraphicFile, "the picture path"),
                                     TextFault(document.MapName, "the map name"),
                                     TextFault(document.DefaultURL, "the default URL")})
        if (!fault.empty()) return fault;
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) {
        const std::string fault = ElementFault(document.Element(k), k);
        if (!fault.empty()) return fault;
    }
    return {};
}
