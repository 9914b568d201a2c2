#include "Commands.h"

#include "CommandParts.h"
#include "document/MapJson.h"
#include "base/Exception.h"
#include "html/ImageMapHtml.h"
#include "storage/LZRW1.h"
#include "storage/MapFile.h"
#include "storage/RegularFile.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

const char* const Usage =
    "usage: linkweave-cli compress [--fast] INPUT OUTPUT\n"
    "       linkweave-cli decompress [--max-size N] INPUT OUTPUT\n"
    "       linkweave-cli html MAP.lwm\n"
    "       linkweave-cli page MAP.lwm\n"
    "       linkweave-cli dump MAP.lwm\n"
    "       linkweave-cli build DOC.json MAP.lwm\n"
    "       linkweave-cli render [--zoom N] MAP.lwm OUT.png\n"
    "       linkweave-cli hit MAP.lwm < POINTS\n";

// What decompress writes at most unless told otherwise.
constexpr std::int64_t DefaultMaxSize = std::int64_t{1} << 30;

// A full map written out with generous white space is a few megabytes.
constexpr std::int64_t MaxJsonBytes = 64 << 20;

void Compress(const std::vector<std::string>& args, std::istream&, std::ostream&)
{
    const bool fast = !args.empty() && args[0] == "--fast";
    if (args.size() != (fast ? 3u : 2u)) throw WrongCall{};
    Tlzrw1 compressor;
    compressor.CompressMode = fast ? TCompressMode::Fast : TCompressMode::Good;
    compressor.InputFile = args[fast ? 1 : 0];
    compressor.OutputFile = args[fast ? 2 : 1];
    compressor.Compress();
}

// A whole number of bytes from 0 up, as given to --max-size.
std::int64_t ByteCount(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) throw WrongCall{};
    return value;
}

void Decompress(const std::vector<std::string>& args, std::istream&, std::ostream&)
{
    const bool bounded = !args.empty() && args[0] == "--max-size";
    if (args.size() != (bounded ? 4u : 2u)) throw WrongCall{};
    Tlzrw1 compressor;
    compressor.MaxSize = bounded ? ByteCount(args[1]) : DefaultMaxSize;
    compressor.InputFile = args[bounded ? 2 : 0];
    compressor.OutputFile = args[bounded ? 3 : 1];
    compressor.Decompress();
}

std::unique_ptr<TMapDocument> ReadMap(const std::vector<std::string>& args)
{
    if (args.size() != 1) throw WrongCall{};
    Tlzrw1 compressor;
    return LoadMapFile(args[0], compressor);
}

void Html(const std::vector<std::string>& args, std::istream&, std::ostream& out) { out << JoinLines(FragmentLines(*ReadMap(args))); }

void Page(const std::vector<std::string>& args, std::istream&, std::ostream& out) { out << JoinLines(PageLines(*ReadMap(args))); }

void Dump(const std::vector<std::string>& args, std::istream&, std::ostream& out)
{
    out << DocumentToJson(*ReadMap(args)).dump(2) << "\n";
}

void Build(const std::vector<std::string>& args, std::istream&, std::ostream&)
{
    if (args.size() != 2) throw WrongCall{};
    const std::vector<std::uint8_t> text =
        ReadRegularFile(args[0], MaxJsonBytes, "a JSON document", "Cannot open file " + args[0]);
    Tlzrw1 compressor;
    SaveMapFile(*DocumentFromJson(ParseDocumentJson(text, args[0]), args[0]), args[1], compressor);
}

using Command = std::function<void(const std::vector<std::string>&, std::istream&, std::ostream&)>;

const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands = {
        {"compress", Compress},
        {"decompress", Decompress},
        {"html", Html},
        {"page", Page},
        {"dump", Dump},
        {"build", Build},
        {"render", Render},
        {"hit", Hit},
    };
    return commands;
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const auto command = args.empty() ? Commands().end() : Commands().find(args[0]);
    try {
        if (command == Commands().end()) throw WrongCall{};
        command->second(std::vector<std::string>(args.begin() + 1, args.end()), in, out);
        return 0;
    } catch (const WrongCall&) {
        err << Usage;
        return 2;
    } catch (const std::exception& error) {
        err << ErrorText(error.what()) << "\n";
        return 1;
    }
}
