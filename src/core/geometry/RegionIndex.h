#pragma once

#include "document/MapDocument.h"
#include "geometry/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The regions of a map found by their boxes, without looking at the others:
// an R-tree (Boost.Geometry) of each region's box, filled in one pass. The
// box of a region is where a browser may follow it (a circle's around its
// centre) together with where the editor draws it (a circle's stored
// corners), so both hit tests and painting may ask. Regions of no shape the
// writers know, and polygons without corners, have no box. An index
// describes the map as it was when made; a changed map needs a new one.
class TRegionIndex {
public:
    explicit TRegionIndex(const TImageMap& map);
    ~TRegionIndex();
    TRegionIndex(TRegionIndex&&) noexcept;
    TRegionIndex& operator=(TRegionIndex&&) noexcept;

    // The regions (1-based, ascending) whose box holds (x, y).
    std::vector<std::int32_t> At(double x, double y) const;
    // The regions (ascending) whose box meets `box`.
    std::vector<std::int32_t> Meeting(const TBounds& box) const;

private:
    struct TTree;
    std::unique_ptr<TTree> tree_;
};

// The regions (ascending) a selection band takes: those whose box lies
// wholly inside `band`, or with `touching` those whose figure meets it
// (ElementMeets).
std::vector<std::int32_t> RegionsInBand(const TImageMap& map, const TRegionIndex& index, const TBounds& band,
                                        bool touching);

// What a browser follows at (x, y) (see THit), found through an index of
// the same map: only the regions whose box holds the point are tested, and
// of those not the ones `sameAs` names a first of the same shape for
// (EarlierSameShapes: one for each region, or none).
THit HitTest(const TImageMap& document, const TRegionIndex& index, double x, double y,
             std::span<const std::int32_t> sameAs = {});
// What a browser follows where no region is: the default link, or nothing.
THit OutsideEveryRegion(const TImageMap& document);
