/*
 * Finds regions that repeat an earlier region's shape: each shape is hashed, looked up among the
 * first ones seen, and compared in full only with those of equal hash, which spares comparing
 * every pair.
 */
#include "geometry/SameShapes.h"

#include <algorithm>
#include <unordered_map>

namespace {

// FNV-1a over the kind and the points.
std::uint64_t ShapeHash(const TShape& shape)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    add(shape.Kind);
    // Casting through 32 bits keeps a negative Y from spreading its sign over X's half: (1, -1)
    // becomes 0x00000001FFFFFFFF.
    for (const TPoint p : shape.Points) add((std::uint64_t{static_cast<std::uint32_t>(p.X)} << 32) | static_cast<std::uint32_t>(p.Y));
    return hash;
}

bool SameShape(const TShape& a, const TShape& b)
{
    return a.Kind == b.Kind && std::equal(a.Points.begin(), a.Points.end(), b.Points.begin(), b.Points.end());
}

} // namespace

std::vector<std::int32_t> EarlierSameShapes(const TImageMap& map)
{
    std::vector<std::int32_t> earlier(static_cast<std::size_t>(std::max(map.ElementCount, 0)), 0);
    std::unordered_multimap<std::uint64_t, std::int32_t> firsts; // the first region of each shape, by its hash
    for (std::int32_t k = 1; k <= map.ElementCount; ++k) {
        const TShape shape = map.Shape(k);
        const std::uint64_t hash = ShapeHash(shape);
        const auto [from, to] = firsts.equal_range(hash);
        const auto same = std::find_if(from, to, [&](const auto& entry) { return SameShape(map.Shape(entry.second), shape); });
        // Only first ones are entered, so with regions 2, 5 and 7 alike both 5 and 7 get 2.
        if (same != to) earlier[static_cast<std::size_t>(k - 1)] = same->second;
        else firsts.emplace(hash, k);
    }
    return earlier;
}
