#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// What an SVG document may hold to be read, drawn or imported. Drawings
// from editors and plotting tools stay far inside them.
inline constexpr std::size_t MaxSvgBytes = 32 << 20;
inline constexpr int MaxSvgDepth = 128;
inline constexpr std::size_t MaxSvgElements = 250'000;

// Whether `bytes` read as an SVG document: after a byte-order mark, white
// space, an XML declaration, comments and a document type, the first
// element is `svg`. What a file manager's type sniffing decides, no parse.
bool LooksLikeSvg(std::span<const std::uint8_t> bytes);

struct TXmlFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using TSvgTree = std::unique_ptr<xmlDoc, TXmlFree>;

// The document parsed by libxml2 with nothing fetched (no network, no
// external DTD or entity loaded) and no entity expanded: a document whose
// DTD declares entities is refused, as one above MaxSvgBytes, nested deeper
// than MaxSvgDepth or holding more than MaxSvgElements elements, or whose
// root is not an `svg` element. Errors name `name` and say what is wrong.
TSvgTree ParseSvgDocument(std::span<const std::uint8_t> bytes, const std::string& name);
