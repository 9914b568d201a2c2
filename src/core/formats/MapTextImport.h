#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Maps read from the texts other software keeps them in: a wiki's
// <imagemap> block, an NCSA or a CERN map file, told apart by their content.

enum class TMapTextKind { Wiki, Ncsa, Cern };

// The kind of map `text` holds: a wiki image map where it has an
// <imagemap> tag or its first line names a file ("File:", "Image:"), else a
// server map file's form (ServerFormOf); nothing for any other text.
std::optional<TMapTextKind> MapTextKindOf(std::string_view text);

// "MediaWiki image map", "NCSA map file", "CERN map file".
const char* MapTextKindName(TMapTextKind kind);

struct TImportedText {
    TMapTextKind Kind;
    std::unique_ptr<TImageMap> Record;
    TMapExtension Extension; // the picture's description (a wiki's caption)
    std::vector<TMessage> Notes; // "line 4: ...", one per line
};

// The map a text holds. `path` is the file's path (its folder is where the
// picture is looked for; empty for pasted text) and names it in messages.
// A wiki link to a page becomes its URL under `wikiBase` (the wiki's page
// path, "https://en.wikipedia.org/wiki/"), or the page's name as a relative
// URL ("Main_Page") without one; "[[#Section]]" becomes "#Section". Raises
// an error naming the file for a text of no known kind (with the line that
// was not understood and what was expected), for what the consumer refuses
// (ReadWikiImageMap, ReadServerMap), and for more regions or corners than a
// map holds.
TImportedText ImportMapText(std::span<const std::uint8_t> text, const std::string& path, std::string_view wikiBase);
