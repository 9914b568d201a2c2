#include "import/SvgDocument.h"

#include "base/Exception.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// How far the start of a file is looked at for its first element.
constexpr std::size_t SniffBytes = 4096;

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
        if (depth > MaxSvgDepth)
            throw Exception(name + " nests its elements deeper than the " + std::to_string(MaxSvgDepth) +
                            " levels this editor reads");
        if (++elements > MaxSvgElements)
            throw Exception(name + " holds more than the " + std::to_string(MaxSvgElements) +
                            " elements this editor reads");
        Measure(node->children, depth + 1, elements, name);
    }
}

std::string ParserReport()
{
    const xmlError* error = xmlGetLastError();
    if (!error || !error->message) return "not well-formed XML";
    std::string text = error->message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text + " on line " + std::to_string(error->line);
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
        if (text == before) break;
    }
    return text.starts_with("<svg") && text.size() > 4 && std::strchr(" \t\r\n>/", text[4]);
}

TSvgTree ParseSvgDocument(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (bytes.size() > MaxSvgBytes)
        throw Exception(name + " is larger than the " + std::to_string(MaxSvgBytes >> 20) +
                        " MiB of SVG this editor reads");
    // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loaded or
    // checked, nothing from the network, libxml2's own limits on.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    xmlResetLastError();
    TSvgTree tree(xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr,
                                nullptr, options));
    if (!tree) throw Exception(name + " cannot be read as SVG (" + ParserReport() + ")");
    if (tree->intSubset && tree->intSubset->entities)
        throw Exception(name + " declares XML entities, which this editor does not expand");
    const xmlNode* root = xmlDocGetRootElement(tree.get());
    if (!root || std::strcmp(reinterpret_cast<const char*>(root->name), "svg") != 0)
        throw Exception(name + " is no SVG document (its first element is not svg)");
    std::size_t elements = 0;
    Measure(root, 1, elements, name);
    return tree;
}
