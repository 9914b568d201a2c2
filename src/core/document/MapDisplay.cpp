/*
 * Converts a map's display options to and from their JSON member. Writing leaves out values equal
 * to those of a default TMapDisplay, and reading fills each missing key from the same defaults, so
 * the two stay in step. A key that is present with the wrong type or range raises an Exception.
 */
#include "document/MapDisplay.h"

#include <nlohmann/json.hpp>

#include "base/Exception.h"
#include "base/Translatable.h"

#include <charconv>
#include <string>

namespace {

bool Flag(const nlohmann::json& member, const char* key)
{
    const auto found = member.find(key);
    if (found == member.end()) return false;
    if (!found->is_boolean())
        throw Exception({TRANSLATABLE("TMessage", "display.%1 is not true or false"), {std::string(key)}});
    return found->get<bool>();
}

// "#rrggbb", six hexadecimal digits of either case.
std::uint32_t Colour(const nlohmann::json& member, std::uint32_t fallback)
{
    // Anything but a string becomes empty text, which fails the length test below, so both kinds
    // of fault share one message. The end check catches a parse that stops early: "#12g456" yields
    // 0x12 without an error, but ends at the g.
    const auto found = member.find("colour");
    if (found == member.end()) return fallback;
    const std::string text = found->is_string() ? found->get<std::string>() : std::string();
    std::uint32_t colour = 0;
    const auto [end, error] = text.size() == 7 && text[0] == '#'
                                  ? std::from_chars(text.data() + 1, text.data() + 7, colour, 16)
                                  : std::from_chars_result{text.data(), std::errc::invalid_argument};
    if (error != std::errc() || end != text.data() + text.size())
        throw Exception(TRANSLATABLE("TMessage", "display.colour is not a colour such as \"#1a73e8\""));
    return colour;
}

std::int32_t Opacity(const nlohmann::json& member, std::int32_t fallback)
{
    const auto found = member.find("opacity");
    if (found == member.end()) return fallback;
    // The parser stores -1 as signed and 30.0 as floating point, so both are refused. Comparing at
    // 64 bits comes before the narrowing, which could otherwise wrap a huge number into range.
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() > 100)
        throw Exception(TRANSLATABLE("TMessage", "display.opacity is not a whole number from 0 to 100"));
    return found->get<std::int32_t>();
}

} // namespace

std::string ColourText(std::uint32_t colour)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Takes four bits at a time from the top: 0x1a73e8 gives 1 at shift 20, then a at 16. Bits
    // above the lowest 24 are dropped.
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[(colour >> shift) & 0xf];
    return text;
}

nlohmann::json DisplayToJson(const TMapDisplay& display)
{
    const TMapDisplay usual;
    nlohmann::json member = nlohmann::json::object();
    if (display.Scale) member["scale"] = true;
    if (display.Highlight) member["highlight"] = true;
    if (display.HighlightColour != usual.HighlightColour) member["colour"] = ColourText(display.HighlightColour);
    if (display.HighlightOpacity != usual.HighlightOpacity) member["opacity"] = display.HighlightOpacity;
    return member;
}

TMapDisplay DisplayFromJson(const nlohmann::json& member)
{
    if (!member.is_object()) throw Exception(TRANSLATABLE("TMessage", "display is not a JSON object"));
    const TMapDisplay usual;
    return {Flag(member, "scale"), Flag(member, "highlight"), Colour(member, usual.HighlightColour),
            Opacity(member, usual.HighlightOpacity)};
}
