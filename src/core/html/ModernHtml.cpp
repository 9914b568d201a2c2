#include "html/ModernHtml.h"

#include "document/PathName.h"
#include "html/ImageMapHtml.h"
#include "html/Markup.h"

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
    switch (element.Kind) {
    case rsRect: return " shape=\"rect\" coords=" + RectCoords(element.Points[0], element.Points[1]);
    case rsCircle: return " shape=\"circle\" coords=" + CircleCoords(element.Points[0], element.Points[1]);
    case rsPoly: return " shape=\"poly\" coords=" + PolyCoords(element.Corners());
    default: return {};
    }
}

} // namespace

std::vector<std::string> ModernFragmentLines(const TImageMap& document, const TOutputContext& context)
{
    const std::string mapName = ReadText(document.MapName);
    std::vector<std::string> lines = {
        "<img" + Attribute("src", FileNameOf(ReadText(document.GraphicFile)), true) + SizeAttributes(context) +
            Attribute("alt", context.Extension.PictureAlt) + Attribute("usemap", UsemapOf(mapName)) + ">",
        "<map" + Attribute("name", mapName, true) + OtherAttributes(context.Extension.MapAttributes, {"name"}) + ">",
    };
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) {
        const TMapElement& element = document.Element(k);
        const std::string shape = ShapeAttributes(document.Shape(k));
        if (shape.empty()) continue;
        // An area without href is no link: HTML has it carry no alt and no target.
        const bool linked = !document.Extra(k).NoLink;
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
    return lines;
}
