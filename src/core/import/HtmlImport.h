#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"
#include "import/PageTags.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Image maps read from HTML pages as a browser reads them, made into map
// records. What a record cannot hold as the page has it is said in notes,
// one per line: "area 3: its ALT text ... was cut", "map: ...".

// The most bytes of a page that are read.
inline constexpr std::int64_t MaxPageBytes = 8 << 20;

// A map of a page, for choosing one.
struct TPageMap {
    std::string Name;       // its name (or id)
    std::size_t AreaCount;  // its AREA tags
    std::string Picture;    // the src of the first IMG that names it, as written; empty for none
};

struct TImportedMap {
    std::unique_ptr<TImageMap> Record;
    std::vector<TMessage> Notes;
    TMapExtension Extension;                // the picture's description, the map element's other attributes
    std::size_t Map = 0;                    // the index of the map in the page's tags
    std::optional<std::size_t> Picture;     // the index in the page's images of the first IMG that names the map
    std::vector<std::size_t> Sources;       // per region, the index of the AREA it came from
    std::optional<std::size_t> DefaultArea; // the index of the AREA that gave the default URL
};

// The page's tags, read once for choosing a map and importing it. `page` is
// the file's bytes; `name` names it in errors; `text`, when given, gets the
// page as the text (UTF-8) that the tags' spans lie in. Raises an error for
// a file that is not text and for a page past the bounds of PageBounds.h.
TPageTags ReadPage(std::span<const std::uint8_t> page, const TMessage& name, std::string* text = nullptr);

// The first map of the page that a browser knows by `name` (its name or
// its id; a leading "#" of the page's own left out), or null.
const TMapTag* MapNamed(const TPageTags& tags, const std::string& name);
// The map a usemap value ("#plan") finds, or null; nothing without a "#".
const TMapTag* MapOfUsemap(const TPageTags& tags, const std::string& usemap);

// The page's maps that hold areas, in document order.
std::vector<TPageMap> PageMaps(const TPageTags& tags);
std::vector<TPageMap> PageMaps(std::span<const std::uint8_t> page, const std::string& name);

// The map named `mapName` (by its name or its id, its own leading "#" left
// out or not), or, for an empty `mapName`, the one the first IMG with a
// usemap names (else the page's first map with areas) as a record, the alt
// of the first IMG that names it as the picture's description. A map
// whose only area is the default one is a map of no regions. `pagePath` is
// the page's path: an IMG's relative src is taken as a file beside it.
// Raises an error naming the page for a file that is not text, a page
// without such a map, a map with neither an area a browser finds a shape
// in nor a default area, and a map of more regions than a record holds.
TImportedMap ImportHtmlMap(const TPageTags& tags, const std::string& pagePath, const std::string& mapName);
TImportedMap ImportHtmlMap(std::span<const std::uint8_t> page, const std::string& pagePath,
                           const std::string& mapName);
TImportedMap ImportHtmlFile(const std::string& pagePath, const std::string& mapName);

// The bytes of the page file at `path`, which a map is saved into, read
// whole as ReadRegularFile reads them, at most MaxPageBytes of them.
std::vector<std::uint8_t> ReadPageFile(const std::string& path);

// The regions of every AREA in an HTML text (a page or a piece of one, as
// pasted), default areas left out, with the notes. Raises an error for a
// text without areas.
struct TImportedRegions {
    std::vector<TRegion> Regions;
    std::vector<TMessage> Notes;
};
TImportedRegions RegionsFromHtml(std::span<const std::uint8_t> html, const TMessage& name);
