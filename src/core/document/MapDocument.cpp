#include "document/MapDocument.h"

#include "document/RecordEdit.h"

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
    RemoveElementSlot(Document, k);
    CurrentIndex = CurrentIndex - 1;
    PointCount = 0;
}

void TMapDocumentState::ResetCounters()
{
    CurrentIndex = Document.ElementCount;
    PointCount = 0;
}
