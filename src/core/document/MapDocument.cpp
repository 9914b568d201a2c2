/*
 * Keeps a map's regions in numbered slots, the first 100 in the fixed record and later ones in a
 * growing vector, with a parallel vector of extras. Shapes are views onto a slot's points or a
 * shared outline, and corner counts are taken through them. The drawing state appends to the same
 * slots, so BeginElement has to come before AddPoint. A last group of functions checks attribute
 * lists and builds messages.
 */
#include "document/MapDocument.h"

#include "document/RecordEdit.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

TImageMap::TImageMap(const TMapDocument& record, std::span<const TMapElement> beyond)
    : TMapDocument(record), beyond_(beyond.begin(), beyond.end())
{
    // SlotCount depends on beyond_, which the initializer list has already filled. With three
    // regions beyond the record, there are 103 extras and ElementCount becomes 103, whatever the
    // record said.
    extras_.resize(static_cast<std::size_t>(SlotCount()));
    if (!beyond_.empty()) ElementCount = MaxElements + static_cast<std::int32_t>(beyond_.size());
}

void TImageMap::SetRegion(std::int32_t k, const TRegion& region)
{
    Element(k) = region.Element;
    Extra(k) = region.Extra;
}

void TImageMap::CopySlot(std::int32_t to, std::int32_t from)
{
    Element(to) = Element(from);
    Extra(to) = Extra(from);
}

void TImageMap::ReserveSlots(std::int32_t count)
{
    // Slots are only added here, not taken away. Growing may move both vectors, so references and
    // spans into them must be fetched again afterwards.
    if (count <= SlotCount()) return;
    beyond_.resize(static_cast<std::size_t>(count - MaxElements), TMapElement{});
    extras_.resize(static_cast<std::size_t>(count));
}

void TImageMap::SetRegions(std::span<const TRegion> regions)
{
    const auto count = static_cast<std::int32_t>(regions.size());
    ReserveSlots(count);
    // After a shorter list, the slots past the new count keep their old bytes and extras; only
    // ElementCount puts them out of use.
    for (std::int32_t k = 1; k <= count; ++k) SetRegion(k, regions[static_cast<std::size_t>(k - 1)]);
    ElementCount = count;
}

namespace {

std::int64_t CornersOf(const TShape& shape)
{
    // The last index equals the number of corners because of the closing copy: a square stores 5
    // points, so 4. A polygon without points gives -1, raised to 0.
    return shape.Kind == rsPoly ? std::max<std::int64_t>(shape.LastPoint(), 0) : 0;
}

} // namespace

bool SameRegion(const TRegion& a, const TRegion& b)
{
    // The bytes of points past LastPoint count too, so regions that draw alike can still differ.
    return std::memcmp(&a.Element, &b.Element, sizeof a.Element) == 0 && a.Extra == b.Extra;
}

std::int64_t TImageMap::CornerTotal() const
{
    std::int64_t total = 0;
    for (std::int32_t k = 1; k <= ElementCount; ++k) total += CornersOf(Shape(k));
    return total;
}

bool TImageMap::HasOutlines() const
{
    // Stops at ElementCount, since an unused slot may still hold an outline.
    for (std::int32_t k = 1; k <= ElementCount; ++k)
        if (Extra(k).Outline) return true;
    return false;
}

TShape::TShape(const TMapElement& element) : Kind(element.Shape)
{
    // The span points into the element, which must outlive the shape. Every kind but a polygon
    // takes two points and ignores LastPoint; a polygon with LastPoint -1 or 200 stays empty.
    if (Kind != rsPoly) Points = std::span(element.Points, 2);
    else if (element.LastPoint >= 0 && element.LastPoint < MaxPoints)
        Points = std::span(element.Points, static_cast<std::size_t>(element.LastPoint) + 1);
}

TShape::TShape(const TMapElement& element, const TRegionExtra& extra) : TShape(element)
{
    if (Kind == rsPoly && extra.Outline) Points = *extra.Outline;
}

std::int64_t CornerTotal(std::span<const TRegion> regions)
{
    std::int64_t total = 0;
    for (const TRegion& region : regions) total += CornersOf(TShape(region));
    return total;
}

TMapDocument TImageMap::StoredRecord() const
{
    // Copies the base record alone, leaving out beyond_ and extras_.
    TMapDocument stored = *this;
    stored.ElementCount = std::min(ElementCount, MaxElements);
    return stored;
}

std::span<const TMapElement> TImageMap::RegionsBeyond() const
{
    if (ElementCount <= MaxElements) return {};
    return std::span(beyond_).first(static_cast<std::size_t>(ElementCount - MaxElements));
}

void TMapDocumentState::BeginElement(TRegionShape shape)
{
    CurrentIndex = CurrentIndex + 1;
    PointCount = 0;
    // The slot must exist before Element is called. Apart from its shape and extra, it keeps the
    // bytes it had.
    Document.ReserveSlots(CurrentIndex);
    Document.ElementCount = CurrentIndex;
    Document.Element(CurrentIndex).Shape = shape;
    Document.Extra(CurrentIndex) = {};
}

void TMapDocumentState::AddPoint(std::int32_t x, std::int32_t y)
{
    TMapElement& element = Document.Element(CurrentIndex);
    // LastPoint is an index and PointCount a count: after three points they are 2 and 3.
    element.LastPoint = PointCount;
    element.Points[PointCount] = TPoint{x, y};
    PointCount = PointCount + 1;
}

void TMapDocumentState::DiscardElement()
{
    CurrentIndex = CurrentIndex - 1;
    Document.ElementCount = CurrentIndex;
}

void TMapDocumentState::DeleteElement(std::int32_t k)
{
    RemoveElementSlot(Document, k);
    CurrentIndex = CurrentIndex - 1;
    PointCount = 0;
}

void TMapDocumentState::ResetCounters()
{
    // The next BeginElement then takes the slot after the last region.
    CurrentIndex = Document.ElementCount;
    PointCount = 0;
}

namespace {

bool IsAttributeName(const std::string& name)
{
    if (name.empty() || name.size() > MaxAttributeNameBytes) return false;
    // What the HTML tokenizer reads as one attribute name, in its lower case.
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Unsigned, so that the bytes of non-ASCII UTF-8 letters do not turn negative and count as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || (c >= 'A' && c <= 'Z') || std::string_view("\"'/=>").find(c) != std::string_view::npos;
    });
}

} // namespace

std::optional<TMessage> AttributesFault(const TAttributeList& attributes)
{
    // Checked first, which also bounds the pairwise search for duplicates below.
    if (attributes.size() > MaxOtherAttributes)
        return TMessage(TRANSLATABLE("TMessage", "it has %1 other attributes, more than the %2 an element keeps"),
                        {attributes.size(), MaxOtherAttributes});
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const TAttribute& attribute = attributes[i];
        if (!IsAttributeName(attribute.Name))
            return TMessage(TRANSLATABLE("TMessage", "\"%1\" is no attribute name"), {attribute.Name});
        for (std::size_t j = 0; j < i; ++j)
            if (attributes[j].Name == attribute.Name)
                return TMessage(TRANSLATABLE("TMessage", "it has the attribute \"%1\" twice"), {attribute.Name});
        if (attribute.Value.size() > MaxAttributeValueBytes)
            return TMessage(TRANSLATABLE("TMessage", "its attribute \"%1\" is longer than the %2 bytes an attribute keeps"),
                            {attribute.Name, MaxAttributeValueBytes});
    }
    return std::nullopt;
}

TMessage ElementName(std::int64_t k) { return {TRANSLATABLE("TMessage", "element %1"), {k}}; }

TMessage PlaceNote(TMessage place, TMessage what)
{
    return {TRANSLATABLE("TMessage", "%1: %2"), {std::move(place), std::move(what)}};
}
