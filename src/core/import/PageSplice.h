#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A map written back into the page it lives in, changing only that MAP
// element's bytes:
// - an area whose region equals what the area imports to (ImportHtmlMap)
//   keeps its bytes exactly, and so do the areas import leaves out (a
//   default area, an area a browser finds no shape in) and everything
//   between the areas;
// - a changed area is written again in its own tag's style (the case of the
//   names, the quote, ">" or " />"), a new one in the style of the area
//   before it (or after it) and with the same whitespace between; a removed
//   area takes its line with it when it stood alone on it;
// - a renamed map changes the value of the map's name (or id) and of the
//   usemap of every IMG that named it, and nothing else of those tags;
// - a changed picture description goes into the alt of the IMG that names
//   the map (the first, as import reads it from there), in that tag's style;
//   the page's script and language stay its own, whatever the map's display
//   options and language say, and the outcome's notes say so;
// - what is written is in the page's own encoding, with numeric references
//   for what that encoding cannot hold.
// Regions and areas are paired by their order and their content alone, so
// that no memory of the editing is needed.

struct TSplicedPage {
    std::vector<std::uint8_t> Page;
    bool Inserted = false; // the page had no such map: the IMG and MAP went before </body>
    std::vector<TMessage> Notes = {}; // sentences on what of the map the page does not take
};

// The page `page` (`name` names it in errors) with its map `pageMapName`
// (as the page names it; empty: the one import takes) replaced by `map`.
// With `insert`, a page without that map gets the fragment (the modern
// style) before its </body>, or at its end; without, that is an error.
// Raises an error that says why the page cannot take the map: an encoding
// in which tags cannot be found by their bytes (UTF-16, ISO-2022-JP),
// template code ("<?", "<%", "{{", "{%") inside the map, a map without a
// start tag of its own.
TSplicedPage SpliceMap(std::span<const std::uint8_t> page, const std::string& name, const std::string& pageMapName,
                       const TImageMap& map, const TMapExtension& extension, bool insert = false);
