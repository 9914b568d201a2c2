#include "document/MapDocument.h"

#include <cstring>
#include <memory>

void TMapDocumentState::BeginElement(TRegionShape shape)
{
    CurrentIndex = CurrentIndex + 1;
    PointCount = 0;
    Document.ElementCount = CurrentIndex;
    Document.Element(CurrentIndex).Shape = shape;
}

void TMapDocumentState::AddPoint(std::int32_t x, std::int32_t y)
{
    TMapElement& element = Document.Element(CurrentIndex);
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
    // The scratch copy keeps the bytes of every slot that is not rewritten.
    auto scratch = std::make_unique<TMapDocument>(Document);
    const std::int32_t oldCount = Document.ElementCount;
    scratch->ElementCount = oldCount - 1;
    for (std::int32_t i = 1; i <= oldCount - 1; ++i)
        std::memcpy(&scratch->Element(i), &Document.Element(i < k ? i : i + 1), sizeof(TMapElement));
    Document = *scratch;
    CurrentIndex = CurrentIndex - 1;
    PointCount = 0;
}

void TMapDocumentState::ResetCounters()
{
    CurrentIndex = Document.ElementCount;
    PointCount = 0;
}
