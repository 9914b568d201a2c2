#include "html/MapCheck.h"

#include "geometry/Geometry.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace {

bool IsWritten(const TMapElement& element) { return element.Shape <= rsPoly; }

// The box a region's shape covers (a circle's around its centre).
TBounds ShapeBox(const TMapElement& element)
{
    if (element.Shape != rsCircle) return *ElementBounds(element);
    const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
    return {circle.X - circle.Radius, circle.Y - circle.Radius, circle.X + circle.Radius, circle.Y + circle.Radius};
}

// Why a browser never follows the region whatever lies around it, or nothing.
std::optional<std::string> EmptyShape(const TMapElement& element)
{
    switch (element.Shape) {
    case rsRect: {
        const TBounds box = ShapeBox(element);
        if (box.Left == box.Right || box.Top == box.Bottom) return "Its rectangle has no width or no height";
        return std::nullopt;
    }
    case rsCircle:
        if (CircleOf(element.Points[0], element.Points[1]).Radius == 0) return "Its circle has a radius of 0";
        return std::nullopt;
    default: {
        std::set<std::pair<std::int32_t, std::int32_t>> corners;
        for (std::int32_t i = 0; i < std::clamp(element.LastPoint, 0, MaxPoints); ++i)
            corners.emplace(element.Points[i].X, element.Points[i].Y);
        if (corners.size() < 3) return "Its polygon has fewer than 3 distinct corners";
        return std::nullopt;
    }
    }
}

// Whether the spans `covering` (in any order) hold every span of `own`.
bool Covers(std::vector<TSpan> covering, const std::vector<TSpan>& own)
{
    std::sort(covering.begin(), covering.end(), [](TSpan a, TSpan b) { return a.First < b.First; });
    std::vector<TSpan> merged;
    for (const TSpan span : covering) {
        if (!merged.empty() && span.First <= merged.back().Last + 1)
            merged.back().Last = std::max(merged.back().Last, span.Last);
        else merged.push_back(span);
    }
    return std::all_of(own.begin(), own.end(), [&](TSpan span) {
        return std::any_of(merged.begin(), merged.end(),
                           [&](TSpan m) { return m.First <= span.First && span.Last <= m.Last; });
    });
}

// Whether some grid point inside region k goes to it; nothing when the
// region holds no grid point at all. Row by row, in spans.
std::optional<bool> Reachable(const TMapDocument& document, std::int32_t k, const TBounds& picture)
{
    const TMapElement& region = document.Element(k);
    const TBounds box = ShapeBox(region);
    std::vector<std::pair<const TMapElement*, TBounds>> earlier;
    for (std::int32_t j = 1; j < k; ++j) {
        const TMapElement& element = document.Element(j);
        if (!IsWritten(element)) continue;
        const TBounds bounds = ShapeBox(element);
        if (bounds.Meets(box)) earlier.emplace_back(&element, bounds);
    }
    const std::int64_t left = std::max(box.Left, picture.Left), right = std::min(box.Right, picture.Right);
    bool holdsAPoint = false;
    for (std::int64_t y = std::max(box.Top, picture.Top); y <= std::min(box.Bottom, picture.Bottom); ++y) {
        const std::vector<TSpan> own = RowSpans(region, y, left, right);
        if (own.empty()) continue;
        holdsAPoint = true;
        std::vector<TSpan> covering;
        for (const auto& [element, bounds] : earlier)
            if (bounds.Top <= y && y <= bounds.Bottom) {
                const std::vector<TSpan> spans = RowSpans(*element, y, left, right);
                covering.insert(covering.end(), spans.begin(), spans.end());
            }
        if (!Covers(std::move(covering), own)) return true;
    }
    return holdsAPoint ? std::optional(false) : std::nullopt;
}

struct Checker {
    TOutputStyle style;
    const TMapDocument& document;
    const TOutputContext& context;
    std::vector<TFinding> findings;

    void Add(std::string code, std::int32_t region, std::string sentence)
    {
        findings.push_back({std::move(code), region, std::move(sentence)});
    }

    void QuotesIn(std::int32_t region, const char* field, const std::string& text)
    {
        if (text.find('"') != std::string::npos)
            Add("breaks-markup", region,
                std::string("Its ") + field + " holds a double quote, which ends its attribute early.");
    }

    void CheckMarkup(std::int32_t k, const TMapElement& element)
    {
        QuotesIn(k, "link", ReadText(element.URL));
        QuotesIn(k, "target frame", ReadText(element.TargetFrame));
        QuotesIn(k, "ALT text", ReadText(element.AltText));
        const std::string mouseOver = ReadText(element.MouseOverText);
        QuotesIn(k, "mouse-over text", mouseOver);
        if (mouseOver.find('\'') != std::string::npos)
            Add("breaks-markup", k, "Its mouse-over text holds an apostrophe, which ends the status-bar script early.");
    }

    void CheckMapItself()
    {
        if (!context.PictureSize)
            Add("picture-missing", 0,
                "The picture cannot be read, so its size cannot be written and the regions are not checked "
                "against it.");
        if (style != TOutputStyle::Classic && context.Extension.PictureAlt.empty())
            Add("missing-picture-alt", 0, "The picture has no description; give it one in Map Properties.");
        if (style == TOutputStyle::Classic) {
            QuotesIn(0, "name", ReadText(document.MapName));
            QuotesIn(0, "picture path", ReadText(document.GraphicFile));
            QuotesIn(0, "default link", ReadText(document.DefaultURL));
            std::int32_t withMouseOver = 0;
            for (std::int32_t k = 1; k <= document.ElementCount; ++k)
                if (IsWritten(document.Element(k)) && document.Element(k).MouseOverText.Length > 0) ++withMouseOver;
            if (withMouseOver > 0)
                Add("status-script", 0,
                    std::to_string(withMouseOver) + (withMouseOver == 1 ? " region has" : " regions have") +
                        " a mouse-over text, which goes to the status bar, and current browsers ignore that; "
                        "the modern style shows it as a tooltip.");
        }
    }

    void CheckPlace(std::int32_t k, const TMapElement& element)
    {
        if (const auto empty = EmptyShape(element)) {
            Add("empty-shape", k, *empty + "; a browser never follows it.");
            return;
        }
        if (!context.PictureSize) return;
        const TBounds picture{0, 0, context.PictureSize->Width - 1, context.PictureSize->Height - 1};
        if (!ShapeBox(element).Meets(picture)) {
            Add("outside-picture", k, "It lies wholly outside the picture.");
            return;
        }
        if (Reachable(document, k, picture) == false)
            Add("unreachable", k, "Earlier regions cover it entirely, so a browser never follows it.");
    }

    void CheckRegion(std::int32_t k)
    {
        const TMapElement& element = document.Element(k);
        if (!IsWritten(element)) return;
        CheckPlace(k, element);
        if (element.AltText.Length == 0) Add("missing-alt", k, "It has no ALT text, which screen readers need.");
        if (element.URL.Length == 0) Add("empty-link", k, "Its link is empty.");
        if (style == TOutputStyle::Classic) CheckMarkup(k, element);
    }
};

} // namespace

std::vector<TFinding> CheckMap(TOutputStyle style, const TMapDocument& document, const TOutputContext& context)
{
    Checker checker{style, document, context, {}};
    checker.CheckMapItself();
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) checker.CheckRegion(k);
    return checker.findings;
}

std::string FindingLine(const TFinding& finding)
{
    const std::string where = finding.Region == 0 ? "map" : "region " + std::to_string(finding.Region);
    return where + ": " + finding.Code + ": " + finding.Sentence;
}
