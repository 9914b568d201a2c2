/*
 * Picks a command by the first argument, runs it on the remaining ones and turns the outcome into
 * an exit code: the command's own result, 2 with the usage text for WrongCall, or 1 with the
 * error's text for another standard exception. The commands defined here check their argument
 * count before they touch a file, and look for an option only in first place, so its presence
 * shifts the positions of the file names. LoadMap and WholeNumber serve the commands here and are
 * declared in CommandParts.h for others.
 */
#include "Commands.h"

#include "CommandParts.h"
#include "document/MapJson.h"
#include "base/Exception.h"
#include "formats/TextLines.h"
#include "formats/MapTextImport.h"
#include "import/HtmlImport.h"
#include "import/PageSplice.h"
#include "storage/AtomicSave.h"
#include "storage/LZRW1.h"
#include "storage/MapFile.h"
#include "storage/RegularFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <functional>
#include <map>

namespace {

const char* const Usage =
    "usage: linkweave-cli compress [--fast] INPUT OUTPUT\n"
    "       linkweave-cli decompress [--max-size N] INPUT OUTPUT\n"
    "       linkweave-cli html [--style classic|modern|svg] [--responsive] [--highlight]\n"
    "                        [--script-file NAME] MAP.lwm\n"
    "       linkweave-cli page [--style classic|modern|svg] [--responsive] [--highlight]\n"
    "                        [--script-file NAME] MAP.lwm\n"
    "       linkweave-cli check [--style classic|modern|svg] [--responsive] [--highlight]\n"
    "                        [--script-file NAME] MAP.lwm\n"
    "       linkweave-cli dump MAP.lwm\n"
    "       linkweave-cli build DOC.json MAP.lwm\n"
    "       linkweave-cli export --format wiki|ncsa|cern [--wiki-base URL] MAP.lwm\n"
    "       linkweave-cli import [--map NAME] PAGE.html MAP.lwm\n"
    "       linkweave-cli import [--wiki-base URL] FILE.wiki|FILE.map MAP.lwm\n"
    "       linkweave-cli splice [--map NAME] MAP.lwm PAGE.html [OUT.html]\n"
    "       linkweave-cli render [--zoom Z] MAP.lwm OUT.png\n"
    "       linkweave-cli hit MAP.lwm < POINTS\n"
    "       linkweave-cli trace [--tolerance T] PICTURE X Y\n"
    "       linkweave-cli trace-all [--tolerance T] [--min-area A] [--max-regions N] PICTURE\n";

// What decompress writes at most unless told otherwise.
constexpr std::int64_t DefaultMaxSize = std::int64_t{1} << 30;

// A full map written out with generous white space is a few megabytes.
constexpr std::int64_t MaxJsonBytes = 64 << 20;

int Compress(const std::vector<std::string>& args, const TStreams&)
{
    // The option counts only as the first argument and moves the file names up by one: "--fast a
    // b" has three arguments, with the input at 1 and the output at 2. Anywhere else, "--fast" is
    // taken as a file name.
    const bool fast = !args.empty() && args[0] == "--fast";
    if (args.size() != (fast ? 3u : 2u)) throw WrongCall{};
    Tlzrw1 compressor;
    compressor.CompressMode = fast ? TCompressMode::Fast : TCompressMode::Good;
    compressor.InputFile = args[fast ? 1 : 0];
    compressor.OutputFile = args[fast ? 2 : 1];
    compressor.Compress();
    return 0;
}

int Decompress(const std::vector<std::string>& args, const TStreams&)
{
    const bool bounded = !args.empty() && args[0] == "--max-size";
    if (args.size() != (bounded ? 4u : 2u)) throw WrongCall{};
    Tlzrw1 compressor;
    // A malformed or negative N raises WrongCall here, before either file name is set, so it ends
    // in the usage text and not in an error about a file.
    compressor.MaxSize = bounded ? WholeNumber(args[1], 0, std::numeric_limits<std::int64_t>::max()) : DefaultMaxSize;
    compressor.InputFile = args[bounded ? 2 : 0];
    compressor.OutputFile = args[bounded ? 3 : 1];
    compressor.Decompress();
    return 0;
}

int Dump(const std::vector<std::string>& args, const TStreams& io)
{
    if (args.size() != 1) throw WrongCall{};
    TMapExtension extension;
    // The note about an ignored block goes to Err, which keeps Out pure JSON for a program that
    // reads it.
    const auto document = LoadMap(args[0], extension, io.Err);
    io.Out << DocumentToJson(*document, extension).dump(2) << "\n";
    return 0;
}

int Build(const std::vector<std::string>& args, const TStreams&)
{
    if (args.size() != 2) throw WrongCall{};
    // Must come before the save: a call that names one file twice would otherwise replace the JSON
    // document with the map made from it.
    RefuseOutputOverInput(args[1], args[0], "the input file");
    const std::vector<std::uint8_t> text =
        ReadRegularFile(args[0], MaxJsonBytes, "a JSON document", CannotOpenFile(args[0]));
    const nlohmann::json document = ParseDocumentJson(text, args[0]);
    Tlzrw1 compressor;
    // Both conversions are arguments of the call, so they finish before SaveMapFile starts; an
    // error in the record or the extension leaves the output file as it was.
    SaveMapFile(*DocumentFromJson(document, args[0]), args[1], compressor, ExtensionFromJson(document, args[0]));
    return 0;
}

// A page's image map, or a wiki image map or map file, told apart by content.
int Import(const std::vector<std::string>& args, const TStreams& io)
{
    const bool named = !args.empty() && args[0] == "--map";
    const bool wiki = !args.empty() && args[0] == "--wiki-base";
    // Both options are looked for at args[0], so at most one of them can be given. For "--map plan
    // page.html out.lwm" the count is 4, the path is args[2] and the output is args.back().
    if (args.size() != (named || wiki ? 4u : 2u)) throw WrongCall{};
    const std::string& path = args[named || wiki ? 2 : 0];
    RefuseOutputOverInput(args.back(), path, "the input file");
    // Whichever reader made the map (a TImportedMap or a TImportedText), its notes and its file.
    const auto save = [&](const auto& imported) {
        // Written before the save, so the notes are shown even if saving fails.
        for (const TMessage& note : imported.Notes) io.Err << note.Text() << "\n";
        const Tlzrw1 compressor;
        SaveMapFile(*imported.Record, args.back(), compressor, imported.Extension);
        return 0;
    };
    // Drawings are told apart first and read by their own function; the steps below see only text
    // maps and pages. An option that does not suit the content raises Exception, not WrongCall, so
    // the user gets the reason and exit code 1 instead of the usage text.
    if (IsSvgFile(path)) {
        if (wiki) throw Exception(path + " is an SVG drawing; --wiki-base is for wiki image maps.");
        return save(ImportSvgFile(path, named ? args[1] : std::string()));
    }
    // The kind is known only once the content has been read, so the larger of the two limits
    // applies here.
    const std::vector<std::uint8_t> bytes =
        ReadRegularFile(path, std::max(MaxPageBytes, MaxMapTextBytes), "a page to import", CannotOpenFile(path));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const auto kind = MapTextKindOf(text)) {
        if (named) throw Exception(path + " is a " + MapTextKindName(*kind) + ", which holds one map; --map chooses among a page's.");
        return save(ImportMapText(bytes, path, wiki ? args[1] : std::string()));
    }
    if (wiki) throw Exception(path + " is neither a wiki image map nor a map file; --wiki-base is for those.");
    return save(ImportHtmlMap(bytes, path, named ? args[1] : std::string()));
}

// The map into the page as the editor saves it back: in place unless OUT is given.
int Splice(const std::vector<std::string>& args, const TStreams& io)
{
    const bool named = !args.empty() && args[0] == "--map";
    const std::size_t first = named ? 2 : 0;
    // OUT is optional: without --map two or three arguments fit, with it four or five.
    if (args.size() != first + 2 && args.size() != first + 3) throw WrongCall{};
    const std::string& mapFile = args[first];
    const std::string& pagePath = args[first + 1];
    TMapExtension extension;
    const auto map = LoadMap(mapFile, extension, io.Err);
    const std::vector<std::uint8_t> page = ReadPageFile(pagePath);
    // Without --map, the name stored in the map itself selects which of the page's maps is
    // replaced.
    const std::string mapName = named ? args[1] : ReadText(map->MapName);
    const TSplicedPage spliced = SpliceMap(page, pagePath, mapName, *map, extension, true);
    if (spliced.Inserted)
        io.Err << pagePath << ": it has no image map named \"" << mapName
               << "\"; the picture and the map went in before its </body>.\n";
    for (const TMessage& note : spliced.Notes) io.Err << PlaceNote(pagePath, note).Text() << "\n";
    // The page is already whole in memory and the splice is done, so writing over pagePath is
    // possible, and an error raised earlier leaves the page untouched.
    SaveFileAtomically(args.size() == first + 3 ? args.back() : pagePath, spliced.Page);
    return 0;
}

using Command = std::function<int(const std::vector<std::string>&, const TStreams&)>;

// Built on the first call and returned by reference, so that the iterators RunCommand takes from
// separate calls belong to one map and may be compared.
const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands = {
        {"compress", Compress},
        {"decompress", Decompress},
        {"html", Html},
        {"page", Page},
        {"check", Check},
        {"dump", Dump},
        {"build", Build},
        {"export", Export},
        {"import", Import},
        {"splice", Splice},
        {"render", Render},
        {"hit", Hit},
        {"trace", Trace},
        {"trace-all", TraceAll},
    };
    return commands;
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // An empty call yields end() without reading args[0], and so shares the path of an unknown
    // command. Past the check below, args has at least one element, which makes begin() + 1 valid.
    const auto command = args.empty() ? Commands().end() : Commands().find(args[0]);
    try {
        if (command == Commands().end()) throw WrongCall{};
        return command->second(std::vector<std::string>(args.begin() + 1, args.end()), TStreams{in, out, err});
    } catch (const WrongCall&) {
        // WrongCall has no base class, so the std::exception handler below would not catch it.
        err << Usage;
        return 2;
    } catch (const std::exception& error) {
        err << ErrorText(error.what()) << "\n";
        return 1;
    }
}

std::unique_ptr<TImageMap> LoadMap(const std::string& path, TMapExtension& extension, std::ostream& notes)
{
    const Tlzrw1 compressor;
    TExtensionRead read;
    auto map = LoadMapFile(path, compressor, &read);
    if (read.Note) notes << read.Note->Text() << "\n";
    // Reached only when the file has loaded; if LoadMapFile throws, the caller's extension keeps
    // its earlier value.
    extension = std::move(read.Extension);
    return map;
}

std::int64_t WholeNumber(const std::string& text, std::int64_t low, std::int64_t high)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12px" parses as 12 but stops at "p". Empty text
    // and values too large for 64 bits come back as an error from from_chars, which also accepts
    // no leading space or plus sign. Both bounds are inclusive.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) throw WrongCall{};
    return value;
}
