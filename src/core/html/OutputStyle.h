#pragma once

#include "document/MapDocument.h"
#include "document/MapExtension.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three ways a map is written as HTML. Classic is the original fragment,
// byte for byte; modern is escaped lower-case HTML5 with alt, title, width
// and height; svg is an inline SVG that scales with its container.
enum class TOutputStyle { Classic, Modern, Svg };

// "classic", "modern", "svg"; nothing for any other name.
std::optional<TOutputStyle> OutputStyleNamed(std::string_view name);
const char* OutputStyleName(TOutputStyle style);

struct TPictureSize {
    std::int64_t Width, Height;
};

// What the writers need besides the record.
struct TOutputContext {
    TMapExtension Extension;
    // The picture's real size; nothing when the picture cannot be read.
    std::optional<TPictureSize> PictureSize;
    // The page language when the map names none (the system's).
    std::string DefaultLang = "en";
    // Whether the picture's file is there, though its size may not be readable.
    bool PictureFound = false;
    // The name a modern page refers to its script by, for sites whose
    // Content Security Policy forbids inline script; empty: inline.
    std::string ScriptFile = {};
    // Whether a modern or svg page carries a control of its own width (the
    // preview's, so that the author sees the map follow it).
    bool WidthControl = false;
};

// Whether the style's pages run the page script (PageScript.h) for these
// options: modern pages that scale or highlight.
bool NeedsScript(TOutputStyle style, const TMapDisplay& display);

// The fragment the user pastes into a page, and the whole preview page, in a
// style. CR LF goes between the lines when they are joined (JoinLines).
std::vector<std::string> StyledFragmentLines(TOutputStyle style, const TImageMap& document,
                                             const TOutputContext& context);
std::vector<std::string> StyledPageLines(TOutputStyle style, const TImageMap& document,
                                         const TOutputContext& context);

// A language tag made of a POSIX locale name: "pt_BR.UTF-8" gives "pt-BR";
// "C", "POSIX" and an empty name give "en".
std::string LanguageTagOfLocale(std::string_view locale);
