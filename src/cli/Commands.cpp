#include "cli/Commands.h"

#include "core/Exception.h"
#include "storage/LZRW1.h"

#include <functional>
#include <map>

namespace {

const char* const Usage =
    "usage: linkweave-cli compress [--fast] INPUT OUTPUT\n"
    "       linkweave-cli decompress INPUT OUTPUT\n";

struct WrongCall {};

void Compress(const std::vector<std::string>& args, std::ostream&)
{
    const bool fast = !args.empty() && args[0] == "--fast";
    if (args.size() != (fast ? 3u : 2u)) throw WrongCall{};
    Tlzrw1 compressor;
    compressor.CompressMode = fast ? TCompressMode::Fast : TCompressMode::Good;
    compressor.InputFile = args[fast ? 1 : 0];
    compressor.OutputFile = args[fast ? 2 : 1];
    compressor.Compress();
}

void Decompress(const std::vector<std::string>& args, std::ostream&)
{
    if (args.size() != 2) throw WrongCall{};
    Tlzrw1 compressor;
    compressor.InputFile = args[0];
    compressor.OutputFile = args[1];
    compressor.Decompress();
}

using Command = std::function<void(const std::vector<std::string>&, std::ostream&)>;

const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands = {
        {"compress", Compress},
        {"decompress", Decompress},
    };
    return commands;
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto command = args.empty() ? Commands().end() : Commands().find(args[0]);
    try {
        if (command == Commands().end()) throw WrongCall{};
        command->second(std::vector<std::string>(args.begin() + 1, args.end()), out);
        return 0;
    } catch (const WrongCall&) {
        err << Usage;
        return 2;
    } catch (const std::exception& error) {
        err << ErrorText(error.what()) << "\n";
        return 1;
    }
}
