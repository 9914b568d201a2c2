#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How browsers read an AREA's shape and coords attributes.

enum class TAreaShape { Rect, Circle, Poly, Default };

// The shape keyword, matched ignoring ASCII case: rect/rectangle,
// circle/circ, poly/polygon, default. A missing or unknown shape is a
// rectangle.
TAreaShape AreaShapeNamed(std::string_view keyword);

// The coords attribute as a list of numbers: whitespace, commas and
// semicolons separate (a run of them counts as one), anything else before a
// number is skipped, a number is its longest prefix in decimal notation
// ("12%" is 12), and a number that cannot be read, or lies beyond the range
// of a float, is 0.
std::vector<double> ParseCoords(std::string_view coords);

// The text a classic onmouseover handler shows in the status bar, its
// JavaScript string escapes undone: the first window.status='...' (or "...")
// assignment of `handler`; nothing when it has none.
std::optional<std::string> StatusText(std::string_view handler);

// An href as a browser's URL parser takes it: tab, line feed and carriage
// return left out wherever they stand, C0 controls and spaces trimmed from
// both ends, and the characters no text shows (the other C0 controls, DEL,
// the C1 controls, U+2028 and U+2029) percent-encoded as the parser
// encodes them. Other text stays as it is, readable.
std::string CleanedLink(std::string_view href);
