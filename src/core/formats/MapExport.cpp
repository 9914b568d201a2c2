/*
 * Turns a map into the text of one export format and gives each format its title and file
 * extension. ExportText picks the writer by format: the HTML forms go through StyledPageLines and
 * JoinLines, the wiki and server forms through their own line writers and LinesEndingInLf. A new
 * format needs a case in each of the three switches.
 */
#include "formats/MapExport.h"

#include "base/Translatable.h"
#include "formats/ServerMap.h"
#include "formats/WikiImageMap.h"
#include "html/ImageMapHtml.h"

namespace {

// The last line gets its LF too; no lines at all give an empty text.
std::string LinesEndingInLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\n");
    return text;
}

} // namespace

const char* ExportFormatTitle(TExportFormat format)
{
    switch (format) {
    case TExportFormat::HtmlClassic: return TRANSLATABLE("TExportFormat", "HTML page, classic");
    case TExportFormat::HtmlModern: return TRANSLATABLE("TExportFormat", "HTML page, modern");
    case TExportFormat::HtmlSvg: return TRANSLATABLE("TExportFormat", "HTML page, SVG");
    case TExportFormat::Wiki: return TRANSLATABLE("TExportFormat", "MediaWiki image map");
    case TExportFormat::Ncsa: return TRANSLATABLE("TExportFormat", "NCSA map file");
    case TExportFormat::Cern: return TRANSLATABLE("TExportFormat", "CERN map file");
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* ExportFormatExtension(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Wiki: return ".wiki";
    case TExportFormat::Ncsa:
    case TExportFormat::Cern: return ".map";
    // The three HTML forms land here, and so would a new format without a case of its own.
    default: return ".html";
    }
}

std::string ExportText(TExportFormat format, const TImageMap& map, const TOutputContext& context,
                       std::string_view wikiBase, std::vector<TMessage>& notes)
{
    // Only the wiki and server writers are handed `notes`; the HTML forms leave it as it came.
    switch (format) {
    case TExportFormat::HtmlClassic: return JoinLines(StyledPageLines(TOutputStyle::Classic, map, context));
    case TExportFormat::HtmlModern: return JoinLines(StyledPageLines(TOutputStyle::Modern, map, context));
    case TExportFormat::HtmlSvg: return JoinLines(StyledPageLines(TOutputStyle::Svg, map, context));
    case TExportFormat::Wiki:
        return LinesEndingInLf(WikiImageMapLines(map, context.Extension, context.PictureSize, wikiBase, notes));
    case TExportFormat::Ncsa: return LinesEndingInLf(ServerMapLines(TServerForm::Ncsa, map, notes));
    case TExportFormat::Cern: return LinesEndingInLf(ServerMapLines(TServerForm::Cern, map, notes));
    }
    return {};
}
