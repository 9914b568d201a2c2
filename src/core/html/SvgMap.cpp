/*
 * Writes a map as an inline SVG: the opening tag, an optional style element, the picture, the
 * default link, then the regions. SvgFragmentLines fixes the size first, since the view box, the
 * picture and the default link's rectangle share it. Each region passes through RegionLink, which
 * wraps the element made by ShapeElement in a link or a group. Later elements lie on top in SVG,
 * so the order in which lines are added decides which link a click reaches. The highlight's
 * selectors depend on the markup written here, so the two must change together.
 */
#include "html/SvgMap.h"

#include "document/PathName.h"
#include "geometry/Geometry.h"
#include "html/Markup.h"
#include "html/PageScript.h"

#include <algorithm>

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

// The shape element of a region, or nothing for a shape no browser knows.
std::string ShapeElement(const TShape& element)
{
    // A transparent fill still catches the pointer over the whole area; with fill="none" the
    // inside of the shape would not react.
    const std::string fill = " fill=\"transparent\"/>";
    switch (element.Kind) {
    case rsRect: {
        const TBounds box = *ElementBounds(element);
        // The x attribute must be written even when it is 0: the highlight selector rect[x] tells
        // regions from the default link's rectangle by it.
        return "<rect" + Attribute("x", Number(box.Left)) + Attribute("y", Number(box.Top)) +
               Attribute("width", Number(box.Right - box.Left)) + Attribute("height", Number(box.Bottom - box.Top)) +
               fill;
    }
    case rsCircle: {
        const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
        return "<circle" + Attribute("cx", Number(circle.X)) + Attribute("cy", Number(circle.Y)) +
               Attribute("r", Number(circle.Radius)) + fill;
    }
    case rsPoly: {
        std::string points;
        for (const TPoint corner : element.Corners()) {
            if (!points.empty()) points += ' ';
            points.append(Number(corner.X)).append(",").append(Number(corner.Y));
        }
        // With evenodd, a part that a self-crossing outline encloses twice is outside the shape
        // and does not react.
        return "<polygon" + Attribute("points", points, true) + " fill-rule=\"evenodd\"" + fill;
    }
    default: return {};
    }
}

// A link, or for a region without one a group that only covers what lies below.
std::string RegionLink(const TMapElement& element, const TRegionExtra& extra)
{
    const std::string shape = ShapeElement(TShape(element, extra));
    // An empty result makes SvgFragmentLines leave the region out, rather than write a link with
    // nothing to click.
    if (shape.empty()) return {};
    const std::string title = ReadText(element.MouseOverText);
    // The title stands as first child of the link or group, where browsers take it as the tooltip.
    const std::string inside = (title.empty() ? "" : "<title>" + EscapeMarkup(title) + "</title>") + shape;
    // The area's other attributes go on the link (or group) that stands for it.
    const std::string others = OtherAttributes(extra.Attributes, {"href", "aria-label", "target"});
    if (extra.NoLink) return "  <g" + others + ">" + inside + "</g>";
    return "  <a" + Attribute("href", ReadText(element.URL), true) +
           Attribute("aria-label", ReadText(element.AltText)) + Attribute("target", ReadText(element.TargetFrame)) +
           others + ">" + inside + "</a>";
}

// The picture's size, or the regions' extent from (0, 0), at least 1 x 1.
TPictureSize ViewSize(const TImageMap& document, const TOutputContext& context)
{
    if (context.PictureSize) return *context.PictureSize;
    // Starting at 1 x 1 keeps the view box from having a zero side, which would stop the SVG from
    // being drawn. Boxes reaching (120, 40) and (60, 200) give 120 x 200. A region without bounds
    // is passed over.
    TPictureSize size{1, 1};
    for (std::int32_t k = 1; k <= document.ElementCount; ++k)
        if (const auto box = ElementBounds(document.Shape(k)))
            size = {std::max(size.Width, box->Right), std::max(size.Height, box->Bottom)};
    return size;
}

// The CSS that outlines a region on hover and focus; the default link's
// rectangle, the only one without an x, is no region.
std::string HighlightLines(const TMapDisplay& display)
{
    if (!display.Highlight) return {};
    const std::string shapes = " > :is(rect[x], circle, polygon)";
    // The second selector lists the states that show an outline. A group has no focus state here
    // because, unlike a link, it does not take keyboard focus by itself.
    return HighlightStyle(display, ".linkweave-highlight > :is(a, g)" + shapes,
                          ".linkweave-highlight > :is(a:hover, a:focus, g:hover)" + shapes);
}

} // namespace

std::vector<std::string> SvgFragmentLines(const TImageMap& document, const TOutputContext& context)
{
    const TPictureSize size = ViewSize(document, context);
    const std::string width = Number(size.Width), height = Number(size.Height);
    const TMapDisplay& display = context.Extension.Display;
    std::vector<std::string> lines = {
        "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("viewBox", "0 0 " + width + " " + height) +
            Attribute("width", width) + Attribute("height", height) +
            (display.Highlight ? " class=\"linkweave-highlight\"" : "") +
            " style=\"max-width: 100%; height: auto\"" + Attribute("aria-label", context.Extension.PictureAlt) + ">",
        "  <image" + Attribute("href", FileNameOf(ReadText(document.GraphicFile)), true) +
            Attribute("width", width) + Attribute("height", height) + " aria-hidden=\"true\"/>",
    };
    // The whole opening tag is the first entry of lines, so begin() + 1 is just inside the svg
    // element and before the picture.
    if (display.Highlight) lines.insert(lines.begin() + 1, "  " + HighlightLines(display));
    // This rectangle covers the full view and has to come before the regions; added after them it
    // would take their clicks.
    if (document.DefaultURL.Length > 0)
        lines.push_back("  <a" + Attribute("href", ReadText(document.DefaultURL)) +
                        Attribute("aria-label", context.Extension.PictureAlt) + "><rect" +
                        Attribute("width", width) + Attribute("height", height) + " fill=\"transparent\"/></a>");
    // Elements are numbered from 1. With three regions the lines come in the order 3, 2, 1, so
    // region 1 lies on top where they overlap.
    for (std::int32_t k = document.ElementCount; k >= 1; --k) {
        const std::string link = RegionLink(document.Element(k), document.Extra(k));
        if (!link.empty()) lines.push_back(link);
    }
    lines.push_back("</svg>");
    return lines;
}
