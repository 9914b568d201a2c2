/*
 * Tells an SVG by its first bytes, and parses one into a libxml2 tree that other code can walk
 * within known limits. The sniffing looks at text alone and does not run the parser. The parsing
 * refuses a document by its size before libxml2 sees it, and by its entities, root element, depth
 * and number of elements once the tree stands. Each refusal is an exception, and the tree's owning
 * pointer frees what was parsed on the way out.
 */
#include "import/SvgDocument.h"

#include "base/Exception.h"
#include "base/Translatable.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// How far the start of a file is looked at for its first element.
constexpr std::size_t SniffBytes = 4096;

// Drops the block from `open` to `close` when `text` starts with one. A block without its end
// gives an empty view, so that the caller finds no element after it.
std::string_view Skip(std::string_view text, std::string_view open, std::string_view close)
{
    if (!text.starts_with(open)) return text;
    const std::size_t end = text.find(close, open.size());
    return end == std::string_view::npos ? std::string_view() : text.substr(end + close.size());
}

// The elements under `node`, and how deep they nest, as far as the caps.
void Measure(const xmlNode* node, int depth, std::size_t& elements, const std::string& name)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        // Checked before going down, so this recursion goes at most one call past the cap, however
        // deep the tree is.
        if (depth > MaxSvgDepth)
            throw Exception({TRANSLATABLE("TMessage", "%1 nests its elements deeper than the %2 levels this editor reads"),
                             {name, MaxSvgDepth}});
        if (++elements > MaxSvgElements)
            throw Exception({TRANSLATABLE("TMessage", "%1 holds more than the %2 elements this editor reads"),
                             {name, MaxSvgElements}});
        Measure(node->children, depth + 1, elements, name);
    }
}

// What libxml2 said of the document, in its own words, and where.
TMessage ParserReport()
{
    const xmlError* error = xmlGetLastError();
    if (!error || !error->message) return TRANSLATABLE("TMessage", "not well-formed XML");
    std::string text = error->message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return {TRANSLATABLE("TMessage", "%1 on line %2"), {std::move(text), error->line}};
}

} // namespace

bool LooksLikeSvg(std::span<const std::uint8_t> bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), SniffBytes));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    for (;;) {
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) return false;
        text.remove_prefix(start);
        const std::string_view before = text;
        text = Skip(text, "<?", "?>");
        text = Skip(text, "<!--", "-->");
        if (text.starts_with("<!DOCTYPE")) {
            // An internal subset holds '>' of its own.
            const std::size_t subset = text.find('['), end = text.find('>');
            if (subset < end) text = Skip(text.substr(subset), "[", "]");
            const std::size_t close = text.find('>');
            text = close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
        }
        // A pass that removed nothing stands at the first element, or at text that belongs to no
        // prolog.
        if (text == before) break;
    }
    // The character after the name has to end it: "<svgfoo>" is another element.
    return text.starts_with("<svg") && text.size() > 4 && std::strchr(" \t\r\n>/", text[4]);
}

TSvgTree ParseSvgDocument(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // Comes first, since the parser takes the size as an int, which the cap of 32 MiB fits.
    if (bytes.size() > MaxSvgBytes)
        throw Exception({TRANSLATABLE("TMessage", "%1 is larger than the %2 MiB of SVG this editor reads"),
                         {name, MaxSvgBytes >> 20}});
    // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loaded or
    // checked, nothing from the network, libxml2's own limits on.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    // The last error outlives the parse that raised it; cleared here, what ParserReport finds
    // belongs to this document.
    xmlResetLastError();
    TSvgTree tree(xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr,
                                nullptr, options));
    if (!tree) throw Exception({TRANSLATABLE("TMessage", "%1 cannot be read as SVG (%2)"), {name, ParserReport()}});
    if (tree->intSubset && tree->intSubset->entities)
        throw Exception({TRANSLATABLE("TMessage", "%1 declares XML entities, which this editor does not expand"), {name}});
    const xmlNode* root = xmlDocGetRootElement(tree.get());
    // libxml2 keeps a declared prefix apart from the name, so that "svg:svg" passes too.
    if (!root || std::strcmp(reinterpret_cast<const char*>(root->name), "svg") != 0)
        throw Exception({TRANSLATABLE("TMessage", "%1 is no SVG document (its first element is not svg)"), {name}});
    std::size_t elements = 0;
    Measure(root, 1, elements, name);
    return tree;
}
