#pragma once

#include "document/MapDocument.h"

#include <vector>

// Draws a region into `state` point by point, as the editor's tools do, and
// returns it for its texts to be set.
inline TMapElement& AddRegion(TMapDocumentState& state, TRegionShape shape, const std::vector<TPoint>& points)
{
    state.BeginElement(shape);
    for (const TPoint p : points) state.AddPoint(p.X, p.Y);
    return state.Document.Element(state.CurrentIndex);
}
