#pragma once

#include "base/Message.h"

#include <cstddef>
#include <string_view>

// What a page may hold to be read. Past these the HTML parser's work grows
// with the square of what it holds (its stack of open elements is walked for
// every tag, a tag's attributes are compared with each other), and no real
// page comes near them. Browsers bound their trees too: Chromium builds no
// deeper than 512 elements.
inline constexpr std::size_t MaxPageTags = 200'000;
inline constexpr std::size_t MaxTagAttributes = 100;
inline constexpr std::size_t MaxPageAttributes = 400'000;
inline constexpr std::size_t MaxNestingDepth = 512;

// An area's coords of more corners than a map holds (MaxMapCorners) are
// refused too, before the parser copies them.
// Measures `page` before it is parsed, by the rules of the HTML tokenizer
// for where tags begin and end (comments, scripts and other raw text hold no
// tags), and raises an error naming the page and the bound it goes past.
// Tags are start and end tags. The depth counts the elements a start tag
// opens and an end tag closes, as a browser's tree nests them: a
// paragraph, list item, heading, button or table cell closes when the next
// begins, a link or nobr inside another takes the older out, a table
// straight inside a table ends it, a form inside a form is none, empty
// elements (img, area, br) hold nothing, and an end tag does not reach past
// a table or a cell. It may count more than a browser where markup is left open, never
// less for the markup it models; the parse itself is bounded besides (see
// ReadPageTags).
void CheckPageBounds(std::string_view page, const TMessage& name);
