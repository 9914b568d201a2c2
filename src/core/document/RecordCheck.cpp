/*
 * Looks through a record for the first value that would lead its users out of bounds, and
 * describes it. The element count is tested first because the loop over the elements relies on it;
 * then come the document's texts and each element in use. Slots past the count are not looked at,
 * so leftovers there are no fault.
 */
#include "document/RecordCheck.h"

#include "base/Translatable.h"

namespace {

// `name` is the field as the message names it ("its URL").
template <std::size_t Capacity>
std::optional<TMessage> TextFault([[maybe_unused]] const TShortString<Capacity>& field, [[maybe_unused]] const char* name)
{
    // Capacities of 255 and more compile to no check at all, which leaves both parameters unused
    // there.
    if constexpr (Capacity < 255) {
        if (field.Length > Capacity)
            return TMessage(TRANSLATABLE("TMessage", "%1 is %2 characters long, more than its %3"),
                            {name, field.Length, Capacity});
    }
    return std::nullopt;
}

// What is wrong with the element itself.
std::optional<TMessage> ElementFault(const TMapElement& element)
{
    // LastPoint is an index, so 0 means one point and MaxPoints itself is already outside.
    if (element.LastPoint < 0 || element.LastPoint >= MaxPoints)
        return TMessage(TRANSLATABLE("TMessage", "its last point is %1, outside 0 to %2"),
                        {element.LastPoint, MaxPoints - 1});
    for (const std::optional<TMessage>& fault :
         {TextFault(element.URL, TRANSLATABLE("TMessage", "its URL")),
          TextFault(element.TargetFrame, TargetFrameName),
          TextFault(element.AltText, AltTextName),
          TextFault(element.MouseOverText, MouseOverTextName)})
        if (fault) return fault;
    return std::nullopt;
}

} // namespace

std::optional<TMessage> FindRecordFault(const TMapDocument& document)
{
    if (document.ElementCount < 0 || document.ElementCount > MaxElements)
        return TMessage(TRANSLATABLE("TMessage", "it counts %1 elements, outside 0 to %2"),
                        {document.ElementCount, MaxElements});
    for (const std::optional<TMessage>& fault :
         {TextFault(document.GraphicFile, TRANSLATABLE("TMessage", "the picture path")),
          TextFault(document.MapName, TRANSLATABLE("TMessage", "the map name")),
          TextFault(document.DefaultURL, TRANSLATABLE("TMessage", "the default URL"))})
        if (fault) return fault;
    // Elements are numbered from 1, and the fault is prefixed with that number.
    for (std::int32_t k = 1; k <= document.ElementCount; ++k)
        if (const std::optional<TMessage> fault = ElementFault(document.Element(k)))
            return PlaceNote(ElementName(k), *fault);
    return std::nullopt;
}
