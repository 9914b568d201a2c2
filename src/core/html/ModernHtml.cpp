/*
 * Writes an image map as lines of HTML: the img, the map block with its areas and, where the
 * display settings ask for them, a box around both, an outline overlay and the page script.
 * ModernFragmentLines fixes the order of the lines. The helpers return pieces of text that are
 * empty when they do not apply, so the pieces can be joined without further tests. Texts are read
 * with ReadText and escaped by Attribute on their way into a line.
 */
#include "html/ModernHtml.h"

#include "document/PathName.h"
#include "html/ImageMapHtml.h"
#include "html/Markup.h"
#include "html/PageScript.h"

namespace {

std::string SizeAttributes(const TOutputContext& context)
{
    if (!context.PictureSize) return {};
    return Attribute("width", std::to_string(context.PictureSize->Width)) +
           Attribute("height", std::to_string(context.PictureSize->Height));
}

// The shape and coords attributes, or nothing for a shape no browser knows.
std::string ShapeAttributes(const TShape& element)
{
    // No quotes are added around the coords here, so they have to come from the coords functions.
    // Rectangles and circles need two points.
    switch (element.Kind) {
    case rsRect: return " shape=\"rect\" coords=" + RectCoords(element.Points[0], element.Points[1]);
    case rsCircle: return " shape=\"circle\" coords=" + CircleCoords(element.Points[0], element.Points[1]);
    case rsPoly: return " shape=\"poly\" coords=" + PolyCoords(element.Corners());
    default: return {};
    }
}

// What the script reads on the img, and the CSS that lets it shrink.
std::string ScriptAttributes(const TMapDisplay& display)
{
    if (!NeedsScript(TOutputStyle::Modern, display)) return {};
    // As an inline element the img would leave a gap for the text line below it, and the box, with
    // the overlay stretched over it, would be taller than the picture. With both flags set the
    // style reads "display: block; max-width: 100%; height: auto".
    const std::string block = display.Highlight ? "display: block" : "";
    const std::string shrink = display.Scale ? "max-width: 100%; height: auto" : "";
    return Attribute("data-linkweave", display.Scale ? "scale" : "fixed") +
           Attribute("style", block + (block.empty() || shrink.empty() ? "" : "; ") + shrink);
}

// The overlay the script draws a region's outline in, over the picture.
std::string OutlineOverlay(const TMapDisplay& display, const TOutputContext& context)
{
    // With a viewBox the outline is drawn in picture pixels: for a picture 800 wide shown at 400,
    // x = 200 lands at 100. Turning off pointer events lets clicks through to the areas beneath.
    const std::string viewBox = context.PictureSize ? "0 0 " + std::to_string(context.PictureSize->Width) + " " +
                                                          std::to_string(context.PictureSize->Height)
                                                    : "";
    return "<svg" + Attribute("viewBox", viewBox) +
           " preserveAspectRatio=\"none\" aria-hidden=\"true\" style=\"position: absolute; inset: 0; width: 100%; "
           "height: 100%; pointer-events: none\">" +
           HighlightStyle(display, ".linkweave-outline", "") +
           "<path class=\"linkweave-outline\" fill-rule=\"evenodd\"/></svg>";
}

} // namespace

std::vector<std::string> ModernFragmentLines(const TImageMap& document, const TOutputContext& context)
{
    const std::string mapName = ReadText(document.MapName);
    const TMapDisplay& display = context.Extension.Display;
    std::vector<std::string> lines;
    // The overlay needs a box of the picture's own to lie in.
    if (display.Highlight)
        lines.push_back(std::string("<span style=\"position: relative; display: inline-block") +
                        (display.Scale ? "; max-width: 100%" : "") + "\">");
    lines.push_back("<img" + Attribute("src", FileNameOf(ReadText(document.GraphicFile)), true) +
                    SizeAttributes(context) + Attribute("alt", context.Extension.PictureAlt) +
                    Attribute("usemap", UsemapOf(mapName)) + ScriptAttributes(display) + ">");
    lines.push_back("<map" + Attribute("name", mapName, true) + OtherAttributes(context.Extension.MapAttributes, {"name"}) +
                    ">");
    // Regions are numbered from 1. Their order must be kept, since the first of two overlapping
    // areas wins in a browser.
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) {
        const TMapElement& element = document.Element(k);
        const std::string shape = ShapeAttributes(document.Shape(k));
        if (shape.empty()) continue;
        // An area without href is no link: HTML has it carry no alt and no target.
        const bool linked = !document.Extra(k).NoLink;
        // The list at the end holds every name this line can write, because browsers keep only the
        // first of two attributes with the same name. It applies to unlinked regions too, so a
        // stored href cannot turn one back into a link.
        lines.push_back("  <area" + shape +
                        (linked ? Attribute("href", ReadText(element.URL), true) +
                                      Attribute("alt", ReadText(element.AltText), true)
                                : "") +
                        Attribute("title", ReadText(element.MouseOverText)) +
                        (linked ? Attribute("target", ReadText(element.TargetFrame)) : "") +
                        OtherAttributes(document.Extra(k).Attributes, {"shape", "coords", "href", "alt", "title", "target"}) +
                        ">");
    }
    if (document.DefaultURL.Length > 0)
        lines.push_back("  <area shape=\"default\"" + Attribute("href", ReadText(document.DefaultURL)) +
                        Attribute("alt", context.Extension.PictureAlt, true) + ">");
    lines.push_back("</map>");
    // This tests the same flag that opened the span, so the two stay paired.
    if (display.Highlight) lines.insert(lines.end(), {OutlineOverlay(display, context), "</span>"});
    // An inline script runs as soon as the parser reaches it, so the elements it works on have to
    // stand above it.
    if (NeedsScript(TOutputStyle::Modern, display)) {
        const std::vector<std::string> script = ScriptLines(context.ScriptFile);
        lines.insert(lines.end(), script.begin(), script.end());
    }
    return lines;
}
