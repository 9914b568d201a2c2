#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Paths as the map stores them: the directory part ends at the last "/", "\"
// or ":", so Windows paths in maps written on Windows keep working.

// The text after the directory part.
std::string_view FileNameOf(std::string_view path);

// The file name's extension, from its last "." on; empty when it has none.
std::string_view ExtensionOf(std::string_view path);

// The file name without its extension.
std::string_view FileNameWithoutExtension(std::string_view path);

// Picture kinds by extension, in any case: 1 ".gif", 2 ".jpg", 0 anything else.
enum TGraphicKind : std::uint8_t { gkNone = 0, gkGIF = 1, gkJPEG = 2 };
TGraphicKind GraphicKind(std::string_view path);
