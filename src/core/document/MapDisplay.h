#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// How the pages written for a map show it beyond the areas themselves:
// whether the regions follow the picture when a page shows it at another
// size ("Scale with the picture"), and whether a region's outline is drawn
// on hover and keyboard focus ("Highlight regions"), in which colour and
// with what opacity of its fill. The outline itself is always drawn whole.
struct TMapDisplay {
    bool Scale = false;
    bool Highlight = false;
    std::uint32_t HighlightColour = 0x1a73e8; // 0xRRGGBB
    std::int32_t HighlightOpacity = 30;       // percent, 0 to 100, of the fill

    bool IsDefault() const { return *this == TMapDisplay{}; }
    bool operator==(const TMapDisplay&) const = default;
};

// "#1a73e8": the colour as CSS and the extension block write it.
std::string ColourText(std::uint32_t colour);

// The "display" member of the extension block: {"scale": true,
// "highlight": true, "colour": "#1a73e8", "opacity": 30}, each member left
// out when it has its default value.
nlohmann::json DisplayToJson(const TMapDisplay& display);
// The options from that member. Raises an Exception saying what is wrong
// ("display.opacity is not a whole number from 0 to 100") for a member that
// is not of its kind or out of its range.
TMapDisplay DisplayFromJson(const nlohmann::json& member);
