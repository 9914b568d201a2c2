/*
 * Writes an image map as lines of HTML. FragmentLines and PageLines both put the IMG line before
 * the block from MapBlock, which asks AreaLine for each region's line; JoinLines makes one text of
 * the result. The IMG's USEMAP and the MAP's NAME are both made from MapName, which ties the
 * picture to its regions, so the two must change together.
 */
#include "html/ImageMapHtml.h"

#include "document/PathName.h"
#include "geometry/Geometry.h"
#include "html/Markup.h"

#include <algorithm>

namespace {

std::string Quoted(const std::vector<std::int64_t>& numbers)
{
    // The quotes are part of the value, so callers append it right after COORDS= without adding
    // their own.
    std::string text = "\"";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text + "\"";
}

std::vector<std::string> MapBlock(const TImageMap& document, const TAttributeList& mapAttributes)
{
    const std::string mapName = OutputText(document.MapName);
    std::vector<std::string> lines = {"<!-- Begin Client-Side Image Map -->",
                                      "<MAP NAME=\"" + mapName + "\"" + OtherAttributes(mapAttributes, {"name"}) + ">"};
    // Regions keep their order, since a browser follows the first AREA that holds the point.
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) {
        const std::string area = AreaLine(document.Element(k), document.Extra(k));
        if (!area.empty()) lines.push_back(area);
    }
    // The default area stands for the whole picture, so it comes after the regions; placed before
    // them it would take their clicks.
    if (document.DefaultURL.Length > 0)
        lines.push_back("   <AREA SHAPE=\"default\" HREF=\"" + OutputText(document.DefaultURL) + "\">");
    lines.push_back("</MAP>");
    lines.push_back("<!-- End Image Map -->");
    return lines;
}

} // namespace

std::string RectCoords(TPoint p0, TPoint p1)
{
    // The two points may be any opposite corners: (30, 5) and (10, 20) give 10,5,30,20.
    return Quoted({std::min(p0.X, p1.X), std::min(p0.Y, p1.Y), std::max(p0.X, p1.X), std::max(p0.Y, p1.Y)});
}

std::string CircleCoords(TPoint p0, TPoint p1)
{
    // The stored points are the circle's box, while COORDS wants centre and radius, in this order.
    const TCircle circle = CircleOf(p0, p1);
    return Quoted({circle.X, circle.Y, circle.Radius});
}

std::string PolyCoords(std::span<const TPoint> corners)
{
    std::vector<std::int64_t> numbers;
    numbers.reserve(corners.size() * 2);
    for (const TPoint corner : corners) {
        numbers.push_back(corner.X);
        numbers.push_back(corner.Y);
    }
    return Quoted(numbers);
}

std::string ImgLine(const TImageMap& document)
{
    const std::string path = OutputText(document.GraphicFile);
    // A bare file name is resolved against the page's own folder, so the picture is expected
    // there.
    return "<IMG SRC=\"" + std::string(FileNameOf(path)) + "\" USEMAP=\"" + UsemapOf(OutputText(document.MapName)) +
           "\" BORDER=\"0\">";
}

std::string AreaLine(const TMapElement& element, const TRegionExtra& extra)
{
    std::string line;
    switch (element.Shape) {
    case rsRect: line = "   <AREA SHAPE=\"RECT\" COORDS=" + RectCoords(element.Points[0], element.Points[1]); break;
    case rsCircle: line = "   <AREA SHAPE=\"CIRCLE\" COORDS=" + CircleCoords(element.Points[0], element.Points[1]); break;
    // The temporary TShape lives until the whole statement ends, so its corners stay readable
    // while PolyCoords runs.
    case rsPoly: line = "   <AREA SHAPE=\"POLY\" COORDS=" + PolyCoords(TShape(element, extra).Corners()); break;
    // The empty line tells MapBlock to leave the region out.
    default: return {};
    }
    // NoLink wins over a stored URL; without it an empty URL still gets its HREF, with nothing in
    // it.
    line += extra.NoLink ? " NOHREF" : " HREF=\"" + OutputText(element.URL) + "\"";
    if (element.TargetFrame.Length > 0) line += " TARGET=\"" + OutputText(element.TargetFrame) + "\"";
    if (element.MouseOverText.Length > 0)
        line += " OnMouseOver=\"window.status='" + OutputText(element.MouseOverText) +
                "'; return true\" OnMouseOut=\"window.status=''; return true\"";
    if (element.AltText.Length > 0) line += " ALT=\"" + OutputText(element.AltText) + "\"";
    // Names this method writes itself are held back from the region's other attributes, so that
    // none appears twice. The mouse handlers join that list only when a mouse-over text has
    // produced them; otherwise the region's own handlers are kept.
    if (element.MouseOverText.Length > 0)
        line += OtherAttributes(extra.Attributes, {"shape", "coords", "href", "nohref", "target", "alt", "onmouseover", "onmouseout"});
    else line += OtherAttributes(extra.Attributes, {"shape", "coords", "href", "nohref", "target", "alt"});
    return line + ">";
}

std::vector<std::string> FragmentLines(const TImageMap& document, const TAttributeList& mapAttributes)
{
    std::vector<std::string> lines = {"<!-- Created by Talvex Linkweave 1.1 -->", ImgLine(document), ""};
    const auto block = MapBlock(document, mapAttributes);
    lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

std::vector<std::string> PageLines(const TImageMap& document, const TAttributeList& mapAttributes)
{
    // The charset has to stay UTF-8, the encoding the texts are read in; another one would garble
    // letters beyond ASCII.
    std::vector<std::string> lines = {
        "<HTML>",
        "<HEAD>",
        "<TITLE>  Talvex Linkweave Map Preview",
        "</TITLE>",
        "<META NAME=\"GENERATOR\" CONTENT=\"Talvex Linkweave\">",
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">",
        "</HEAD>",
        "<BODY>",
        "",
        "<!-- Created by Talvex Linkweave 1.3 -->",
        ImgLine(document),
        "",
    };
    const auto block = MapBlock(document, mapAttributes);
    lines.insert(lines.end(), block.begin(), block.end());
    lines.insert(lines.end(), {"", "</BODY>", "</HTML>"});
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    // An empty entry becomes a blank line, and no lines at all give an empty text.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}
