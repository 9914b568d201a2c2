#pragma once

#include "base/Message.h"
#include "document/MapDocument.h"
#include "html/OutputStyle.h"

#include <string>
#include <string_view>
#include <vector>

// The forms a map is exported in: an HTML page in one of the output
// styles, a wiki's <imagemap>, a server's map file.
enum class TExportFormat { HtmlClassic, HtmlModern, HtmlSvg, Wiki, Ncsa, Cern };

// "HTML page, classic" ... "CERN map file", as the Export dialog lists them.
const char* ExportFormatTitle(TExportFormat format);
// The file name extension a file of the format takes: ".html", ".wiki", ".map".
const char* ExportFormatExtension(TExportFormat format);

// The map as a file of the format: a page with CR LF line ends as the
// preview writes it; wiki and map file texts with LF ends, as wikis and
// servers keep them. `wikiBase` is the wiki's page path (WikiImageMapLines).
// What the format cannot say goes into `notes`.
std::string ExportText(TExportFormat format, const TImageMap& map, const TOutputContext& context,
                       std::string_view wikiBase, std::vector<TMessage>& notes);
