/*
 * Turns the shapes an SVG draws into the regions of an image map. The tree is walked in drawing
 * order with a context handed down by value, which gathers transform, paint, visibility and link.
 * Each shape is traced through that transform into outlines in picture pixels and becomes a
 * rectangle, a circle or the polygon of its largest outline. One reader holds the counts, notes
 * and budgets of the whole walk, so it is built, read into and finished once. Finishing puts the
 * topmost region first, and the import then cuts from the end what a map cannot hold.
 */
#include "import/SvgShapes.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/PathName.h"
#include "document/ShortString.h"
#include "geometry/Covers.h"
#include "geometry/Simplify.h"
#include "import/AreaRules.h"
#include "import/SvgDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr double Flatness = 0.25; // pixels a flattened curve may lie from the true one
// How deep uses may lie within uses; this also ends a ring of uses that refer to one another.
constexpr int MostUseDepth = 16;
// Elements read in all, counting each time a use reads one again: uses of
// uses multiply, and a small file could otherwise ask for billions.
constexpr std::size_t MostElementsRead = 4 * MaxSvgElements;
// Points that curves are cut into, in all: past them a curve is its chord.
// Curves far larger than any picture would otherwise take hours to follow.
constexpr std::size_t MostCurvePoints = 4'000'000;
constexpr double Pi = 3.14159265358979323846;
constexpr const char* SvgNamespace = "http://www.w3.org/2000/svg";

struct TXY {
    double x, y;
};

// x' = a x + c y + e, y' = b x + d y + f, as SVG's matrix(a b c d e f).
struct TAffine {
    // The defaults are the identity, which is what `{}` means where a function below returns it.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This after `inner`.
    TAffine operator*(const TAffine& inner) const
    {
        // The right-hand transform acts on a point first: Translation(10, 0) * Scaling(2, 2) takes
        // x = 3 to 6 and then to 16, while the other order would give 26.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    TXY operator()(TXY p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

TAffine Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
TAffine Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
TAffine Rotation(double degrees)
{
    // With y growing downwards a positive angle turns clockwise on the picture: 90 degrees takes
    // (1, 0) to (0, 1).
    const double r = degrees * Pi / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Numbers as SVG's attribute grammars write them: separated by white space
// and at most one comma, or by nothing where a sign or point starts the next.
class TNumbers {
public:
    explicit TNumbers(std::string_view text) : text_(text) {}

    // Reads one number and moves past it. On failure `value` is not to be used, and the place
    // stays before what did not read, so that a caller may still try a letter there.
    bool Next(double& value)
    {
        Separator();
        const char* from = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        if (from < end && *from == '+') ++from;
        // from_chars ignores the locale, so a point is the decimal sign everywhere, but it takes
        // no leading plus, hence the step above. It also reads "inf" and "nan", which the next
        // line turns away.
        const auto [past, error] = std::from_chars(from, end, value);
        if (error != std::errc() || !std::isfinite(value)) return false;
        at_ = static_cast<std::size_t>(past - text_.data());
        return true;
    }
    // An arc's flag: one digit, 0 or 1, which needs no separator after it.
    bool Flag(bool& value)
    {
        // Reading a digit alone lets packed flags work: in "0110" the flags are 0 and 1, and the
        // number 10 follows.
        Separator();
        if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return false;
        value = text_[at_++] == '1';
        return true;
    }
    // The next letter, if a letter comes next.
    std::optional<char> Letter()
    {
        Separator();
        if (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) return text_[at_++];
        return std::nullopt;
    }
    bool AtEnd()
    {
        Separator();
        return at_ >= text_.size();
    }
    std::size_t At() const { return at_; }
    void Skip(std::size_t count) { at_ = std::min(text_.size(), at_ + count); }

private:
    void Separator()
    {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        // A second comma stays where it is and makes the next read fail: "1,,2" gives only the 1.
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The numbers up to the first thing that is none. Callers judge by the count, so "1 2 x 3" counts
// as two numbers.
std::vector<double> NumberList(std::string_view text)
{
    std::vector<double> numbers;
    TNumbers reader(text);
    for (double v = 0; reader.Next(v);) numbers.push_back(v);
    return numbers;
}

// The transform attribute's list of functions, applied right to left; a
// list that does not read is no transform, as browsers take it.
TAffine ParseTransform(std::string_view text)
{
    TAffine result;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
        if (at >= text.size()) break;
        const std::size_t open = text.find('(', at), close = text.find(')', at);
        // Returns the identity and not `result`, so that the functions read before the fault are
        // dropped as well.
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
        const std::string_view name = Trimmed(text.substr(at, open - at));
        const std::vector<double> v = NumberList(text.substr(open + 1, close - open - 1));
        const auto given = [&](std::size_t n) { return v.size() == n; };
        TAffine step;
        // A function counts only with a number of arguments it allows. With three, rotate moves
        // its centre to the origin, turns, and moves back: rotate(90 10 0) takes (11, 0) through
        // (1, 0) and (0, 1) to (10, 1).
        if (name == "matrix" && given(6)) step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        else if (name == "translate" && (given(1) || given(2))) step = Translation(v[0], given(2) ? v[1] : 0);
        else if (name == "scale" && (given(1) || given(2))) step = Scaling(v[0], given(2) ? v[1] : v[0]);
        else if (name == "rotate" && given(1)) step = Rotation(v[0]);
        else if (name == "rotate" && given(3)) step = Translation(v[1], v[2]) * Rotation(v[0]) * Translation(-v[1], -v[2]);
        else if (name == "skewX" && given(1)) step = {1, 0, std::tan(v[0] * Pi / 180), 1, 0, 0};
        else if (name == "skewY" && given(1)) step = {1, std::tan(v[0] * Pi / 180), 0, 1, 0, 0};
        else return {};
        // Each function goes inside those before it, so the last one written is the first to act
        // on a point.
        result = result * step;
        at = close + 1;
    }
    return result;
}

// The outlines of one shape in picture pixels, curves flattened there.
class TOutlines {
public:
    // `budget`: the curve points left to cut, shared by the drawing's shapes.
    TOutlines(const TAffine& toPicture, std::size_t& budget) : m_(toPicture), budget_(budget) {}

    void MoveTo(TXY p)
    {
        // Ends the outline before it, which needs no Close of its own to be kept.
        Flush();
        start_ = current_ = p;
        points_.push_back(m_(p));
    }
    void LineTo(TXY p)
    {
        // After Close there is no open outline, yet drawing may go on; a new one then begins at
        // the current point, which Close set back to the start.
        if (points_.empty()) MoveTo(current_);
        current_ = p;
        points_.push_back(m_(p));
    }
    void CubicTo(TXY c1, TXY c2, TXY p)
    {
        if (points_.empty()) MoveTo(current_);
        // The control points are transformed before the cutting, so Flatness is measured in
        // picture pixels whatever the scale of the drawing.
        Flatten(m_(current_), m_(c1), m_(c2), m_(p), 0);
        current_ = p;
    }
    void QuadTo(TXY c, TXY p)
    {
        // The same curve as a cubic, its controls two thirds of the way from each end to the
        // quadratic's one: from 0 over 3 to 6 they lie at 2 and 4.
        const TXY from = current_;
        CubicTo({from.x + 2 * (c.x - from.x) / 3, from.y + 2 * (c.y - from.y) / 3},
                {p.x + 2 * (c.x - p.x) / 3, p.y + 2 * (c.y - p.y) / 3}, p);
    }
    // Part of the ellipse of radii rx, ry turned by phi about `centre`, from
    // angle theta through dtheta, in pieces of at most 45 degrees, each a
    // cubic curve within a millionth of the radius.
    void EllipseArc(TXY centre, double rx, double ry, double phi, double theta, double dtheta)
    {
        // A full turn makes 8 pieces and a quarter turn 2. The 1e-9 keeps a rounding error from
        // adding one more, and the lower bound of 1 keeps the division below from dividing by
        // zero.
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(dtheta) / (Pi / 4) - 1e-9)));
        // `k` is the length of the control arms for a unit circle: each control lies that far
        // along the tangent from its end of the piece.
        const double step = dtheta / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
        const double cp = std::cos(phi), sp = std::sin(phi);
        // A point of the unit circle, moved by (dx, dy), then stretched to the radii, turned by
        // phi and set about the centre.
        const auto at = [&](double t, double dx, double dy) {
            const double x = rx * (std::cos(t) + dx), y = ry * (std::sin(t) + dy);
            return TXY{centre.x + cp * x - sp * y, centre.y + sp * x + cp * y};
        };
        for (int i = 0; i < pieces; ++i) {
            const double t0 = theta + i * step, t1 = t0 + step;
            // CubicTo starts from the current point, so callers must already stand where the arc
            // begins.
            CubicTo(at(t0, -k * std::sin(t0), k * std::cos(t0)), at(t1, k * std::sin(t1), -k * std::cos(t1)),
                    at(t1, 0, 0));
        }
    }
    // An arc given by its endpoints, turned into its centre and angles as
    // browsers draw it (radii too small grown to fit).
    void ArcTo(double rx, double ry, double degrees, bool large, bool sweep, TXY p)
    {
        const TXY from = current_;
        // Equal ends determine no ellipse, so nothing is drawn; not even a full turn.
        if (from.x == p.x && from.y == p.y) return;
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx == 0 || ry == 0) {
            LineTo(p);
            return;
        }
        const double phi = degrees * Pi / 180, cp = std::cos(phi), sp = std::sin(phi);
        const double hx = (from.x - p.x) / 2, hy = (from.y - p.y) / 2;
        // Half the chord, seen in the ellipse's own axes; the centre is found in those axes and
        // turned back afterwards.
        const double x1 = cp * hx + sp * hy, y1 = -sp * hx + cp * hy;
        // Above 1 the ellipse is too small to reach both ends. Radii of 5 for ends 20 apart give
        // 100 / 25 = 4, and the root of that, 2, grows them to 10, which just reaches.
        const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        if (grow > 1) {
            rx *= std::sqrt(grow);
            ry *= std::sqrt(grow);
        }
        const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Radii that only just reach make the numerator zero, and rounding may push it below; the
        // max keeps the square root from becoming NaN.
        double root = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        // Two ellipses of these radii pass through both ends, their centres on opposite sides of
        // the chord; the two flags together choose one.
        if (large == sweep) root = -root;
        const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
        // Turned back by phi and moved by the middle of the chord, as the centre was reckoned from
        // there.
        const TXY centre{cp * cx1 - sp * cy1 + (from.x + p.x) / 2, sp * cx1 + cp * cy1 + (from.y + p.y) / 2};
        const auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double dtheta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // atan2 gives the angle between -Pi and Pi, and the sweep flag decides the direction: -Pi
        // / 2 with sweep set becomes 3 Pi / 2, the long way round.
        if (!sweep && dtheta > 0) dtheta -= 2 * Pi;
        if (sweep && dtheta < 0) dtheta += 2 * Pi;
        EllipseArc(centre, rx, ry, phi, theta, dtheta);
        current_ = p; // exactly, whatever the rounding of the pieces
    }
    void Close()
    {
        // The closing edge is not stored as a point; an outline is read as running from its last
        // point back to its first.
        Flush();
        current_ = start_;
    }
    TXY Current() const { return current_; }

    // Every outline of three points or more, in picture pixels.
    std::vector<std::vector<TXY>> Finished()
    {
        // An outline left open is kept like a closed one, as a fill closes it too.
        Flush();
        return std::move(outlines_);
    }

private:
    void Flush()
    {
        // Fewer than three points enclose nothing. The clear below is needed in either case, since
        // a moved-from vector has no promised content.
        if (points_.size() >= 3) outlines_.push_back(std::move(points_));
        points_.clear();
    }
    void Flatten(TXY p0, TXY p1, TXY p2, TXY p3, int depth)
    {
        // The control points' distance from the chord bounds the curve's.
        const double dx = p3.x - p0.x, dy = p3.y - p0.y, length = std::hypot(dx, dy);
        // With both ends in one place there is no chord to measure from, so the distance to that
        // point is taken, and a loop is still cut up.
        const auto off = [&](TXY q) {
            return length > 0 ? std::abs((q.x - p0.x) * dy - (q.y - p0.y) * dx) / length : std::hypot(q.x - p0.x, q.y - p0.y);
        };
        // Only the end is stored, as the start is already the last point of the outline. The depth
        // cap limits one curve, the budget the whole drawing; past either the rest is a straight
        // line.
        if (depth >= 16 || budget_ == 0 || std::max(off(p1), off(p2)) <= Flatness) {
            points_.push_back(p3);
            return;
        }
        // Each cut adds one point, so counting cuts counts the points.
        --budget_;
        const auto mid = [](TXY a, TXY b) { return TXY{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        // Halves the curve by repeated midpoints: the two halves meet at `centre` and together
        // follow the same curve.
        const TXY a = mid(p0, p1), b = mid(p1, p2), c = mid(p2, p3), ab = mid(a, b), bc = mid(b, c), centre = mid(ab, bc);
        Flatten(p0, a, ab, centre, depth + 1);
        Flatten(centre, bc, c, p3, depth + 1);
    }

    TAffine m_;
    // A reference, so that what one shape uses up is gone for the shapes after it.
    std::size_t& budget_;
    // These two stay in the shape's own units, in which relative commands and arcs are reckoned;
    // the points below are already in picture pixels.
    TXY start_{}, current_{};
    std::vector<TXY> points_;
    std::vector<std::vector<TXY>> outlines_;
};

// SVG's path data, as far as it reads: a path stops at its first error.
void ReadPath(std::string_view data, TOutlines& out)
{
    // Each command reads all its numbers before it draws. One that is cut short therefore adds
    // nothing, while what was drawn before it stays in `out`.
    TNumbers in(data);
    char command = 0;
    TXY lastControl{};
    char lastCommand = 0;
    const auto point = [&](bool relative, TXY& p) {
        if (!in.Next(p.x) || !in.Next(p.y)) return false;
        if (relative) {
            p.x += out.Current().x;
            p.y += out.Current().y;
        }
        return true;
    };
    while (!in.AtEnd()) {
        // Without a letter the last command repeats: "M0 0 10 0 10 10" is a move and two lines.
        if (const auto letter = in.Letter()) command = *letter;
        else if (command == 0) return;
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Relative points of one command all count from here, since the current point moves only
        // once the command is drawn.
        const TXY here = out.Current();
        TXY p{}, c1{}, c2{};
        switch (upper) {
        case 'M':
            if (!point(relative, p)) return;
            out.MoveTo(p);
            command = relative ? 'l' : 'L'; // further pairs are lines
            break;
        case 'L':
            if (!point(relative, p)) return;
            out.LineTo(p);
            break;
        case 'H': {
            double x = 0;
            if (!in.Next(x)) return;
            out.LineTo({relative ? here.x + x : x, here.y});
            break;
        }
        case 'V': {
            double y = 0;
            if (!in.Next(y)) return;
            out.LineTo({here.x, relative ? here.y + y : y});
            break;
        }
        case 'C':
            if (!point(relative, c1) || !point(relative, c2) || !point(relative, p)) return;
            out.CubicTo(c1, c2, p);
            lastControl = c2;
            break;
        case 'S':
            // The first control mirrors the last one through the current point, so that the curves
            // join smoothly: at (10, 10) after a control at (8, 6) it is (12, 14). After a command
            // other than C or S there is nothing to mirror.
            c1 = (lastCommand == 'C' || lastCommand == 'S') ? TXY{2 * here.x - lastControl.x, 2 * here.y - lastControl.y} : here;
            if (!point(relative, c2) || !point(relative, p)) return;
            out.CubicTo(c1, c2, p);
            lastControl = c2;
            break;
        case 'Q':
            if (!point(relative, c1) || !point(relative, p)) return;
            out.QuadTo(c1, p);
            lastControl = c1;
            break;
        case 'T':
            // Stores the mirrored control as the last one, so a run of T commands mirrors each
            // from the one before.
            c1 = (lastCommand == 'Q' || lastCommand == 'T') ? TXY{2 * here.x - lastControl.x, 2 * here.y - lastControl.y} : here;
            if (!point(relative, p)) return;
            out.QuadTo(c1, p);
            lastControl = c1;
            break;
        case 'A': {
            double rx = 0, ry = 0, angle = 0;
            bool large = false, sweep = false;
            if (!in.Next(rx) || !in.Next(ry) || !in.Next(angle) || !in.Flag(large) || !in.Flag(sweep) || !point(relative, p))
                return;
            // An arc leaves `lastControl` alone; an S or T after it does not look at it, because
            // `lastCommand` is then A.
            out.ArcTo(rx, ry, angle, large, sweep, p);
            break;
        }
        case 'Z':
            out.Close();
            command = 0; // takes no numbers: a number after it ends the path
            break;
        default: return;
        }
        lastCommand = upper;
    }
}

// Compares the name without its prefix, so "href" also finds "xlink:href"; the first match in the
// tag counts. An attribute that is there but empty gives an empty string, a missing one nullopt.
std::optional<std::string> Attribute(const xmlNode* node, const char* name)
{
    for (const xmlAttr* a = node->properties; a; a = a->next)
        if (std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0) {
            // libxml2 allocates this copy, which has to go back through xmlFree; it may be null
            // for an empty value.
            xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
            std::string text = value ? reinterpret_cast<const char*>(value) : "";
            xmlFree(value);
            return text;
        }
    return std::nullopt;
}

// A presentation property: the style attribute's declaration, else the attribute.
std::optional<std::string> Property(const xmlNode* node, std::string_view name)
{
    // Not returned at the first match, as the last declaration of a name wins: "fill:red;
    // fill:none" gives "none".
    std::optional<std::string> found;
    if (const auto style = Attribute(node, "style")) {
        std::string_view rest = *style;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            const std::string_view declaration = rest.substr(0, end);
            rest.remove_prefix(std::min(rest.size(), end + 1));
            const std::size_t colon = declaration.find(':');
            if (colon == std::string_view::npos || Trimmed(declaration.substr(0, colon)) != name) continue;
            std::string_view value = Trimmed(declaration.substr(colon + 1));
            // Cuts off "!important", so that callers can compare the bare value with words such as
            // "none".
            if (const std::size_t bang = value.find('!'); bang != std::string_view::npos) value = Trimmed(value.substr(0, bang));
            found = std::string(value);
        }
    }
    if (found) return found;
    if (auto value = Attribute(node, std::string(name).c_str())) return std::string(Trimmed(*value));
    return std::nullopt;
}

bool IsSvg(const xmlNode* node, const char* name)
{
    // An element in no namespace counts as SVG, so that a file without the xmlns declaration still
    // reads. Text and comments fail on the type, which has to be tested before `ns` is looked at.
    return node->type == XML_ELEMENT_NODE && (!node->ns || !node->ns->href ||
                                              std::strcmp(reinterpret_cast<const char*>(node->ns->href), SvgNamespace) == 0) &&
           (!name || std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0);
}

std::string Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The elements that make a region, each of one shape.
bool IsShape(std::string_view element)
{
    constexpr std::string_view shapes[] = {"rect", "circle", "ellipse", "polygon", "polyline", "path"};
    return std::ranges::find(shapes, element) != std::end(shapes);
}

// A length in user units; percentages of `reference`.
double Length(const std::optional<std::string>& text, double reference, double otherwise = 0)
{
    // `otherwise` stands in for a length that is missing, does not read, or has a unit not in the
    // table.
    if (!text) return otherwise;
    const std::string_view value = Trimmed(*text);
    double number = 0;
    const char* from = value.data() + (value.starts_with('+') ? 1 : 0);
    const auto [past, error] = std::from_chars(from, value.data() + value.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return otherwise;
    const std::string_view unit = Trimmed(std::string_view(past, static_cast<std::size_t>(value.data() + value.size() - past)));
    // Pixels at 96 to the inch, so "72pt" is 96. The font units em and ex are fixed sizes, as no
    // font is looked at.
    static const std::map<std::string_view, double> units = {{"", 1},       {"px", 1},       {"in", 96},
                                                            {"cm", 96 / 2.54}, {"mm", 9.6 / 2.54}, {"pt", 96.0 / 72},
                                                            {"pc", 16},     {"em", 16},      {"ex", 8}};
    if (unit == "%") return number * reference / 100;
    const auto found = units.find(unit);
    return found == units.end() ? otherwise : number * found->second;
}

// The element's viewBox as min-x, min-y, width and height; none where it
// has none of a size, which is how browsers take one that does not read.
std::optional<std::vector<double>> ViewBox(const xmlNode* node)
{
    const auto box = Attribute(node, "viewBox");
    std::vector<double> v = box ? NumberList(*box) : std::vector<double>();
    // A zero width or height has to be refused here, since ViewBoxTransform divides by both.
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return v;
}

// What a viewBox does in a viewport of width x height: preserveAspectRatio's
// alignment and meet or slice (xMidYMid meet unless it says).
TAffine ViewBoxTransform(const xmlNode* node, double width, double height)
{
    const auto box = ViewBox(node);
    if (!box) return {};
    const std::vector<double>& v = *box;
    const std::string aspect = Attribute(node, "preserveAspectRatio").value_or("xMidYMid meet");
    // The scales that fill the viewport exactly, each axis on its own; "none" keeps them as they
    // are.
    double sx = width / v[2], sy = height / v[3];
    double tx = -v[0] * sx, ty = -v[1] * sy;
    if (aspect.find("none") == std::string::npos) {
        const double s = aspect.find("slice") != std::string::npos ? std::max(sx, sy) : std::min(sx, sy);
        // The space left over, negative where "slice" overflows. A viewBox of 100 x 50 in 200 x
        // 200 has scales 2 and 4; meet takes 2, which leaves 100 pixels of height, and YMid puts
        // 50 of them above.
        const double roomX = width - v[2] * s, roomY = height - v[3] * s;
        const double ax = aspect.find("xMin") != std::string::npos ? 0 : aspect.find("xMax") != std::string::npos ? roomX : roomX / 2;
        const double ay = aspect.find("YMin") != std::string::npos ? 0 : aspect.find("YMax") != std::string::npos ? roomY : roomY / 2;
        sx = sy = s;
        tx = ax - v[0] * s;
        ty = ay - v[1] * s;
    }
    return {sx, 0, 0, sy, tx, ty};
}

// What an element hands down to those inside it. It is passed by value, so that a change made for
// one element reaches its children but not its siblings.
struct TContext {
    TAffine ToPicture;
    // These have no default and must be set before the walk starts.
    double ViewportWidth, ViewportHeight; // user units, for percentages
    std::string Fill = "black", Stroke = "none", Visibility = "visible";
    // Unset outside any link, which is not the same as a link whose address is empty.
    std::optional<std::string> Url;
    std::string Target, LinkAlt;
    int UseDepth = 0;

    // What a percentage of a length neither across nor down (a radius) is of.
    double Diagonal() const { return std::hypot(ViewportWidth, ViewportHeight) / std::sqrt(2.0); }
};

// Keeps pointers into the document and a reference to the name, so both have to outlive it.
class TShapeReader {
public:
    // `drawing`: the whole picture, in its pixels.
    TShapeReader(const xmlDoc& document, const std::string& name, const TBounds& drawing) : name_(name), drawing_(drawing)
    {
        // All ids are gathered before the walk, because a use may refer to an element further
        // down.
        IndexIds(xmlDocGetRootElement(&document));
    }

    void Read(const xmlNode* node, TContext context)
    {
        // Also passes over text, comments and elements of other namespaces with all they hold.
        // Once the count is past its cap, each further call ends here.
        if (!IsSvg(node, nullptr) || read_ > MostElementsRead) return;
        // Only the call that crosses the cap gets this far, so the note appears once.
        if (++read_ > MostElementsRead) {
            notes_.push_back({TRANSLATABLE("TMessage", "%1: its use references make more than %2 elements; the shapes "
                                                       "past them are left out"),
                              {name_, MostElementsRead}});
            return;
        }
        // The walk ends here, as nothing inside can show itself again; its shapes are counted for
        // the note alone.
        if (Property(node, "display") == "none") {
            hidden_ += CountShapes(node);
            return;
        }
        // Merely recorded on the way down and judged at the shape, since a child may set
        // visibility back to "visible" inside a hidden group.
        Inherit(node, context);
        if (const auto transform = Attribute(node, "transform")) context.ToPicture = context.ToPicture * ParseTransform(*transform);
        const std::string element = Name(node);
        if (element == "svg" || element == "g" || element == "a" || element == "switch") {
            if (element == "a") Link(node, context);
            // The outermost svg is left out, because RegionsFromSvg has already put its viewBox
            // into the context.
            if (element == "svg" && node->parent && node->parent->type == XML_ELEMENT_NODE) NestedViewport(node, context);
            for (const xmlNode* child = node->children; child; child = child->next) Read(child, context);
        } else if (element == "use") {
            Use(node, context);
        } else if (element == "style") {
            styleSheet_ = true;
        } else if (IsShape(element)) {
            Shape(node, element, context);
        }
        // Anything else (defs, symbol, clipPath, mask, marker, pattern, text, image...) makes no region itself.
    }

    TImportedRegions Finish()
    {
        // Has to run before the notes, as it completes the count of shapes left out.
        KeepTopmost();
        if (hidden_ > 0)
            notes_.push_back(TMessage::Counted(TRANSLATABLE("TMessage", "%1: 1 shape that draws nothing (display none, hidden, "
                                                                        "no fill and no stroke, or no size) left out"),
                                               TRANSLATABLE_N("TMessage", "%1: %n shapes that draw nothing (display none, "
                                                                          "hidden, no fill and no stroke, or no size) left out"),
                                               hidden_, {name_}));
        if (styleSheet_)
            notes_.push_back({TRANSLATABLE("TMessage", "%1: its style sheet is not read; shapes it alone hides or shows "
                                                       "are taken as their attributes say"),
                              {name_}});
        if (beyond_ > 0)
            notes_.push_back(TMessage::Counted(TRANSLATABLE("TMessage", "%1: 1 shape past the %2 regions a map holds left out"),
                                               TRANSLATABLE_N("TMessage", "%1: %n shapes past the %2 regions a map holds left out"),
                                               beyond_, {name_, MaxRegions}));
        // A later shape is drawn over an earlier one, and a browser follows
        // the first area that holds a click: the topmost shape comes first,
        // so that a click goes where the drawing shows it.
        std::ranges::reverse(regions_);
        return {std::move(regions_), std::move(notes_)};
    }

private:
    void IndexIds(const xmlNode* node)
    {
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            // emplace keeps the first element of an id that occurs twice.
            if (const auto id = Attribute(node, "id")) ids_.emplace(*id, node);
            IndexIds(node->children);
        }
    }

    // Counts the shapes written under `node`, itself included; uses are not followed.
    int CountShapes(const xmlNode* node) const
    {
        int count = IsSvg(node, nullptr) && IsShape(Name(node));
        for (const xmlNode* child = node->children; child; child = child->next) count += CountShapes(child);
        return count;
    }

    // "inherit" and a missing property both leave the parent's value standing.
    static void Inherit(const xmlNode* node, TContext& context)
    {
        if (auto fill = Property(node, "fill"); fill && *fill != "inherit") context.Fill = *fill;
        if (auto stroke = Property(node, "stroke"); stroke && *stroke != "inherit") context.Stroke = *stroke;
        if (auto visibility = Property(node, "visibility"); visibility && *visibility != "inherit")
            context.Visibility = *visibility;
    }

    static void Link(const xmlNode* node, TContext& context)
    {
        if (const auto href = Attribute(node, "href")) context.Url = CleanedLink(*href);
        context.Target = Attribute(node, "target").value_or("");
        // Kept as the text for shapes in the link that have none of their own; Texts falls back on
        // it.
        context.LinkAlt = Attribute(node, "aria-label").value_or(Title(node));
    }

    static std::string Title(const xmlNode* node)
    {
        for (const xmlNode* child = node->children; child; child = child->next)
            if (IsSvg(child, "title")) {
                // The text of all that lies inside the title, in a copy that has to be freed with
                // xmlFree.
                xmlChar* text = xmlNodeGetContent(child);
                std::string title = text ? std::string(Trimmed(reinterpret_cast<const char*>(text))) : "";
                xmlFree(text);
                return title;
            }
        return {};
    }

    static void NestedViewport(const xmlNode* node, TContext& context)
    {
        // All four lengths are read against the outer viewport, so they come before the context
        // changes. A missing width or height takes the whole of it.
        const double x = Length(Attribute(node, "x"), context.ViewportWidth);
        const double y = Length(Attribute(node, "y"), context.ViewportHeight);
        const double width = Length(Attribute(node, "width"), context.ViewportWidth, context.ViewportWidth);
        const double height = Length(Attribute(node, "height"), context.ViewportHeight, context.ViewportHeight);
        // Read from the right: the viewBox is fitted to the inner viewport, which is then moved to
        // x, y, and the outer transform comes last.
        context.ToPicture = context.ToPicture * Translation(x, y) * ViewBoxTransform(node, width, height);
        context.ViewportWidth = width;
        context.ViewportHeight = height;
    }

    void Use(const xmlNode* node, TContext context)
    {
        const auto href = Attribute(node, "href");
        // Only an element of this same document can be used; any other reference draws nothing.
        if (!href || !href->starts_with('#') || context.UseDepth >= MostUseDepth) return;
        const auto target = ids_.find(href->substr(1));
        if (target == ids_.end() || !IsSvg(target->second, nullptr)) return;
        // Catches a use that refers to itself or to an element around it. Longer rings, through a
        // second use, run until the depth cap above stops them.
        for (const xmlNode* up = node; up; up = up->parent)
            if (up == target->second) return; // a use inside what it uses
        // The use's own transform is already in the context, so x and y move the element first and
        // that transform acts on the result.
        context.ToPicture = context.ToPicture * Translation(Length(Attribute(node, "x"), context.ViewportWidth),
                                                            Length(Attribute(node, "y"), context.ViewportHeight));
        ++context.UseDepth;
        // Read makes nothing of a symbol, so that one merely defined draws nothing; its children
        // are therefore read from here, after the steps Read would have taken for display and
        // inheritance.
        if (IsSvg(target->second, "symbol")) {
            if (Property(target->second, "display") == "none") return;
            Inherit(target->second, context);
            const double width = Length(Attribute(node, "width"), context.ViewportWidth, context.ViewportWidth);
            const double height = Length(Attribute(node, "height"), context.ViewportHeight, context.ViewportHeight);
            context.ToPicture = context.ToPicture * ViewBoxTransform(target->second, width, height);
            for (const xmlNode* child = target->second->children; child; child = child->next) Read(child, context);
        } else {
            Read(target->second, context);
        }
    }

    // The shape's outlines in picture pixels, or none when it has no size. The percentages follow
    // the axis of each length, and the radius of a circle follows the diagonal.
    std::vector<std::vector<TXY>> Outlines(const xmlNode* node, const std::string& element, const TContext& context)
    {
        TOutlines out(context.ToPicture, curveBudget_);
        const auto length = [&](const char* name, double reference) { return Length(Attribute(node, name), reference); };
        const double w = context.ViewportWidth, h = context.ViewportHeight, diagonal = context.Diagonal();
        if (element == "rect") {
            const double x = length("x", w), y = length("y", h), width = length("width", w), height = length("height", h);
            if (width <= 0 || height <= 0) return {};
            double rx = length("rx", w), ry = length("ry", h);
            // A radius that is missing takes the other one's value. This comes before the
            // clamping, so that each is then held to half of its own side: rx = 30 alone on a 40 x
            // 100 rect gives 20 and 30.
            if (!Attribute(node, "rx")) rx = ry;
            if (!Attribute(node, "ry")) ry = rx;
            rx = std::clamp(rx, 0.0, width / 2);
            ry = std::clamp(ry, 0.0, height / 2);
            // Runs clockwise from the left end of the top edge. Each line ends where the next
            // corner's arc begins, which EllipseArc relies on.
            out.MoveTo({x + rx, y});
            out.LineTo({x + width - rx, y});
            if (rx > 0 && ry > 0) out.EllipseArc({x + width - rx, y + ry}, rx, ry, 0, -Pi / 2, Pi / 2);
            out.LineTo({x + width, y + height - ry});
            if (rx > 0 && ry > 0) out.EllipseArc({x + width - rx, y + height - ry}, rx, ry, 0, 0, Pi / 2);
            out.LineTo({x + rx, y + height});
            if (rx > 0 && ry > 0) out.EllipseArc({x + rx, y + height - ry}, rx, ry, 0, Pi / 2, Pi / 2);
            out.LineTo({x, y + ry});
            if (rx > 0 && ry > 0) out.EllipseArc({x + rx, y + ry}, rx, ry, 0, Pi, Pi / 2);
        } else if (element == "circle" || element == "ellipse") {
            const bool circle = element == "circle";
            const double rx = circle ? length("r", diagonal) : length("rx", w);
            const double ry = circle ? rx : Attribute(node, "ry") ? length("ry", h) : rx;
            if (rx <= 0 || ry <= 0) return {};
            const TXY centre{length("cx", w), length("cy", h)};
            // Angle 0 lies at the right end of the horizontal axis, so the full turn starts there.
            out.MoveTo({centre.x + rx, centre.y});
            out.EllipseArc(centre, rx, ry, 0, 0, 2 * Pi);
        } else if (element == "polygon" || element == "polyline") {
            const std::vector<double> v = NumberList(Attribute(node, "points").value_or(""));
            // An odd number at the end has no partner and is dropped. A polyline is taken like a
            // polygon, as its fill closes it.
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                if (i == 0) out.MoveTo({v[0], v[1]});
                else out.LineTo({v[i], v[i + 1]});
            }
        } else {
            ReadPath(Attribute(node, "d").value_or(""), out);
        }
        return out.Finished();
    }

    static double Area(const std::vector<TXY>& outline)
    {
        // The cross products of neighbouring points add up to twice the area, with a sign for the
        // direction that abs removes: a 10 x 10 square gives 200 and so 100. The modulo supplies
        // the closing edge.
        double twice = 0;
        for (std::size_t i = 0, n = outline.size(); i < n; ++i)
            twice += outline[i].x * outline[(i + 1) % n].y - outline[(i + 1) % n].x * outline[i].y;
        return std::abs(twice) / 2;
    }

    static std::int32_t Whole(double v)
    {
        // Clamped before the cast, since casting a double outside the range of the integer is
        // undefined.
        return static_cast<std::int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0));
    }

    // A rectangle or a circle as the browser's rect or circle area, where the
    // transform keeps it one.
    static bool AsBox(const xmlNode* node, const std::string& element, const TContext& context, TMapElement& slot)
    {
        const TAffine& m = context.ToPicture;
        const auto length = [&](const char* name, double reference) { return Length(Attribute(node, name), reference); };
        const double w = context.ViewportWidth, h = context.ViewportHeight;
        // Without b and c the sides stay parallel to the axes. Rounded corners, or a turn of even
        // 90 degrees, lead to the polygon instead.
        if (element == "rect" && m.b == 0 && m.c == 0 && !Attribute(node, "rx") && !Attribute(node, "ry")) {
            const double x = length("x", w), y = length("y", h);
            const TXY a = m({x, y}), b = m({x + length("width", w), y + length("height", h)});
            slot.Shape = rsRect;
            // A negative scale swaps the corners, so they are sorted again to keep the top left
            // one first.
            slot.Points[0] = {Whole(std::min(a.x, b.x)), Whole(std::min(a.y, b.y))};
            slot.Points[1] = {Whole(std::max(a.x, b.x)), Whole(std::max(a.y, b.y))};
        } else if (element == "circle" && std::abs(std::abs(m.a) - std::abs(m.d)) < 1e-9 &&
                   std::abs(std::abs(m.b) - std::abs(m.c)) < 1e-9 && std::abs(m.a * m.b + m.c * m.d) < 1e-9) {
            // The conditions above hold where both axes are scaled alike and stay at right angles,
            // as under turning, mirroring and even scaling; the hypot is then that scale, and a
            // scale of 2 makes a radius of 5 into 10.
            const TXY centre = m({length("cx", w), length("cy", h)});
            const std::int32_t r = Whole(length("r", context.Diagonal()) * std::hypot(m.a, m.b));
            const TPoint c{Whole(centre.x), Whole(centre.y)};
            slot.Shape = rsCircle;
            // A circle is stored by the box around it, its centre halfway between the two corners.
            slot.Points[0] = {c.X - r, c.Y - r};
            slot.Points[1] = {c.X + r, c.Y + r};
        } else {
            return false;
        }
        // The index of the last point in use, so both points count.
        slot.LastPoint = 1;
        return true;
    }

    void Shape(const xmlNode* node, const std::string& element, const TContext& context)
    {
        if (context.Visibility == "hidden" || context.Visibility == "collapse" ||
            (context.Fill == "none" && context.Stroke == "none")) {
            ++hidden_;
            return;
        }
        // Traced even for a rect or circle that AsBox will take, because an empty result is how a
        // shape without size is found.
        std::vector<std::vector<TXY>> outlines = Outlines(node, element, context);
        if (outlines.empty()) {
            ++hidden_;
            return;
        }
        TRegion region{};
        if (!AsBox(node, element, context, region.Element)) {
            // A region has one outline, so holes and smaller parts are given up for the one of the
            // largest area.
            const auto largest = std::max_element(outlines.begin(), outlines.end(),
                                                  [](const auto& a, const auto& b) { return Area(a) < Area(b); });
            std::vector<TPoint> corners;
            for (const TXY p : *largest) {
                const TPoint whole{Whole(p.x), Whole(p.y)};
                // Rounding puts many points of a flattened curve on the same pixel; only the first
                // of each run is kept.
                if (corners.empty() || corners.back().X != whole.X || corners.back().Y != whole.Y) corners.push_back(whole);
            }
            // An outline that returns to its start holds that point twice, and a region closes by
            // itself.
            while (corners.size() > 1 && corners.back().X == corners.front().X && corners.back().Y == corners.front().Y)
                corners.pop_back();
            // The shape has shrunk to a dot or a line between whole pixels, which encloses nothing
            // to click.
            if (corners.size() < 3) {
                ++hidden_;
                return;
            }
            if (outlines.size() > 1)
                notes_.push_back({TRANSLATABLE("TMessage", "%1: %2 has %3 outlines; its largest became a region"),
                                  {name_, Described(node, element), outlines.size()}});
            region = PolygonRegion(SimplifiedCorners(corners, MaxCorners));
        }
        // A shape without a link that covers the whole drawing is its
        // background: as a region it would catch every click past the others.
        if (!context.Url && ElementCovers(TShape(region), drawing_)) {
            notes_.push_back({TRANSLATABLE("TMessage", "%1: %2 covers the whole drawing and has no link; it was taken "
                                                       "as the background and left out"),
                              {name_, Described(node, element)}});
            return;
        }
        Texts(node, context, region);
        regions_.push_back(std::move(region));
        // Trimming at twice the limit, and not at each shape past it, bounds the memory while the
        // costly erase from the front runs only once per MaxRegions shapes. Regions are added one
        // at a time, so the equality cannot be missed.
        if (regions_.size() == 2 * static_cast<std::size_t>(MaxRegions)) KeepTopmost();
    }

    // Past the regions a map holds, the shapes drawn over the others are
    // kept, as they are the ones the drawing shows; the earliest go.
    void KeepTopmost()
    {
        if (regions_.size() <= static_cast<std::size_t>(MaxRegions)) return;
        // The regions stand in drawing order until Finish reverses them, so the earliest are at
        // the front: with a limit of 100 and 130 shapes, the first 30 go.
        const std::size_t past = regions_.size() - static_cast<std::size_t>(MaxRegions);
        regions_.erase(regions_.begin(), regions_.begin() + static_cast<std::ptrdiff_t>(past));
        beyond_ += static_cast<int>(past);
    }

    static TMessage Described(const xmlNode* node, const std::string& element)
    {
        // Names a shape for a note so that it can be found in the file: by its id, or else by its
        // line.
        if (const auto id = Attribute(node, "id")) return {TRANSLATABLE("TMessage", "the %1 \"%2\""), {element, *id}};
        return {TRANSLATABLE("TMessage", "the %1 on line %2"), {element, xmlGetLineNo(node)}};
    }

    static void Texts(const xmlNode* node, const TContext& context, TRegion& region)
    {
        if (context.Url) StoreText(region.Element.URL, *context.Url);
        else region.Extra.NoLink = true;
        StoreText(region.Element.TargetFrame, context.Target);
        // The shape's own title comes first, then its aria-label, then the text of the link around
        // it.
        std::string alt = Title(node);
        if (alt.empty()) alt = Attribute(node, "aria-label").value_or(context.LinkAlt);
        StoreText(region.Element.AltText, alt);
        // Kept beside the region as attributes of its area; a value longer than an attribute may
        // be is left out.
        TAttributeList others;
        for (const char* name : {"id", "class"})
            if (const auto value = Attribute(node, name); value && value->size() <= MaxAttributeValueBytes)
                others.push_back({name, *value});
        region.Extra.Attributes = std::move(others);
    }

    const std::string& name_;
    TBounds drawing_;
    // Points into the document and owns nothing.
    std::map<std::string, const xmlNode*, std::less<>> ids_;
    std::vector<TRegion> regions_;
    std::vector<TMessage> notes_;
    // Shapes that draw nothing, for the note in Finish.
    int hidden_ = 0;
    int beyond_ = 0;
    // Elements read so far, counted again for each use that reads them.
    std::size_t read_ = 0;
    bool styleSheet_ = false;
    std::size_t curveBudget_ = MostCurvePoints;
};

} // namespace

// The regions of the drawing, shown at the size of `viewport`, topmost first. The document must
// have a root element, as one from ParseSvgDocument has.
TImportedRegions RegionsFromSvg(const xmlDoc& svg, const std::string& name, TSvgViewport viewport)
{
    const xmlNode* root = xmlDocGetRootElement(&svg);
    TContext context;
    context.ToPicture = ViewBoxTransform(root, viewport.Width, viewport.Height);
    const auto box = ViewBox(root);
    // With a viewBox, percentages refer to its size, since lengths in the drawing are in its
    // units; the transform above brings them to pixels.
    context.ViewportWidth = box ? (*box)[2] : viewport.Width;
    context.ViewportHeight = box ? (*box)[3] : viewport.Height;
    TShapeReader reader(svg, name,
                        {0, 0, static_cast<std::int64_t>(std::lround(viewport.Width)),
                         static_cast<std::int64_t>(std::lround(viewport.Height))});
    reader.Read(root, context);
    return reader.Finish();
}

TImportedMap ImportSvgMap(const xmlDoc& svg, const std::string& path, TSvgViewport viewport, const std::string& mapName)
{
    TImportedRegions found = RegionsFromSvg(svg, path, viewport);
    // The regions come topmost first, so filling up from the front keeps the ones drawn over the
    // others.
    std::int64_t corners = 0;
    std::size_t fit = 0;
    for (; fit < found.Regions.size(); ++fit) {
        corners += CornerTotal(std::span(&found.Regions[fit], 1));
        // Stops at the first region that does not fit, even if a smaller one follows: with a limit
        // of 100, totals of 60, 30, 20 and 5 keep the first two. What is kept is thus one run from
        // the front.
        if (corners > MaxMapCorners) break;
    }
    if (fit < found.Regions.size())
        found.Notes.push_back(TMessage::Counted(TRANSLATABLE("TMessage", "%1: 1 shape past the %2 corners a map holds left out"),
                                                TRANSLATABLE_N("TMessage", "%1: %n shapes past the %2 corners a map holds left out"),
                                                static_cast<int>(found.Regions.size() - fit), {path, MaxMapCorners}));
    TImportedMap imported;
    imported.Record = std::make_unique<TImageMap>();
    // Taken from the field's own type, so that this check follows if the field's size changes.
    constexpr std::size_t MostPathBytes = decltype(imported.Record->GraphicFile)::MaxBytes;
    // A path that is too long is left out whole, as a shortened one would name another file.
    if (path.size() <= MostPathBytes) StoreText(imported.Record->GraphicFile, path);
    else
        found.Notes.push_back({TRANSLATABLE("TMessage", "%1 is a longer path than the %2 bytes a map holds: the map "
                                                        "names no picture"),
                               {path, MostPathBytes}});
    StoreText(imported.Record->MapName, mapName.empty() ? std::string(FileNameWithoutExtension(path)) : mapName);
    // Takes only the regions that fit; the others go with `found`.
    imported.Record->SetRegions(std::span(found.Regions.data(), fit));
    imported.Notes = std::move(found.Notes);
    return imported;
}
