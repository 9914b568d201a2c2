#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Server-side map files, as Apache's mod_imagemap reads them (NCSA form) and
// in the CERN form:
//
//   NCSA: rect URL x1,y1 x2,y2 / circle URL cx,cy ex,ey / poly URL x1,y1 ...
//         point URL x,y / default URL
//   CERN: rect (x1,y1) (x2,y2) URL / circle (x,y) r URL / poly (x1,y1) ... URL
//         default URL
//
// The server takes the first rect, circle or poly that holds the click
// (edges included), else the nearest point, else the default.

enum class TServerForm { Ncsa, Cern };

// The most corners mod_imagemap reads of a polygon.
inline constexpr std::size_t MaxServerCorners = 100;

// The longest line mod_imagemap reads; a longer one ends its reading of the file.
inline constexpr std::size_t MaxServerLineBytes = 8191;

// The radius of the circle a point line is read as.
inline constexpr std::int32_t PointRadius = 3;

// Whether a link is one of the words the server answers itself rather than
// follows as a URL: "map", "menu", "nocontent", "error" and "referer", in
// any case.
bool IsServerWord(std::string_view url);

struct TServerArea {
    enum class TKind { Rect, Circle, Poly, Point };
    TKind Kind;
    // The numbers as the server holds them: a rect's two corners, a circle's
    // centre and a point of its edge (CERN: centre and radius, made into an
    // edge point), a polygon's corners, a point's place.
    std::vector<std::pair<double, double>> Points;
    std::string Url;  // as written; "nocontent" keeps the page
    std::string Text; // NCSA's quoted menu text, empty for none
    std::size_t Line;
};

struct TServerMap {
    std::vector<TServerArea> Areas;
    std::optional<std::string> Default; // the last default line's URL
    std::vector<TMessage> Notes;        // "line 3: ...": lines the server skips, comments
};

// The form of a map file's text: CERN where the first area line's second
// word starts with "(", NCSA where its keyword is one of NCSA's, nothing
// otherwise.
std::optional<TServerForm> ServerFormOf(std::string_view text);

// Reads a map file in a form. Lines the server skips are said in notes;
// lines it cannot read at all (NCSA: fewer than two fields; a line past
// MaxServerLineBytes; CERN: a line that is no area) raise an error naming
// `name` and the line. Bounded as TextLines.h says.
TServerMap ReadServerMap(TServerForm form, std::string_view text, const TMessage& name);

// Where the server sends a click at (x, y): the URL of the first area that
// holds it, else of the nearest point, else the default; nothing where it
// answers "no content" (or has no default).
std::optional<std::string> ServerMapTarget(const TServerMap& map, double x, double y);

// The map in a form, the lines without their ends, regions in document
// order (the order a browser follows) and the default last. What the form
// cannot say is changed or left out and said in `notes` ("region 3: ...").
std::vector<std::string> ServerMapLines(TServerForm form, const TImageMap& map, std::vector<TMessage>& notes);
