/*
 * Checks the path of a map file on a real disk: a record is compressed into a container, saved,
 * read back and compared byte for byte, and broken containers are refused with an exact message.
 * The MapFile fixture gives each test a folder of its own and a second one as TMPDIR, and TearDown
 * demands that the second is empty. Later tests provoke failures with injected errors, oversized
 * bodies, link loops, read-only files, a size limit and a signal, after which an earlier file has
 * to stand and no partial output may remain. Two of them fork a child process and judge it by how
 * it ended.
 */
#include "storage/MapFile.h"

#include "Bracketing.h"
#include "StoredBytes.h"
#include "TempDir.h"
#include "storage/InterruptCleanup.h"
#include "storage/LZRW1KH.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A record whose bytes without meaning are not zero: every byte patterned,
// then the meaningful fields set to valid values.
std::unique_ptr<TImageMap> PatternedRecord(int elements)
{
    auto document = std::make_unique<TMapDocument>();
    auto* bytes = reinterpret_cast<unsigned char*>(document.get());
    // 7 is odd, so the pattern runs through all 256 byte values before it repeats: 3, 10, 17 and
    // so on. A stretch that is lost or shifted on the way shows in the comparison.
    for (std::size_t i = 0; i < sizeof(TMapDocument); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    document->ElementCount = elements;
    StoreText(document->GraphicFile, "/pictures/plan.gif");
    StoreText(document->MapName, "plan");
    document->DefaultURL.Length = 0;
    for (int k = 1; k <= elements; ++k) {
        TMapElement& element = document->Element(k);
        // These two fields have limits that FindRecordFault checks, so the counted elements need
        // valid values in them. Slots past the count keep the pattern, and so do the other fields
        // of an element.
        element.LastPoint = 1;
        element.MouseOverText.Length = 10;
    }
    return std::make_unique<TImageMap>(*document);
}

class MapFile : public testing::Test {
protected:
    TempDir dir;
    TempDir temp; // the system's temporary folder while a test runs
    // Read when the fixture is built, before SetUp changes the variable. An empty value is treated
    // like a missing one, and TearDown then unsets it.
    std::string savedTmpdir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    Tlzrw1 compressor;

    void SetUp() override { setenv("TMPDIR", temp.Path("").c_str(), 1); }
    void TearDown() override
    {
        EXPECT_TRUE(temp.Files().empty()) << "a temporary file was left behind";
        if (savedTmpdir.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", savedTmpdir.c_str(), 1);
    }

    // Returns the message of the refused load, or "no failure", which matches no expected message,
    // so that a load that succeeds fails the test.
    std::string LoadFailure(const std::string& path)
    {
        try {
            LoadMapFile(path, compressor);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(MapFile, SaveThenOpenGivesBackEveryByte)
{
    for (const int elements : {0, 3, 100}) {
        const auto saved = PatternedRecord(elements);
        SaveMapFile(*saved, dir.Path("plan.lwm"), compressor);
        const auto container = ReadFileBytes(dir.Path("plan.lwm"));
        ASSERT_GE(container.size(), 8u);
        // Four bytes of mark are followed by the unpacked size, lowest byte first: 0x0003B5E4 is
        // 243172, the size of the record. It is the same for 0, 3 and 100 elements because the
        // record is stored with all its slots. A change to the size of TMapDocument breaks this
        // check.
        EXPECT_EQ(std::vector<std::uint8_t>(container.begin(), container.begin() + 8),
                  (std::vector<std::uint8_t>{0x21, 0x48, 0x5A, 0x4C, 0xE4, 0xB5, 0x03, 0x00}));
        const auto opened = LoadMapFile(dir.Path("plan.lwm"), compressor);
        EXPECT_EQ(StoredBytes(*opened), StoredBytes(*saved)) << elements << " elements";
    }
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"plan.lwm"});
}

TEST_F(MapFile, MapExtension)
{
    // The extension .lwm is recognised in upper and lower case and kept as typed; another
    // extension stays and gets .lwm added. What counts is the file name, not a folder that ends in
    // .lwm.
    const std::pair<const char*, const char*> cases[] = {
        {"plan.lwm", "plan.lwm"},       {"Plan.Lwm", "Plan.Lwm"},       {"plan.LWM", "plan.LWM"},
        {"plan.map", "plan.map.lwm"},   {"plan.txt", "plan.txt.lwm"},   {"/a.lwm/plan", "/a.lwm/plan.lwm"},
    };
    for (const auto& [name, saved] : cases) EXPECT_EQ(WithMapExtension(name), saved);
}

TEST_F(MapFile, OpensAnLzrw1khBody)
{
    const auto saved = PatternedRecord(2);
    WriteFileBytes(dir.Path("record"), std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(saved.get()),
                                                                 reinterpret_cast<const std::uint8_t*>(saved.get() + 1)));
    // SaveMapFile writes containers in Good mode, so a file in the other mode has to be made with
    // the compressor directly.
    compressor.CompressMode = TCompressMode::Fast;
    compressor.InputFile = dir.Path("record");
    compressor.OutputFile = dir.Path("fast.lwm");
    compressor.Compress();
    const auto opened = LoadMapFile(dir.Path("fast.lwm"), compressor);
    EXPECT_EQ(StoredBytes(*opened), StoredBytes(*saved));
}

TEST_F(MapFile, RefusesWhatIsNoMap)
{
    // Compresses the content properly and returns the path, so that the loader gets through the
    // container and refuses what is inside it.
    const auto container = [&](const std::string& name, const std::vector<std::uint8_t>& content) {
        WriteFileBytes(dir.Path(name + ".raw"), content);
        compressor.CompressMode = TCompressMode::Good;
        compressor.InputFile = dir.Path(name + ".raw");
        compressor.OutputFile = dir.Path(name);
        compressor.Compress();
        return dir.Path(name);
    };
    const auto record = [&](void (*damage)(TMapDocument&)) {
        TMapDocument document = PatternedRecord(2)->StoredRecord();
        damage(document);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&document);
        return std::vector<std::uint8_t>(bytes, bytes + sizeof document);
    };
    WriteFileBytes(dir.Path("picture.gif"), Bytes("GIF89a\x01\x01"));
    // The size bytes give 0x02400000, or 37748736, above the limit of 32 MiB. The refusal goes by
    // the declared size, although a single byte of data follows.
    WriteFileBytes(dir.Path("huge.lwm"), {0x21, 0x48, 0x5A, 0x4C, 0x00, 0x00, 0x40, 0x02, 0xFF});

    EXPECT_EQ(LoadFailure(dir.Path("picture.gif")),
              dir.Path("picture.gif") + " is not a map file: it has no valid header.");
    WriteFileBytes(dir.Path("tiny.lwm"), Bytes("LZ"));
    EXPECT_EQ(LoadFailure(dir.Path("tiny.lwm")), dir.Path("tiny.lwm") + " is not a map file: it has no valid header.");
    EXPECT_EQ(LoadFailure(container("short.lwm", std::vector<std::uint8_t>(1000, 1))),
              dir.Path("short.lwm") + " is damaged: it holds less than a whole map.");
    std::vector<std::uint8_t> cut = ReadFileBytes(container("whole.lwm", record([](TMapDocument&) {})));
    cut.resize(cut.size() / 2);
    WriteFileBytes(dir.Path("cut.lwm"), cut);
    EXPECT_EQ(LoadFailure(dir.Path("cut.lwm")), dir.Path("cut.lwm") + " is damaged: its compressed data ends too soon.");
    const std::string damaged = " is a damaged map file: ";
    EXPECT_EQ(LoadFailure(container("count.lwm", record([](TMapDocument& d) { d.ElementCount = 101; }))),
              dir.Path("count.lwm") + damaged + "it counts 101 elements, outside 0 to 100");
    EXPECT_EQ(LoadFailure(container("point.lwm", record([](TMapDocument& d) { d.Element(2).LastPoint = 250; }))),
              dir.Path("point.lwm") + damaged + "element 2: its last point is 250, outside 0 to 199");
    EXPECT_EQ(LoadFailure(container("over.lwm", record([](TMapDocument& d) { d.Element(1).MouseOverText.Length = 60; }))),
              dir.Path("over.lwm") + damaged + "element 1: its mouse-over text is 60 characters long, more than its 50");
    EXPECT_EQ(LoadFailure(dir.Path("huge.lwm")),
              dir.Path("huge.lwm") + " : this container declares 37748736 bytes, more than the 33554432 bytes allowed");
    EXPECT_EQ(LoadFailure(dir.Path("")), dir.Path("") + " is not a regular file");

    // A longer payload: its first record is taken.
    auto longer = record([](TMapDocument&) {});
    // The 500 bytes of 9 do not begin like an extension block, so they are dropped and the map
    // still opens.
    longer.insert(longer.end(), 500, 9);
    const auto opened = LoadMapFile(container("long.lwm", longer), compressor);
    longer.resize(sizeof(TMapDocument));
    EXPECT_EQ(StoredBytes(*opened), longer);
}

// A refused map file says in English what it said before, and its parts are
// forms of their own, so that the editor translates each.
TEST_F(MapFile, RefusalsNestTheirFaultsAsForms)
{
    const auto container = [](const std::vector<std::uint8_t>& body) { return EncodeContainer(body, TCompressMode::Good); };
    auto record = PatternedRecord(1);
    record->Element(1).LastPoint = 300;
    const TMapDocument stored = record->StoredRecord();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&stored);
    // TBracketing writes a nested message as TMessage[...] and a number as #300, so the second
    // text shows a structure that the English one hides. The last case nests three deep: the file,
    // its fault, and within that the element with its number.
    const struct {
        std::vector<std::uint8_t> file;
        std::string english, read;
    } cases[] = {
        {{'n', 'o', 'p', 'e', 0, 0, 0, 0}, "x.lwm is not a map file: it has no valid header.",
         "TMessage[x.lwm is not a map file: it has no valid header.]"},
        {container({1, 2, 3}), "x.lwm is damaged: it holds less than a whole map.",
         "TMessage[x.lwm is damaged: TMessage[it holds less than a whole map].]"},
        {container({bytes, bytes + sizeof stored}),
         "x.lwm is a damaged map file: element 1: its last point is 300, outside 0 to 199",
         "TMessage[x.lwm is a damaged map file: TMessage[TMessage[element #1]: TMessage[its last point is #300, outside 0 "
         "to #199]]]"},
    };
    for (const auto& c : cases) {
        try {
            MapFromContainer(c.file, "x.lwm");
            ADD_FAILURE() << c.english;
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()), c.english);
            EXPECT_EQ(error.Message().Read(TBracketing()), c.read);
        }
    }
}

// A map file cut anywhere in its last kilobyte opens as the map it was, or
// is refused; it never opens with other regions.
TEST_F(MapFile, ACutMapNeverOpensAsAnotherMap)
{
    auto document = PatternedRecord(5);
    compressor.CompressMode = TCompressMode::Good;
    SaveMapFile(*document, dir.Path("whole.lwm"), compressor, {});
    const std::vector<std::uint8_t> whole = ReadFileBytes(dir.Path("whole.lwm"));
    int refused = 0;
    // At least one byte is left. The message expected below needs the 8 bytes of the header to
    // survive the longest cut, so the container has to be more than a kilobyte long.
    for (std::size_t cut = 1; cut <= std::min<std::size_t>(1024, whole.size() - 1); ++cut) {
        try {
            const auto opened = MapFromContainer(std::span(whole).first(whole.size() - cut), "cut.lwm", {}, nullptr);
            ASSERT_EQ(StoredBytes(*opened), StoredBytes(*document)) << "cut " << cut;
        } catch (const std::exception& error) {
            ASSERT_EQ(std::string(error.what()), "cut.lwm is damaged: its compressed data ends too soon.");
            ++refused;
        }
    }
    // A short cut may take bytes that the decoder can do without, so opening is allowed above;
    // this makes sure that the loop also reached cuts that do harm.
    EXPECT_GT(refused, 0);
}

TEST_F(MapFile, FailedSavesLeaveTheEarlierFile)
{
    const auto earlier = PatternedRecord(1);
    SaveMapFile(*earlier, dir.Path("plan.lwm"), compressor);
    const auto before = ReadFileBytes(dir.Path("plan.lwm"));

    EXPECT_THROW(
        {
            try {
                SaveMapFile(*PatternedRecord(5), dir.Path("no/folder/plan.lwm"), compressor);
            } catch (const ELzrw1Exception& error) {
                // The inner catch checks the text and throws again, since EXPECT_THROW looks at
                // the type alone.
                EXPECT_EQ(std::string(error.what()),
                          "Cannot create " + dir.Path("no/folder/plan.lwm") + " (No such file or directory)");
                throw;
            }
        },
        ELzrw1Exception);

    // The write fails halfway: the compressor stops after its third piece.
    int pieces = 0;
    // The hook is called while the compressor works, so an exception from it stops the save
    // midway. The earlier map survives because the new one grows under another name until it is
    // whole.
    compressor.OnProcessMessages = [&] {
        if (++pieces == 3) throw ELzrw1Exception("Lzrw1 : Error writing to output file : injected");
    };
    EXPECT_THROW(SaveMapFile(*PatternedRecord(100), dir.Path("plan.lwm"), compressor), ELzrw1Exception);
    EXPECT_EQ(ReadFileBytes(dir.Path("plan.lwm")), before);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"plan.lwm"});
}

// An LZRW1/KH container that declares `declared` bytes and holds `blocks`
// blocks of 32,768 bytes each, every one a single run item: a few bytes of
// file that would decode to far more than they declare.
std::vector<std::uint8_t> RunBlocksContainer(std::uint32_t declared, int blocks)
{
    std::vector<std::uint8_t> bytes = {0x57, 0x52, 0x5A, 0x4C};
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(declared >> (8 * i)));
    // A compressed block: one control word for 8 run items of 4,096 bytes.
    std::vector<std::uint8_t> block = {0x40, 0xFF, 0x00};
    for (int run = 0; run < 8; ++run) {
        // An item stores its run length less 16: 4096 - 16 is 4080, written as 0x0F, 0xF0. An item
        // takes 4 bytes, so a block is 3 + 8 * 4 = 35 bytes long and unpacks to 8 * 4096 = 32768.
        const unsigned length = 4096 - 16;
        block.insert(block.end(), {0x00, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 'x'});
    }
    for (int b = 0; b < blocks; ++b) {
        bytes.push_back(static_cast<std::uint8_t>(block.size()));
        bytes.push_back(static_cast<std::uint8_t>(block.size() >> 8));
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    return bytes;
}

TEST_F(MapFile, ABodyThatGivesMoreThanItDeclaresStopsThere)
{
    // 40,000 blocks would give 1.3 GB from a 1.4 MB file.
    WriteFileBytes(dir.Path("bomb.lwm"), RunBlocksContainer(sizeof(TMapDocument), 40000));
    // Seven blocks give 229376 bytes, so the declared 243172 end inside the eighth. The decoder
    // has to stop there instead of running on through the other blocks.
    EXPECT_EQ(LoadFailure(dir.Path("bomb.lwm")),
              dir.Path("bomb.lwm") + " is damaged: its compressed data is broken.");

    // Through the file wrapper: the output never grows past what was declared.
    Tlzrw1 files;
    files.InputFile = dir.Path("bomb.lwm");
    files.OutputFile = dir.Path("bomb.out");
    // The size is taken while the decompressor runs, since a failed run leaves no output to
    // measure afterwards. The check for more than 0 makes sure that the hook saw the output at
    // all.
    std::uintmax_t largest = 0;
    files.OnProcessMessages = [&] { // the output is written under a hidden name until it is whole
        for (const std::string& name : dir.Files())
            if (name != "bomb.lwm") largest = std::max(largest, std::filesystem::file_size(dir.Path(name)));
    };
    EXPECT_THROW(files.Decompress(), ELzrw1Exception);
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, sizeof(TMapDocument));
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"bomb.lwm"});
}

// Names up to the folder's limit save, however little room they leave for
// the hidden name; a loop of symbolic links is refused, not replaced.
TEST_F(MapFile, LongNamesSaveAndLinkLoopsAreRefused)
{
    // 251 letters and ".lwm" make 255 bytes, the usual limit of a file name, so a hidden name made
    // by adding to it would not fit.
    const std::string longest = dir.Path(std::string(251, 'n') + ".lwm");
    SaveMapFile(*PatternedRecord(1), longest, compressor);
    EXPECT_EQ(StoredBytes(*LoadMapFile(longest, compressor)), StoredBytes(*PatternedRecord(1)));
    ::symlink(dir.Path("b.lwm").c_str(), dir.Path("a.lwm").c_str());
    ::symlink(dir.Path("a.lwm").c_str(), dir.Path("b.lwm").c_str());
    try {
        SaveMapFile(*PatternedRecord(1), dir.Path("a.lwm"), compressor);
        ADD_FAILURE() << "a link loop was replaced";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  dir.Path("a.lwm") + " is a loop of symbolic links (Too many levels of symbolic links)");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("a.lwm")));
    EXPECT_EQ(dir.Files().size(), 3u);
}

TEST_F(MapFile, SaveKeepsReadOnlyFilesAndFollowsLinks)
{
    SaveMapFile(*PatternedRecord(1), dir.Path("kept.lwm"), compressor);
    const auto before = ReadFileBytes(dir.Path("kept.lwm"));
    ::chmod(dir.Path("kept.lwm").c_str(), 0444);
    // Replacing a file by name takes write permission on its folder, not on the file, so the save
    // has to look at the file itself to refuse.
    try {
        SaveMapFile(*PatternedRecord(2), dir.Path("kept.lwm"), compressor);
        ADD_FAILURE() << "a read-only map was replaced";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), dir.Path("kept.lwm") + " is read-only");
    }
    EXPECT_EQ(ReadFileBytes(dir.Path("kept.lwm")), before);

    // A link, relative, into another folder: the target is replaced there and the link stays.
    std::filesystem::create_directory(dir.Path("maps"));
    SaveMapFile(*PatternedRecord(1), dir.Path("maps/real.lwm"), compressor);
    ::chmod(dir.Path("maps/real.lwm").c_str(), 0640);
    // A relative target counts from the folder of the link, not from the working directory, so the
    // save has to resolve it from there.
    std::filesystem::create_symlink("maps/real.lwm", dir.Path("link.lwm"));
    const auto saved = PatternedRecord(3);
    SaveMapFile(*saved, dir.Path("link.lwm"), compressor);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.lwm")));
    const auto opened = LoadMapFile(dir.Path("maps/real.lwm"), compressor);
    EXPECT_EQ(StoredBytes(*opened), StoredBytes(*saved));
    struct stat info {};
    ::stat(dir.Path("maps/real.lwm").c_str(), &info);
    // The mask removes the file type and leaves the permission bits. A newly made file would get
    // default permissions, so the save has to carry 0640 over.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.Path("maps"))->path().filename(), "real.lwm");
}

// The superuser saving another user's map gives the new file that user and group.
TEST_F(MapFile, ASaveAsTheSuperuserKeepsTheOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    SaveMapFile(*PatternedRecord(1), dir.Path("theirs.lwm"), compressor);
    // chown takes plain numbers, so no accounts with these ids need to exist. They differ from the
    // superuser's own 0, which the new file would otherwise show.
    ASSERT_EQ(::chown(dir.Path("theirs.lwm").c_str(), 4321, 8765), 0);
    SaveMapFile(*PatternedRecord(2), dir.Path("theirs.lwm"), compressor);
    struct stat info {};
    ASSERT_EQ(::stat(dir.Path("theirs.lwm").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
}

// Runs `save` in a child process and returns its exit status; the child
// reports through its exit code only.
int InChild(const std::function<int()>& save)
{
    const pid_t child = ::fork();
    // _exit skips destructors and exit handlers, so the child does not remove the fixture's
    // folders while the parent still uses them. What the parent returns below is the raw status
    // from waitpid, to be read with WIFEXITED and WEXITSTATUS.
    if (child == 0) ::_exit(save());
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(MapFile, AFailedWriteNamesTheMapAndTheReason)
{
    // A file size limit stands in for a full disk: the write fails halfway.
    const int status = InChild([&] {
        // A write past the limit raises SIGXFSZ, which would end the process; with the signal
        // ignored, the write fails with "File too large" instead. The limit holds for the whole
        // process, and without privilege the hard limit cannot be raised again, so it is set in a
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            SaveMapFile(*PatternedRecord(100), dir.Path("plan.lwm"), compressor);
        } catch (const std::exception& error) {
            // 0 stands for the right message, 1 for another one, and 2 for a save that did not
            // fail. A gtest failure recorded in the child would not reach the parent.
            return std::string(error.what()) ==
                           "Cannot write " + dir.Path("plan.lwm") + " (File too large)"
                       ? 0
                       : 1;
        }
        return 2;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(dir.Files().empty());
}

TEST_F(MapFile, AnInterruptedCompressLeavesNoOutput)
{
    WriteFileBytes(dir.Path("record"), std::vector<std::uint8_t>(200000, 7));
    int ready[2];
    // The pipe has to exist before the fork so that both processes share it.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Called in the child alone, so that the test process keeps its own handling of signals.
        InstallInterruptCleanup();
        Tlzrw1 slow;
        slow.InputFile = dir.Path("record");
        slow.OutputFile = dir.Path("plan.lwm");
        // Once the output exists the parent is told and the compressor waits.
        slow.OnProcessMessages = [&] {
            if (::write(ready[1], "x", 1) == 1) ::pause();
        };
        slow.Compress();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child's byte arrives, so the folder is looked at while the output is there,
    // without a guess at the timing.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(dir.Files().size(), 2u); // the record and the output under its hidden name
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The clean-up removes the output and still lets the signal end the process, so the parent
    // sees SIGTERM and not a normal exit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"record"});
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
