#pragma once

#include "geometry/Geometry.h"

// Whether a browser that reads the element's AREA follows it at every point
// of `box`, edges included: a rectangle's box holding it, a circle
// (CircleOf) holding its four corners, a polygon whose outline leaves none
// of it outside (one that crosses itself is taken to cover nothing, as its
// inside is no single area).
bool ElementCovers(const TShape& element, const TBounds& box);
