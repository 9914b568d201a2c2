#pragma once

#include "document/MapDocument.h"

#include <span>
#include <vector>

// Draws a region into `state` point by point, as the editor's tools do, and
// returns it for its texts to be set.
inline TMapElement& AddRegion(TMapDocumentState& state, TRegionShape shape, const std::vector<TPoint>& points)
{
    state.BeginElement(shape);
    for (const TPoint p : points) state.AddPoint(p.X, p.Y);
    return state.Document.Element(state.CurrentIndex);
}

// The elements as regions without extras, for TImageMap::SetRegions.
inline std::vector<TRegion> PlainRegions(std::span<const TMapElement> elements)
{
    std::vector<TRegion> regions(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) regions[i].Element = elements[i];
    return regions;
}
