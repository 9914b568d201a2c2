#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The tags of a page that image maps are made of, as a browser's parser
// builds them (gumbo, the HTML standard's tree building): broken markup is
// read as browsers read it, attribute names are lower case, character
// references are decoded, and control characters are kept as the standard
// keeps them (NUL read as U+FFFD).

// Where something lies in the text the tags were read from: bytes Start to End.
struct TSpan {
    std::size_t Start = 0;
    std::size_t End = 0;
};

struct TTag {
    TAttributeList List;       // in the page's order; of a repeated name, the first alone
    std::vector<TSpan> Values; // where each of List's values lies, its quotes included
    std::vector<TSpan> Names;  // where each of List's names lies, as written
    TSpan Source;              // the start tag as written; empty for a tag the parser made up

    // The attribute's value; empty when it is missing.
    std::string Get(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // The attribute named `name`, or null.
    const TAttribute* Find(const std::string& name) const;
};

struct TMapTag {
    TTag Map;
    std::vector<TTag> Areas; // every AREA inside the MAP, in document order
    TSpan EndTag;            // the </map> that ends it; empty when none does
};

struct TPageTags {
    std::vector<TMapTag> Maps;   // in document order
    std::vector<TTag> Images;    // every IMG, in document order
    std::vector<TTag> LooseAreas; // AREA tags outside any MAP
    std::vector<TTag> Metas;     // every META of the page's HTML, in document order
    std::string Lang;            // the lang of the page's html element; empty without one
    std::string Encoding;        // what the page's bytes were read as
    bool Unmapped = false;       // some bytes had no character in it and show as U+FFFD
};

// The tags of the UTF-8 text `page`, which `name` names in errors. A page
// past the bounds of PageBounds.h is refused before it is parsed, and the
// parse itself is given up past 1.5 s or 384 MB, with an error that says so.
TPageTags ReadPageTags(std::string_view page, const TMessage& name);
