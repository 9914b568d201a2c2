#include "html/MapCheck.h"

#include "base/Translatable.h"
#include "document/LanguageTag.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "geometry/RowSpans.h"
#include "geometry/SameShapes.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <stop_token>
#include <utility>

namespace {

bool IsWritten(const TMapElement& element) { return element.Shape <= rsPoly; }

// The box a written region's shape covers.
TBounds ShapeBox(const TShape& element) { return *FollowedBounds(element); }

// Why a browser never follows the region whatever lies around it, or nothing.
const char* EmptyShape(const TShape& element)
{
    switch (element.Kind) {
    case rsRect: {
        const TBounds box = ShapeBox(element);
        if (box.Left == box.Right || box.Top == box.Bottom)
            return TRANSLATABLE("TFinding", "Its rectangle has no width or no height; a browser never follows it.");
        return nullptr;
    }
    case rsCircle:
        if (CircleOf(element.Points[0], element.Points[1]).Radius == 0)
            return TRANSLATABLE("TFinding", "Its circle has a radius of 0; a browser never follows it.");
        return nullptr;
    default: {
        std::set<std::pair<std::int32_t, std::int32_t>> corners;
        for (const TPoint corner : element.Corners()) corners.emplace(corner.X, corner.Y);
        if (corners.size() < 3)
            return TRANSLATABLE("TFinding", "Its polygon has fewer than 3 distinct corners; a browser never follows it.");
        return nullptr;
    }
    }
}

// What the checks say of a text field holding what breaks a page: a
// control character (%1 its name), or a double quote. One sentence for each
// field, so that every language can say it in its own grammar.
struct TFieldForms {
    const char* Control;
    const char* Quote;
};

const TFieldForms LinkForms{
    TRANSLATABLE("TFinding", "Its link holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its link holds a double quote, which ends its attribute early.")};
const TFieldForms TargetFrameForms{
    TRANSLATABLE("TFinding", "Its target frame holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its target frame holds a double quote, which ends its attribute early.")};
const TFieldForms AltTextForms{
    TRANSLATABLE("TFinding", "Its ALT text holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its ALT text holds a double quote, which ends its attribute early.")};
const TFieldForms MouseOverForms{
    TRANSLATABLE("TFinding", "Its mouse-over text holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its mouse-over text holds a double quote, which ends its attribute early.")};
const TFieldForms NameForms{
    TRANSLATABLE("TFinding", "Its name holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its name holds a double quote, which ends its attribute early.")};
const TFieldForms PicturePathForms{
    TRANSLATABLE("TFinding", "Its picture path holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its picture path holds a double quote, which ends its attribute early.")};
const TFieldForms DefaultLinkForms{
    TRANSLATABLE("TFinding", "Its default link holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its default link holds a double quote, which ends its attribute early.")};
const TFieldForms PictureDescriptionForms{
    TRANSLATABLE("TFinding", "Its picture description holds the control character %1, which no page may hold; the page leaves it out."),
    TRANSLATABLE("TFinding", "Its picture description holds a double quote, which ends its attribute early.")};

// Whether the sorted, separate spans `covering` hold every span of `own`.
bool Covers(const std::vector<TSpan>& covering, const std::vector<TSpan>& own)
{
    auto cover = covering.begin();
    for (const TSpan span : own) {
        while (cover != covering.end() && cover->Last < span.First) ++cover;
        if (cover == covering.end() || cover->First > span.First || cover->Last < span.Last) return false;
    }
    return true;
}

// `spans` joined into the sorted, separate spans `into`.
void Join(std::vector<TSpan>& into, const std::vector<TSpan>& spans)
{
    if (spans.empty()) return;
    std::vector<TSpan> joined;
    joined.reserve(into.size() + spans.size());
    std::merge(into.begin(), into.end(), spans.begin(), spans.end(), std::back_inserter(joined),
               [](TSpan a, TSpan b) { return a.First < b.First; });
    into.clear();
    for (const TSpan span : joined) {
        if (!into.empty() && span.First <= into.back().Last + 1) into.back().Last = std::max(into.back().Last, span.Last);
        else into.push_back(span);
    }
}

// Which grid points of the picture the regions before a given one take,
// row by row. A row takes in more of the earlier regions only while the
// points asked about are not covered yet, so most rows of most maps stay
// short; only the regions the index finds on the row are looked at;
// rectangles, circles and polygons of few corners, which cost little to
// scan, are taken in before polygons of many (the union is the same in any
// order), so that a cheap shape in front spares a detailed one's scan on
// every row it covers; a region is scanned at
// most once a row, whatever is asked; and a region of the same shape as an
// earlier one is never scanned: it adds nothing to what the earlier one
// covers, and is covered wherever that one holds a point; rows found alike
// (TRowScanner::SameRowsThrough), for the region and for what covers it,
// are passed over together. The work is counted as it is done (scans by TRowScanner::Work, walks along a row's
// spans by their spans); once it passes `work`, nothing more is decided.
class TCoverage {
public:
    TCoverage(const TImageMap& document, const TBounds& picture, std::stop_token stop, std::int64_t work)
        : document_(document), index_(document), picture_(picture), stop_(std::move(stop)), workLeft_(work),
          rows_(static_cast<std::size_t>(picture.Bottom - picture.Top + 1)),
          scanners_(static_cast<std::size_t>(document.ElementCount)), sameAs_(EarlierSameShapes(document)),
          holdsAPoint_(static_cast<std::size_t>(document.ElementCount))
    {
    }

    // Whether some grid point inside region k goes to it, or none but to
    // earlier regions, or the region holds no grid point at all. Row by row,
    // in spans, until one row shows such a point; undecided when asked to
    // stop, and once the work is spent (then Spent holds, and nothing is
    // decided from there on).
    enum class TReach { Reachable, Covered, NoPoint, Undecided };
    TReach Reachable(std::int32_t k, const TBounds& box)
    {
        if (Spent()) return TReach::Undecided;
        if (const std::int32_t same = sameAs_[static_cast<std::size_t>(k - 1)]; same != 0)
            if (const std::optional<bool> holds = holdsAPoint_[static_cast<std::size_t>(same - 1)])
                return *holds ? TReach::Covered : TReach::NoPoint;
        const TReach reach = Scanned(k, box);
        if (reach != TReach::Undecided) holdsAPoint_[static_cast<std::size_t>(k - 1)] = reach != TReach::NoPoint;
        return reach;
    }

    bool Spent() const { return workLeft_ < 0; }

private:
    TReach Scanned(std::int32_t k, const TBounds& box)
    {
        const std::int64_t left = std::max(box.Left, picture_.Left), right = std::min(box.Right, picture_.Right);
        bool holdsAPoint = false;
        const bool costly = Costly(k);
        const std::vector<TSpan> whole = {{left, right}};
        std::vector<TSpan> own, before; // the region's points on this row and on the one before
        const std::int64_t top = std::max(box.Top, picture_.Top), bottom = std::min(box.Bottom, picture_.Bottom);
        std::int64_t beforeRow = top - 2;
        std::int64_t nextTry = top, wait = 1; // when to look for rows alike next, and how long to wait after that
        for (std::int64_t y = top; y <= bottom; ++y) {
            if (stop_.stop_requested() || Spent()) return TReach::Undecided;
            TRow& row = rows_[static_cast<std::size_t>(y - picture_.Top)];
            // A row covered from left to right holds nothing for this region.
            // Before a costly shape is scanned the cheap ones may show that.
            if (holdsAPoint && costly) TakeIn(row, y, k - 1, false, whole);
            if (holdsAPoint && CountedCovers(row.Covered, whole)) continue;
            own.clear();
            Scan(k, y, left, right, own);
            if (!own.empty()) {
                holdsAPoint = true;
                for (const bool costlyOnes : {false, true}) TakeIn(row, y, k - 1, costlyOnes, own);
                if (!CountedCovers(row.Covered, own)) return TReach::Reachable;
            }
            // Two rows alike are often the start of many, up to the next
            // corner, as picture-tall outlines make them: those are passed
            // over as this one, as far as what covers it stays alike too.
            // Where only a few are alike, the next look waits ever longer.
            Spend(own.size());
            if (y >= nextTry && beforeRow == y - 1 && own == before) {
                const std::int64_t through = std::min(AlikeThrough(k, y, row, own.empty()), bottom);
                constexpr std::int64_t Few = 16;
                wait = through - y < Few ? wait * 2 : 1;
                nextTry = through + wait;
                if (!own.empty()) LendCover(y, through);
                y = through;
            }
            beforeRow = y;
            std::swap(own, before);
        }
        return holdsAPoint ? TReach::Covered : TReach::NoPoint;
    }

    struct TRow {
        std::optional<std::vector<std::int32_t>> Meeting; // the regions on the row, ascending, once asked
        std::size_t Through[2] = {0, 0}; // the cheap shapes, the costly: those of Meeting before here are in Covered
        std::vector<TSpan> Covered; // before Meeting is asked, what LendCover lent it
        // The last row through which what was lent stays alike: the rows
        // that lent it only checked their own regions that far.
        std::int64_t LentThrough = INT64_MAX;
    };

    // Takes regions up to `last` of the one kind into the row until it covers `own`.
    void TakeIn(TRow& row, std::int64_t y, std::int32_t last, bool costly, const std::vector<TSpan>& own)
    {
        if (!row.Meeting) {
            row.Meeting = index_.Meeting({picture_.Left, y, picture_.Right, y});
            Spend(row.Meeting->size());
        }
        const std::vector<std::int32_t>& meeting = *row.Meeting;
        std::size_t& through = row.Through[costly];
        while (through < meeting.size() && meeting[through] <= last && !CountedCovers(row.Covered, own)) {
            const std::int32_t k = meeting[through++];
            if (!TakenIn(k, costly)) continue;
            spans_.clear();
            Scan(k, y, picture_.Left, picture_.Right, spans_);
            Spend(row.Covered.size() + spans_.size());
            Join(row.Covered, spans_);
        }
    }

    // The last row through which the rows from y on hold the same points of
    // region k as row y, and, unless it holds none, the regions that row's
    // cover was made of hold the same points too.
    std::int64_t AlikeThrough(std::int32_t k, std::int64_t y, const TRow& row, bool empty)
    {
        std::int64_t through = SameRowsThrough(k, y);
        if (empty || through == y) return through;
        through = std::max(y, std::min(through, row.LentThrough));
        const std::vector<std::int32_t>& meeting = *row.Meeting;
        for (const bool costly : {false, true})
            for (std::size_t i = 0; i < row.Through[costly] && through > y; ++i) {
                const std::int32_t j = meeting[i];
                Spend(1);
                if (TakenIn(j, costly)) through = std::min(through, SameRowsThrough(j, y));
            }
        return through;
    }

    // Row y's cover, made of regions that hold the same points on the rows
    // after it through `through`, lent to those of them that have none yet,
    // so that the regions after this one find them covered as well.
    void LendCover(std::int64_t y, std::int64_t through)
    {
        const std::vector<TSpan>& covered = rows_[static_cast<std::size_t>(y - picture_.Top)].Covered;
        for (std::int64_t next = y + 1; next <= through; ++next) {
            TRow& row = rows_[static_cast<std::size_t>(next - picture_.Top)];
            Spend(1);
            if (row.Meeting || !row.Covered.empty()) continue;
            Spend(covered.size());
            row.Covered = covered;
            row.LentThrough = through;
        }
    }

    std::int64_t SameRowsThrough(std::int32_t k, std::int64_t y)
    {
        const TRowScanner& scanner = Scanner(k);
        const std::int64_t through = scanner.SameRowsThrough(y);
        Spend(scanner.Work());
        return through;
    }

    void Spend(std::size_t work) { workLeft_ -= static_cast<std::int64_t>(work); }

    void Scan(std::int32_t k, std::int64_t y, std::int64_t left, std::int64_t right, std::vector<TSpan>& spans)
    {
        const TRowScanner& scanner = Scanner(k);
        scanner.Scan(y, left, right, spans);
        Spend(scanner.Work());
    }

    bool CountedCovers(const std::vector<TSpan>& covering, const std::vector<TSpan>& own)
    {
        Spend(covering.size() + own.size());
        return Covers(covering, own);
    }

    // Whether TakeIn of the one kind scans region k into a row's cover: a
    // region no writer writes is no part of it, and one of an earlier one's
    // shape adds nothing to it.
    bool TakenIn(std::int32_t k, bool costly) const
    {
        return IsWritten(document_.Element(k)) && Costly(k) == costly && sameAs_[static_cast<std::size_t>(k - 1)] == 0;
    }

    // Polygons of many corners cost much to scan; the other shapes little.
    bool Costly(std::int32_t k) const
    {
        constexpr std::size_t CheapCorners = 64;
        return document_.Element(k).Shape == rsPoly && document_.Shape(k).Points.size() > CheapCorners;
    }

    const TRowScanner& Scanner(std::int32_t k)
    {
        std::optional<TRowScanner>& scanner = scanners_[static_cast<std::size_t>(k - 1)];
        if (!scanner) scanner.emplace(document_.Shape(k));
        return *scanner;
    }

    const TImageMap& document_;
    const TRegionIndex index_;
    TBounds picture_;
    std::stop_token stop_;
    std::int64_t workLeft_;
    std::vector<TRow> rows_;
    std::vector<std::optional<TRowScanner>> scanners_;
    std::vector<std::int32_t> sameAs_; // EarlierSameShapes
    std::vector<std::optional<bool>> holdsAPoint_; // whether a region scanned holds a grid point
    std::vector<TSpan> spans_; // a region's spans on the row being taken in
};

struct Checker {
    TOutputStyle style;
    const TImageMap& document;
    const TOutputContext& context;
    std::stop_token stop;
    std::int64_t reachWork;
    std::vector<TFinding> findings;
    std::optional<TCoverage> coverage;
    std::int32_t firstUnchecked = 0, lastUnchecked = 0; // the regions the reach work did not stretch to

    void Add(std::string code, std::int32_t region, const char* form, std::vector<TMessage> args = {})
    {
        findings.push_back({std::move(code), region, TMessage::InContext("TFinding", form, std::move(args))});
    }

    // The classic writer leaves out the control characters no page holds as
    // they are; the others write them as references, but for NUL.
    void ControlsIn(std::int32_t region, const TFieldForms& field, const std::string& text)
    {
        const auto control = style == TOutputStyle::Classic  ? ControlCharacterIn(text)
                             : text.find('\0') != std::string::npos ? std::optional('\0')
                                                                   : std::nullopt;
        if (control) Add(TRANSLATABLE("TFindingCode", "breaks-markup"), region, field.Control, {CodePointName(*control)});
    }

    void QuotesIn(std::int32_t region, const TFieldForms& field, const std::string& text)
    {
        if (text.find('"') != std::string::npos) Add(TRANSLATABLE("TFindingCode", "breaks-markup"), region, field.Quote);
    }

    void CheckMarkup(std::int32_t k, const TMapElement& element)
    {
        QuotesIn(k, LinkForms, ReadText(element.URL));
        QuotesIn(k, TargetFrameForms, ReadText(element.TargetFrame));
        QuotesIn(k, AltTextForms, ReadText(element.AltText));
        const std::string mouseOver = ReadText(element.MouseOverText);
        QuotesIn(k, MouseOverForms, mouseOver);
        if (mouseOver.find('\'') != std::string::npos)
            Add(TRANSLATABLE("TFindingCode", "breaks-markup"), k,
                TRANSLATABLE("TFinding", "Its mouse-over text holds an apostrophe, which ends the status-bar script early."));
    }

    void CheckMapItself()
    {
        if (!context.PictureSize)
            Add(TRANSLATABLE("TFindingCode", "picture-missing"), 0,
                TRANSLATABLE("TFinding", "The picture cannot be read, so its size cannot be written and the regions "
                                         "are not checked against it."));
        if (style == TOutputStyle::Modern && context.Extension.Display.Scale && !context.PictureSize)
            CheckScaledWithoutSize();
        if (style != TOutputStyle::Classic && context.Extension.PictureAlt.empty())
            Add(TRANSLATABLE("TFindingCode", "missing-picture-alt"), 0,
                TRANSLATABLE("TFinding", "The picture has no description; give it one in Map Properties."));
        // The page's lang attribute; the classic page has none.
        const std::string& lang = context.Extension.Lang;
        if (style != TOutputStyle::Classic && !lang.empty() && !IsWellFormedLanguageTag(lang))
            Add(TRANSLATABLE("TFindingCode", "bad-language"), 0,
                TRANSLATABLE("TFinding", "The page language \"%1\" is not a well-formed BCP 47 language tag, so "
                                         "browsers and screen readers cannot use it; correct it in Map Properties "
                                         "(en, pt-BR, zh-Hant-TW)."),
                {lang});
        if (style == TOutputStyle::Classic) {
            QuotesIn(0, NameForms, ReadText(document.MapName));
            QuotesIn(0, PicturePathForms, ReadText(document.GraphicFile));
            QuotesIn(0, DefaultLinkForms, ReadText(document.DefaultURL));
            std::int32_t withMouseOver = 0;
            for (std::int32_t k = 1; k <= document.ElementCount; ++k)
                if (IsWritten(document.Element(k)) && document.Element(k).MouseOverText.Length > 0) ++withMouseOver;
            if (withMouseOver > 0)
                findings.push_back(
                    {TRANSLATABLE("TFindingCode", "status-script"), 0,
                     TMessage::Counted(TRANSLATABLE("TFinding", "1 region has a mouse-over text, which goes to the status "
                                                                "bar, and current browsers ignore that; the modern style "
                                                                "shows it as a tooltip."),
                                       TRANSLATABLE_N("TFinding", "%n regions have a mouse-over text, which goes to the "
                                                                  "status bar, and current browsers ignore that; the modern "
                                                                  "style shows it as a tooltip."),
                                       withMouseOver, {}, "TFinding")});
        }
        ControlsIn(0, NameForms, ReadText(document.MapName));
        ControlsIn(0, PicturePathForms, ReadText(document.GraphicFile));
        ControlsIn(0, DefaultLinkForms, ReadText(document.DefaultURL));
        ControlsIn(0, PictureDescriptionForms, context.Extension.PictureAlt);
    }

    // A modern map that scales takes the size it scales from off its img.
    void CheckScaledWithoutSize()
    {
        if (context.PictureFound)
            Add(TRANSLATABLE("TFindingCode", "responsive-no-size"), 0,
                TRANSLATABLE("TFinding", "The map scales with the picture, but the picture's size cannot be read, "
                                         "so its img has no width and height: the page moves as the picture loads, "
                                         "and the regions follow it only once it has."));
        else
            Add(TRANSLATABLE("TFindingCode", "responsive-picture-missing"), 0,
                TRANSLATABLE("TFinding", "The map scales with the picture, but the picture cannot be found, so a "
                                         "page has no picture for the regions to follow."));
    }

    void CheckPlace(std::int32_t k, const TShape& element)
    {
        if (const char* empty = EmptyShape(element)) {
            Add(TRANSLATABLE("TFindingCode", "empty-shape"), k, empty);
            return;
        }
        if (!context.PictureSize) return;
        const TBounds picture{0, 0, context.PictureSize->Width - 1, context.PictureSize->Height - 1};
        if (!ShapeBox(element).Meets(picture)) {
            Add(TRANSLATABLE("TFindingCode", "outside-picture"), k, TRANSLATABLE("TFinding", "It lies wholly outside the picture."));
            return;
        }
        if (!coverage) coverage.emplace(document, picture, stop, reachWork);
        const TCoverage::TReach reach = coverage->Reachable(k, ShapeBox(element));
        if (reach == TCoverage::TReach::Covered)
            Add(TRANSLATABLE("TFindingCode", "unreachable"), k,
                TRANSLATABLE("TFinding", "Earlier regions cover it entirely, so a browser never follows it."));
        if (reach == TCoverage::TReach::Undecided && coverage->Spent()) {
            if (firstUnchecked == 0) firstUnchecked = k;
            lastUnchecked = k;
        }
    }

    // The regions left undecided, said once for the map, after the map's
    // other findings (`mapFindings` of them).
    void AddUnchecked(std::size_t mapFindings)
    {
        if (firstUnchecked == 0) return;
        const char* code = TRANSLATABLE("TFindingCode", "reach-unchecked");
        if (firstUnchecked == lastUnchecked)
            Add(code, 0,
                TRANSLATABLE("TFinding", "Region %1 was not checked for reachability: the map's outlines are too "
                                         "detailed to check it quickly."),
                {std::to_string(firstUnchecked)});
        else
            Add(code, 0,
                TRANSLATABLE("TFinding", "Regions %1 to %2 were not checked for reachability: the map's outlines "
                                         "are too detailed to check them all quickly."),
                {std::to_string(firstUnchecked), std::to_string(lastUnchecked)});
        const auto at = findings.begin() + static_cast<std::ptrdiff_t>(mapFindings);
        std::rotate(at, findings.end() - 1, findings.end());
    }

    void CheckRegion(std::int32_t k)
    {
        const TMapElement& element = document.Element(k);
        if (!IsWritten(element)) return;
        CheckPlace(k, document.Shape(k));
        // A region without a link is meant so, and screen readers pass it by.
        if (!document.Extra(k).NoLink) {
            if (element.AltText.Length == 0)
                Add(TRANSLATABLE("TFindingCode", "missing-alt"), k, TRANSLATABLE("TFinding", "It has no ALT text, which screen readers need."));
            if (element.URL.Length == 0) Add(TRANSLATABLE("TFindingCode", "empty-link"), k, TRANSLATABLE("TFinding", "Its link is empty."));
        }
        if (style == TOutputStyle::Classic) CheckMarkup(k, element);
        ControlsIn(k, LinkForms, ReadText(element.URL));
        ControlsIn(k, TargetFrameForms, ReadText(element.TargetFrame));
        ControlsIn(k, AltTextForms, ReadText(element.AltText));
        ControlsIn(k, MouseOverForms, ReadText(element.MouseOverText));
    }
};

} // namespace

std::vector<TFinding> CheckMap(TOutputStyle style, const TImageMap& document, const TOutputContext& context,
                               std::stop_token stop, std::int64_t reachWork)
{
    Checker checker{style, document, context, stop, reachWork, {}, {}};
    checker.CheckMapItself();
    const std::size_t mapFindings = checker.findings.size();
    for (std::int32_t k = 1; k <= document.ElementCount && !stop.stop_requested(); ++k) checker.CheckRegion(k);
    checker.AddUnchecked(mapFindings);
    return checker.findings;
}

std::string FindingLine(const TFinding& finding)
{
    const std::string where = finding.Region == 0 ? "map" : "region " + std::to_string(finding.Region);
    return where + ": " + finding.Code + ": " + finding.Sentence();
}
