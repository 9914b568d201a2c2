#include "import/PageBounds.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/MapDocument.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// ASCII letters only, so the bytes of other characters pass unchanged whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsLower(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return Lower(a) == b; });
}

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that hold nothing.
constexpr std::array<std::string_view, 19> Empty = {"area",  "base", "basefont", "bgsound", "br",    "col",  "embed",
                                                    "frame", "hr",   "image",    "img",     "input", "keygen", "link",
                                                    "meta",  "param", "source",  "track",   "wbr"};
// Start tags that close an open paragraph.
constexpr std::array<std::string_view, 40> ParagraphClosers = {
    "p",      "address", "article", "aside",  "blockquote", "center", "details", "dialog",  "dir",    "div",
    "dl",     "fieldset", "figcaption", "figure", "footer",   "form",   "h1",      "h2",      "h3",     "h4",
    "h5",     "h6",      "header",  "hgroup", "hr",         "li",     "listing", "main",    "menu",   "nav",
    "ol",     "pre",     "section", "summary", "table",     "ul",     "dd",      "dt",      "xmp",    "plaintext"};
// Elements a search for an open paragraph does not look past.
constexpr std::array<std::string_view, 12> ButtonScope = {"applet", "caption", "html",     "table", "td",  "th",
                                                          "marquee", "object",  "template", "svg",   "math", "button"};
// Elements a search for an open list item does not look past: the special
// ones but address, div and p.
constexpr std::array<std::string_view, 44> ListItemStops = {
    "applet",  "article", "aside",   "blockquote", "body",   "button",   "caption", "center",  "colgroup", "dd",
    "details", "dir",     "dl",      "dt",         "fieldset", "figcaption", "figure", "footer", "form",   "frameset",
    "h1",      "h2",      "h3",      "h4",         "h5",     "h6",       "header",  "hgroup",  "html",     "li",
    "listing", "main",    "marquee", "menu",       "nav",    "object",   "ol",      "pre",     "section",  "select",
    "table",   "td",      "th",      "ul"};
// Table parts that the start of another close when they are the newest open element.
bool TablePartClosedBy(std::string_view open, std::string_view starting)
{
    constexpr std::array<std::string_view, 6> parts = {"td", "th", "tr", "tbody", "thead", "tfoot"};
    // The order of `parts` carries the ranks: positions 0 and 1 are cells, 2 is the row, 3 to 5
    // are sections. A name added or moved shifts them. -1 is for what is no table part.
    const auto rank = [&](std::string_view name) { // cells 0, rows 1, sections 2
        const auto at = std::find(parts.begin(), parts.end(), name);
        return at == parts.end() ? -1 : at - parts.begin() < 2 ? 0 : at - parts.begin() < 3 ? 1 : 2;
    };
    const int closing = rank(open), by = rank(starting);
    // With tbody, tr and td open, a new "tr" (1) closes the td (0) and the tr (1) but leaves the
    // tbody (2); a "div" (-1) closes none of them.
    return closing >= 0 && by >= closing;
}

// Elements past which an end tag does not reach down to close another; a
// table's own end tags reach past all but another table.
constexpr std::array<std::string_view, 11> ScopeEnds = {"applet", "caption", "html",   "table", "td",  "th",
                                                        "marquee", "object",  "template", "svg",   "math"};
constexpr std::array<std::string_view, 3> TableScopeEnds = {"html", "table", "template"};
constexpr std::array<std::string_view, 9> TableParts = {"table", "caption", "colgroup", "tbody", "thead",
                                                        "tfoot", "tr",      "td",       "th"};

constexpr std::array<std::string_view, 6> Headings = {"h1", "h2", "h3", "h4", "h5", "h6"};
// Where the parser is in a table itself, not in one of its cells.
constexpr std::array<std::string_view, 5> TableBodies = {"table", "tbody", "thead", "tfoot", "tr"};
// Elements past which the list of formatting elements does not reach.
constexpr std::array<std::string_view, 8> FormattingMarkers = {"applet", "caption", "html",    "marquee",
                                                               "object", "td",      "template", "th"};

// Elements whose content is text, up to their own end tag.
constexpr std::array<std::string_view, 8> RawText = {"script", "style",    "xmp",   "iframe",
                                                     "noembed", "noframes", "textarea", "title"};

class TBoundsCheck {
public:
    TBoundsCheck(std::string_view page, const TMessage& name) : page_(page), name_(name) {}

    void Run()
    {
        while (at_ < page_.size()) {
            const std::size_t open = page_.find('<', at_);
            if (open == std::string_view::npos || open + 1 >= page_.size()) return;
            at_ = open + 1;
            const char next = page_[at_];
            // A "<" that fits none of these branches is text, as in "a < b": at_ already stands
            // past it, so the search just goes on.
            if (IsAlpha(next)) StartTag();
            else if (next == '/' && at_ + 1 < page_.size() && IsAlpha(page_[at_ + 1])) EndTag();
            else if (page_.substr(at_).starts_with("!--")) SkipPast(3, "-->");
            else if (page_.substr(at_).starts_with("![CDATA[") && foreign_ > 0) SkipPast(8, "]]>");
            else if (next == '!' || next == '?' || next == '/') SkipPast(1, ">");
        }
    }

private:
    // Refuses the page for what `form` says of it: its %1 is the page's
    // name, its %2 the bound.
    [[noreturn]] void Refuse(const char* form, TMessage bound) const
    {
        throw Exception({TRANSLATABLE("TMessage", "%1, more than this editor reads (a bound that keeps reading a page "
                                                  "quick; no real page comes near it)."),
                         {TMessage(form, {name_, std::move(bound)})}});
    }

    // Without an `end` the rest of the page counts as skipped, which ends Run's loop.
    void SkipPast(std::size_t skip, std::string_view end)
    {
        const std::size_t found = page_.find(end, at_ + skip);
        at_ = found == std::string_view::npos ? page_.size() : found + end.size();
    }

    std::string TagName()
    {
        std::string name;
        while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '/' && page_[at_] != '>')
            name += Lower(page_[at_++]);
        return name;
    }

    // The attributes up to the tag's end, counted; true when it ends in "/>".
    bool Attributes()
    {
        std::size_t count = 0;
        bool selfClosing = false;
        while (at_ < page_.size()) {
            const char c = page_[at_];
            if (c == '>') {
                ++at_;
                return selfClosing;
            }
            selfClosing = c == '/';
            if (IsSpace(c) || c == '/') {
                ++at_;
                continue;
            }
            // A name, then perhaps "=" and a value.
            const std::size_t nameStart = at_++;
            while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '/' && page_[at_] != '>' &&
                   page_[at_] != '=')
                ++at_;
            const bool coords = EqualsLower(page_.substr(nameStart, at_ - nameStart), "coords");
            if (++count > MaxTagAttributes) Refuse(TRANSLATABLE("TMessage", "%1 has a tag with more than %2 attributes"), MaxTagAttributes);
            if (++attributes_ > MaxPageAttributes) Refuse(TRANSLATABLE("TMessage", "%1 has more than %2 attributes"), MaxPageAttributes);
            while (at_ < page_.size() && IsSpace(page_[at_])) ++at_;
            if (at_ >= page_.size() || page_[at_] != '=') continue;
            ++at_;
            while (at_ < page_.size() && IsSpace(page_[at_])) ++at_;
            const std::size_t valueStart = at_;
            if (at_ < page_.size() && (page_[at_] == '"' || page_[at_] == '\'')) {
                const std::size_t close = page_.find(page_[at_], at_ + 1);
                at_ = close == std::string_view::npos ? page_.size() : close + 1;
            } else {
                while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '>') ++at_;
            }
            if (coords) CountCorners(page_.substr(valueStart, at_ - valueStart));
        }
        return selfClosing;
    }

    void StartTag()
    {
        const std::string name = TagName();
        const bool selfClosing = Attributes();
        Counted();
        if (OneOf(name, RawText)) {
            SkipToEndTag(name);
            return;
        }
        if (name == "plaintext") {
            at_ = page_.size();
            return;
        }
        if (OneOf(name, Empty) || (selfClosing && foreign_ > 0)) return;
        // A form inside a form is no element at all.
        if (name == "form" && formOpen_ && open_["template"] == 0) return;
        if (name == "form") formOpen_ = true;
        CloseWhatItEnds(name);
        open_[name] += 1;
        if (name == "svg" || name == "math") ++foreign_;
        stack_.push_back(name);
        if (stack_.size() > MaxNestingDepth)
            Refuse(TRANSLATABLE("TMessage", "%1 nests its elements more than %2 deep"), MaxNestingDepth);
    }

    // What a browser closes before it opens `name`: a paragraph, a list
    // item or definition, an option, a table's cell, row or section.
    void CloseWhatItEnds(const std::string& name)
    {
        if (OneOf(std::string_view(name), ParagraphClosers)) CloseFound("p", ButtonScope);
        if (name == "li") CloseFound("li", ListItemStops);
        if (name == "dd" || name == "dt") {
            CloseFound("dd", ListItemStops);
            CloseFound("dt", ListItemStops);
        }
        if ((name == "option" || name == "optgroup") && !stack_.empty() && stack_.back() == "option") Pop();
        if (name == "optgroup" && !stack_.empty() && stack_.back() == "optgroup") Pop();
        while (!stack_.empty() && TablePartClosedBy(stack_.back(), name)) Pop();
        // A link or nobr inside another: the adoption agency takes the
        // older out of the tree's path (what it held is opened again).
        if (name == "a") RemoveNewest("a", FormattingMarkers);
        if (name == "nobr") RemoveNewest("nobr", ScopeEnds);
        if (OneOf(std::string_view(name), Headings) && !stack_.empty() && OneOf(std::string_view(stack_.back()), Headings))
            Pop();
        if (name == "button") CloseFound("button", ScopeEnds);
        // A table straight inside a table (not in a cell) ends the first.
        if (name == "table" && !stack_.empty() && OneOf(std::string_view(stack_.back()), TableBodies))
            CloseFound("table", TableScopeEnds);
    }

    // Where the newest open `name` lies (its depth), looking no further
    // than an element of `stops`; 0 for nowhere.
    template <std::size_t N>
    std::size_t Newest(std::string_view name, const std::array<std::string_view, N>& stops)
    {
        if (open_[std::string(name)] == 0) return 0;
        for (std::size_t depth = stack_.size(); depth > 0; --depth) {
            const std::string_view at = stack_[depth - 1];
            if (at == name) return depth;
            if (OneOf(at, stops)) return 0;
        }
        return 0;
    }

    // Closes down to the newest open `name`, looking no further than an element of `stops`.
    template <std::size_t N>
    void CloseFound(std::string_view name, const std::array<std::string_view, N>& stops)
    {
        if (const std::size_t depth = Newest(name, stops))
            while (stack_.size() >= depth) Pop();
    }

    // Takes the newest open `name` out of the stack, looking no further than an element of `stops`.
    template <std::size_t N>
    void RemoveNewest(std::string_view name, const std::array<std::string_view, N>& stops)
    {
        if (const std::size_t depth = Newest(name, stops)) {
            open_[std::string(name)] -= 1;
            stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(depth - 1));
        }
    }

    void EndTag()
    {
        ++at_;
        const std::string name = TagName();
        Attributes();
        Counted();
        if (name == "form" && open_["template"] == 0) formOpen_ = false;
        if (open_[name] == 0) return;
        // Closes the elements down to the newest `name`, unless a table, a
        // cell or the like lies between, which the end tag does not reach past.
        const bool tablePart = OneOf(std::string_view(name), TableParts);
        std::size_t depth = stack_.size();
        while (depth > 0 && stack_[depth - 1] != name) {
            const std::string_view at = stack_[depth - 1];
            if (tablePart ? OneOf(at, TableScopeEnds) : OneOf(at, ScopeEnds)) return;
            --depth;
        }
        while (depth > 0 && stack_.size() >= depth) Pop();
    }

    void Pop()
    {
        // A reference into the stack, which must not be empty; the counts are updated before
        // pop_back destroys the string.
        const std::string& closed = stack_.back();
        open_[closed] -= 1;
        if (closed == "svg" || closed == "math") --foreign_;
        stack_.pop_back();
    }

    // Refuses coords of more corners than a map holds: the numbers are what
    // lies between separators, as browsers read them (AreaRules.h).
    void CountCorners(std::string_view value)
    {
        std::size_t numbers = 0;
        bool inNumber = false;
        for (const char c : value) {
            const bool separator = IsSpace(c) || c == ',' || c == ';' || c == '"' || c == '\'';
            if (!separator && !inNumber) ++numbers;
            inNumber = !separator;
        }
        if (numbers / 2 > static_cast<std::size_t>(MaxMapCorners))
            Refuse(TRANSLATABLE("TMessage", "%1 has an area of more than %2 corners"), MaxMapCorners);
    }

    void Counted()
    {
        if (++tags_ > MaxPageTags) Refuse(TRANSLATABLE("TMessage", "%1 has more than %2 tags"), MaxPageTags);
    }

    // Past "</name" (in any case) and its tag; to the end when there is none.
    void SkipToEndTag(const std::string& name)
    {
        while (at_ < page_.size()) {
            const std::size_t open = page_.find("</", at_);
            if (open == std::string_view::npos) break;
            at_ = open + 2;
            std::size_t i = 0;
            while (i < name.size() && at_ + i < page_.size() && Lower(page_[at_ + i]) == name[i]) ++i;
            const std::size_t after = at_ + i;
            // "</scripts>" does not end a script: the name must be followed by whitespace, "/",
            // ">" or the page's end. After a miss the search goes on past that "</". `name` must
            // be lower case, as only the page's side is lowered.
            if (i == name.size() && (after >= page_.size() || IsSpace(page_[after]) || page_[after] == '/' ||
                                     page_[after] == '>')) {
                at_ = after;
                Attributes();
                return;
            }
        }
        at_ = page_.size();
    }

    std::string_view page_;
    const TMessage& name_;
    std::size_t at_ = 0;
    std::size_t tags_ = 0, attributes_ = 0;
    int foreign_ = 0;
    bool formOpen_ = false; // the parser's form element pointer is set
    std::vector<std::string> stack_;
    // How many of each name stand in stack_.
    std::unordered_map<std::string, int> open_;
};

} // namespace

void CheckPageBounds(std::string_view page, const TMessage& name) { TBoundsCheck(page, name).Run(); }
