// linkweave-cli html, page and check: the map written in a style, and what
// is wrong with it.
#include "CommandParts.h"

#include "document/PathName.h"
#include "formats/ServerMap.h"
#include "formats/WikiImageMap.h"
#include "html/ImageMapHtml.h"
#include "html/MapCheck.h"
#include "picture/LoadGraphic.h"
#include "storage/MapFile.h"

#include <cstdlib>

namespace {

struct StyledMap {
    TOutputStyle style;
    std::unique_ptr<TImageMap> document;
    TOutputContext context;
};

// The language of the user's locale, as the C library reads it.
std::string SystemLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageTagOfLocale(value);
    return LanguageTagOfLocale("");
}

// The picture's size, or nothing when it cannot be read.
std::optional<TPictureSize> PictureSizeOf(const TImageMap& document)
{
    try {
        const QSize size = ReadPictureSize(ReadText(document.GraphicFile));
        return TPictureSize{size.width(), size.height()};
    } catch (const std::exception&) {
        // "picture-missing" says so where it matters.
    }
    return std::nullopt;
}

// [--style classic|modern|svg] MAP.lwm, the map read with its extension.
// The classic writer needs no picture, the others and the checks its size.
StyledMap ReadStyledMap(const std::vector<std::string>& args, std::ostream& notes, bool forCheck)
{
    const bool styled = !args.empty() && args[0] == "--style";
    if (args.size() != (styled ? 3u : 1u)) throw WrongCall{};
    const auto style = styled ? OutputStyleNamed(args[1]) : TOutputStyle::Classic;
    if (!style) throw WrongCall{};
    const Tlzrw1 compressor;
    TExtensionRead extension;
    auto document = LoadMapFile(args.back(), compressor, &extension);
    if (!extension.Note.empty()) notes << extension.Note << "\n";
    const bool pictureNeeded = forCheck || *style != TOutputStyle::Classic;
    TOutputContext context{extension.Extension, pictureNeeded ? PictureSizeOf(*document) : std::nullopt,
                           SystemLanguage()};
    return {*style, std::move(document), std::move(context)};
}

} // namespace

int Html(const std::vector<std::string>& args, const TStreams& io)
{
    const StyledMap map = ReadStyledMap(args, io.Err, false);
    io.Out << JoinLines(StyledFragmentLines(map.style, *map.document, map.context));
    return 0;
}

int Page(const std::vector<std::string>& args, const TStreams& io)
{
    const StyledMap map = ReadStyledMap(args, io.Err, false);
    io.Out << JoinLines(StyledPageLines(map.style, *map.document, map.context));
    return 0;
}

int Check(const std::vector<std::string>& args, const TStreams& io)
{
    const StyledMap map = ReadStyledMap(args, io.Err, true);
    const std::vector<TFinding> findings = CheckMap(map.style, *map.document, map.context);
    for (const TFinding& finding : findings) io.Out << FindingLine(finding) << "\n";
    return findings.empty() ? 0 : 3;
}

int Export(const std::vector<std::string>& args, const TStreams& io)
{
    if (args.size() != 3 && args.size() != 5) throw WrongCall{};
    if (args[0] != "--format" || (args.size() == 5 && args[2] != "--wiki-base")) throw WrongCall{};
    const std::string& format = args[1];
    if (format != "wiki" && format != "ncsa" && format != "cern") throw WrongCall{};
    const Tlzrw1 compressor;
    TExtensionRead extension;
    const auto document = LoadMapFile(args.back(), compressor, &extension);
    if (!extension.Note.empty()) io.Err << extension.Note << "\n";
    std::vector<std::string> notes;
    const std::vector<std::string> lines =
        format == "wiki" ? WikiImageMapLines(*document, extension.Extension, PictureSizeOf(*document),
                                             args.size() == 5 ? args[3] : std::string(), notes)
                         : ServerMapLines(format == "ncsa" ? TServerForm::Ncsa : TServerForm::Cern, *document, notes);
    for (const std::string& line : lines) io.Out << line << "\n";
    for (const std::string& note : notes) io.Err << note << "\n";
    return 0;
}
