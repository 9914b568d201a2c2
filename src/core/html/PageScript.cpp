/*
 * Builds the style element and the script element that give a page its highlighting and scaling.
 * HighlightStyle assembles CSS from selectors the caller supplies, and ScriptLines either refers
 * to a script file or copies MapScriptText line by line.
 */
#include "html/PageScript.h"

#include "html/Markup.h"

namespace {

// 30 as "0.3", 5 as "0.05", 100 as "1".
std::string Fraction(std::int32_t percent)
{
    if (percent >= 100) return "1";
    // The zero pads one digit to two places, then trailing zeros go: 5 gives "0.05", 30 gives
    // "0.30" and then "0.3". For 0 the text shrinks to "0.", which the return turns into "0".
    std::string text = "0." + std::string(percent < 10 ? "0" : "") + std::to_string(percent);
    while (text.back() == '0' && text.size() > 2) text.pop_back();
    return text == "0." ? "0" : text;
}

} // namespace

std::string HighlightStyle(const TMapDisplay& display, std::string_view shapes, std::string_view shown)
{
    const std::string colour = ColourText(display.HighlightColour);
    std::string style = "<style>";
    style.append(shapes).append(" { fill: ").append(colour);
    style.append("; fill-opacity: ").append(Fraction(display.HighlightOpacity)).append("; stroke: ").append(colour);
    style.append("; stroke-width: 2px; vector-effect: non-scaling-stroke; pointer-events: visibleFill; opacity: 0 }");
    // Follows the rule that hides the outlines, so it wins even where both selectors have the same
    // specificity.
    if (!shown.empty()) style.append(" ").append(shown).append(" { opacity: 1 }");
    style.append(" @media (prefers-reduced-motion: no-preference) { ").append(shapes);
    style.append(" { transition: opacity 0.15s } } @media (forced-colors: active) { ").append(shapes);
    return style.append(" { fill: none; stroke: Highlight } }</style>");
}

std::vector<std::string> ScriptLines(const std::string& scriptFile)
{
    if (!scriptFile.empty()) return {"<script" + Attribute("src", scriptFile, true) + "></script>"};
    std::vector<std::string> lines = {"<script>"};
    std::size_t start = 0;
    while (start < MapScriptText.size()) {
        const std::size_t end = MapScriptText.find('\n', start);
        // On a last line without a line feed, end is npos and substr stops at the end of the text.
        // A line feed at the very end adds no empty line.
        lines.emplace_back(MapScriptText.substr(start, end - start));
        start = end == std::string_view::npos ? MapScriptText.size() : end + 1;
    }
    lines.push_back("</script>");
    return lines;
}
