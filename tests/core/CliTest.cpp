/*
 * Calls the command line's entry point in the test's own process, with string streams in place of
 * the terminal. Exit code, messages and written files are then checked: 0 for success, 1 for a
 * failed operation, 2 for a wrong call.
 */
#include "cli/Commands.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun Cli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = RunCommand(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(Cli, CompressAndDecompressRoundTrip)
{
    TempDir dir;
    const std::vector<std::uint8_t> data = Bytes(std::string(50000, 'q') + "tail");
    WriteFileBytes(dir.Path("data"), data);
    for (const bool fast : {false, true}) {
        std::vector<std::string> args = {"compress", dir.Path("data"), dir.Path("data.lwm")};
        // The option goes after the command name, before the two paths.
        if (fast) args.insert(args.begin() + 1, "--fast");
        EXPECT_EQ(Cli(args).code, 0);
        // The first byte of the signature tells which method wrote the file.
        EXPECT_EQ(ReadFileBytes(dir.Path("data.lwm"))[0], fast ? 0x57 : 0x21);
        EXPECT_EQ(Cli({"decompress", dir.Path("data.lwm"), dir.Path("back")}).code, 0);
        EXPECT_EQ(ReadFileBytes(dir.Path("back")), data);
    }
}

TEST(Cli, FailuresAndWrongCalls)
{
    TempDir dir;
    // Six bytes hold a whole signature but no whole size, so the signature has to be judged first.
    WriteFileBytes(dir.Path("pic.gif"), Bytes("GIF89a"));
    const CliRun failed = Cli({"decompress", dir.Path("pic.gif"), dir.Path("out")});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, dir.Path("pic.gif") + " : Lzrw1 decompression : this file has no valid header !\n");

    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"compress", "a"}, {"compress", "--fast", "a"}, {"decompress", "a", "b", "c"}}) {
        const CliRun wrong = Cli(args);
        // The argument count tells apart rows that share a command.
        EXPECT_EQ(wrong.code, 2) << (args.empty() ? "" : args[0]) << " " << args.size();
        EXPECT_NE(wrong.err.find("usage: linkweave-cli"), std::string::npos);
    }
}

} // namespace
