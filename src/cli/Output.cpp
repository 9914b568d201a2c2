// linkweave-cli html, page and check: the map written in a style, and what
// is wrong with it.
#include "CommandParts.h"

#include "document/PathName.h"
#include "formats/MapExport.h"
#include "html/ImageMapHtml.h"
#include "html/MapCheck.h"
#include "html/PageScript.h"
#include "picture/LoadGraphic.h"
#include "storage/AtomicSave.h"
#include "storage/RegularFile.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

struct StyledMap {
    TOutputStyle style;
    std::unique_ptr<TImageMap> document;
    TOutputContext context;
    std::string mapPath;
};

// What html, page and check are asked besides the map file.
struct OutputOptions {
    TOutputStyle style = TOutputStyle::Classic;
    bool scale = false, highlight = false;
    std::string scriptFile;
    std::string mapPath;
};

// [--style classic|modern|svg] [--responsive] [--highlight] [--script-file NAME] MAP.lwm
OutputOptions ReadOptions(const std::vector<std::string>& args)
{
    OutputOptions options;
    std::size_t i = 0;
    for (; i + 1 < args.size(); ++i) {
        if (args[i] == "--responsive") options.scale = true;
        else if (args[i] == "--highlight") options.highlight = true;
        else if (args[i] == "--style" && i + 2 < args.size()) {
            const auto style = OutputStyleNamed(args[++i]);
            if (!style) throw WrongCall{};
            options.style = *style;
        } else if (args[i] == "--script-file" && i + 2 < args.size() && !args[i + 1].empty()) {
            options.scriptFile = args[++i];
        } else {
            throw WrongCall{};
        }
    }
    // An option the map's name was left out after.
    if (i + 1 != args.size() || args[i].starts_with("--")) throw WrongCall{};
    options.mapPath = args[i];
    return options;
}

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

// The map read with its extension, the options asked for turned on. The
// classic writer needs no picture, the others and the checks its size.
StyledMap ReadStyledMap(const std::vector<std::string>& args, std::ostream& notes, bool forCheck)
{
    const OutputOptions options = ReadOptions(args);
    TMapExtension extension;
    auto document = LoadMap(options.mapPath, extension, notes);
    const bool pictureNeeded = forCheck || options.style != TOutputStyle::Classic;
    TOutputContext context{extension, pictureNeeded ? PictureSizeOf(*document) : std::nullopt,
                           SystemLanguage()};
    std::error_code unreadable;
    context.PictureFound = std::filesystem::is_regular_file(ReadText(document->GraphicFile), unreadable);
    context.Extension.Display.Scale |= options.scale;
    context.Extension.Display.Highlight |= options.highlight;
    context.ScriptFile = options.scriptFile;
    return {options.style, std::move(document), std::move(context), options.mapPath};
}

// The script in the file the page refers to, when the page runs it.
void WriteScriptFile(const StyledMap& map)
{
    if (map.context.ScriptFile.empty() || !NeedsScript(map.style, map.context.Extension.Display)) return;
    RefuseOutputOverInput(map.context.ScriptFile, map.mapPath, "the input file");
    RefuseOutputOverInput(map.context.ScriptFile, ReadText(map.document->GraphicFile), "the map's picture");
    SaveFileAtomically(map.context.ScriptFile, std::span(reinterpret_cast<const std::uint8_t*>(MapScriptText.data()),
                                                         MapScriptText.size()));
}

} // namespace

int Html(const std::vector<std::string>& args, const TStreams& io)
{
    const StyledMap map = ReadStyledMap(args, io.Err, false);
    WriteScriptFile(map);
    io.Out << JoinLines(StyledFragmentLines(map.style, *map.document, map.context));
    return 0;
}

int Page(const std::vector<std::string>& args, const TStreams& io)
{
    const StyledMap map = ReadStyledMap(args, io.Err, false);
    WriteScriptFile(map);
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
    static const std::map<std::string, TExportFormat> Formats = {
        {"wiki", TExportFormat::Wiki}, {"ncsa", TExportFormat::Ncsa}, {"cern", TExportFormat::Cern}};
    const auto format = Formats.find(args[1]);
    if (format == Formats.end()) throw WrongCall{};
    TMapExtension extension;
    const auto document = LoadMap(args.back(), extension, io.Err);
    const bool wiki = format->second == TExportFormat::Wiki;
    const TOutputContext context{extension, wiki ? PictureSizeOf(*document) : std::nullopt, SystemLanguage()};
    std::vector<TMessage> notes;
    io.Out << ExportText(format->second, *document, context, args.size() == 5 ? args[3] : std::string(), notes);
    for (const TMessage& note : notes) io.Err << note.Text() << "\n";
    return 0;
}
