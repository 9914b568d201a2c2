#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"
#include "html/OutputStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// MediaWiki's <imagemap> blocks, read as the ImageMap extension (MediaWiki
// 1.39 and later) reads them and written so that it reads them back:
//
//   File:Plan.png|400px|Floor plan
//   rect 10 10 200 120 [[Kitchen|The kitchen]]
//   circle 300 80 40 [https://example.org/garden Garden]
//   poly 10 200 90 200 50 260 [[Hall]]
//   default [[Main Page]]
//   desc none
//
// Coordinates are the full-size picture's pixels; the wiki scales them to
// the width it shows the picture at.

// A link as the extension takes it: where it goes (a URL for an external
// link, the link target for a wiki page) and the text it shows as ALT and
// title ("" for none).
struct TWikiLink {
    bool External = false;
    std::string Target;
    std::string Title;
};

// A line of a shape and its link: the shape's keyword ("rect", "circle",
// "poly") and its numbers as written, all of them.
struct TWikiArea {
    std::string Shape;
    std::vector<double> Coords;
    TWikiLink Link;
    std::size_t Line;
};

// The picture line's options that decide the size the wiki shows it at.
struct TWikiPictureOptions {
    std::int64_t Width = 0;  // a "300px" or "300x200px" width, 0 for none
    std::int64_t Height = 0; // an "x200px" or "300x200px" height, 0 for none
    bool Thumb = false;      // thumb, thumbnail
    bool Frame = false;      // frame, framed: always full size
    bool Frameless = false;
    std::optional<double> Upright; // upright, upright=0.8
};

struct TWikiImageMap {
    std::string Picture; // the file name, as written after "File:" or "Image:"
    TWikiPictureOptions Options;
    std::string Caption; // the last option that is none of the others
    std::string Alt;     // an "alt=" option
    std::vector<TWikiArea> Areas;
    std::optional<TWikiLink> Default; // the last default line's
    std::size_t DefaultLines = 0;
    std::string Desc; // as written, empty when no desc line
    struct TComment {
        std::size_t Line;
        std::string Text;
    };
    std::vector<TComment> Comments; // "#" lines, without the "#"
};

// Reads the image map inside the first <imagemap>...</imagemap> of `text`
// (all of it where it has none), line numbers counted in `text`, as the
// extension does: blank lines and "#" lines
// skipped, the first line the picture, then desc and shape lines, each
// shape with its link. Raises an error naming `name` and the line for what
// the extension refuses (no picture line, an unknown shape, a missing,
// negative or too large coordinate, an odd count of polygon numbers, no
// link, a link to no valid title, an unknown desc place), or for a text
// past the bounds of TextLines.h.
TWikiImageMap ReadWikiImageMap(std::string_view text, const TMessage& name);

// The width MediaWiki shows a thumbnail at by default (its default user
// option; a wiki may choose another).
inline constexpr std::int64_t WikiThumbWidth = 300;

// The size the wiki shows a picture of size `full` at, with these options.
TPictureSize WikiShownSize(const TWikiPictureOptions& options, TPictureSize full);

// The coords the extension writes in an area for the picture shown at
// `shown`: each number times (shown width + height) / (full width +
// height), rounded half away from zero.
std::vector<std::int64_t> WikiShownCoords(const TWikiArea& area, TPictureSize full, TPictureSize shown);

// The href the extension gives a link: an external one's URL, a page's URL
// under `base` (WikiUrl).
std::string WikiHref(const TWikiLink& link, std::string_view base);

// The map as an <imagemap> block, the lines without their ends. `base` is
// the wiki's page path; a link under it, or without scheme and host, is a
// link to a wiki page. `size` is the picture's size, written as its width
// where known. What the block cannot say is left out and said in `notes`
// ("region 3: ...").
std::vector<std::string> WikiImageMapLines(const TImageMap& map, const TMapExtension& extension,
                                           const std::optional<TPictureSize>& size, std::string_view base,
                                           std::vector<TMessage>& notes);
