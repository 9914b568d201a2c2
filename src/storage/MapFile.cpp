/*
 * Saves a map record as a compressed container and loads it back, with a temporary file between
 * the record in memory and the compressor. Saving writes the record, compresses it beside the
 * target and renames the result; loading checks the declared size, decompresses, reads the record
 * and checks it. Both set the file names on the caller's compressor and leave them there.
 */
#include "storage/MapFile.h"

#include "document/PathName.h"
#include "document/RecordCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A uniquely named file, created empty and exclusively, removed when this
// goes out of scope unless it was kept.
class TemporaryFile {
public:
    // Returns false when the file cannot be created in `folder`.
    bool Create(const std::string& folder, const std::string& stem)
    {
        std::string pattern = (std::filesystem::path(folder) / (stem + ".XXXXXX")).string();
        // mkstemp replaces the six X characters in place, so pattern then holds the real name.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) return false;
        ::close(fd);
        path_ = pattern;
        return true;
    }
    ~TemporaryFile()
    {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    // Forgets the name, so the destructor removes nothing.
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

std::string PrivateTemporaryFile(TemporaryFile& file)
{
    if (!file.Create(std::filesystem::temp_directory_path().string(), "linkweave-record"))
        throw Exception(std::string("Cannot create a temporary file: ") + std::strerror(errno));
    return file.Path();
}

std::string FolderOf(const std::string& path)
{
    // A bare name such as plan.lwm has no parent path and stands for the current folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// The temporary name is private (0600); the map keeps the mode of the file it
// replaces, or gets the one a newly created file would have.
mode_t ModeForNewFile(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives a new map the mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string WithMapExtension(const std::string& name)
{
    std::string extension(ExtensionOf(name));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LWM" ? name : name + ".lwm";
}

void SaveMapFile(const TMapDocument& document, const std::string& path, Tlzrw1& compressor)
{
    TemporaryFile record;
    {
        std::ofstream out(PrivateTemporaryFile(record), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&document), sizeof document);
        // Flushing here brings out a write error before the compressor reads the file.
        if (!out.flush()) throw Exception("Cannot write the temporary file " + record.Path());
    }
    TemporaryFile container;
    std::string hiddenStem = ".";
    hiddenStem += FileNameOf(path);
    // For plan.lwm the name starts with .plan.lwm and a dot. It lies in the target's folder
    // because rename cannot cross file systems.
    if (!container.Create(FolderOf(path), hiddenStem))
        throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open output file : " + path);
    compressor.CompressMode = TCompressMode::Good;
    compressor.InputFile = record.Path();
    compressor.OutputFile = container.Path();
    compressor.Compress();
    ::chmod(container.Path().c_str(), ModeForNewFile(path));
    if (std::rename(container.Path().c_str(), path.c_str()) != 0)
        throw ELzrw1Exception("Lzrw1 : Error writing to output file : " + path + " (" + std::strerror(errno) + ")");
    container.Keep();
}

std::unique_ptr<TMapDocument> LoadMapFile(const std::string& path, Tlzrw1& compressor)
{
    const std::optional<std::int32_t> declared = ContainerDeclaredSize(path);
    // Without a readable header nothing is declared, and Decompress below raises the error.
    if (declared && *declared > MaxMapFileSize)
        throw Exception(path + " : this file declares " + std::to_string(*declared) +
                        " bytes, far more than any map holds; it is not a map file");
    TemporaryFile record;
    compressor.InputFile = path;
    compressor.OutputFile = PrivateTemporaryFile(record);
    compressor.Decompress();
    auto document = std::make_unique<TMapDocument>();
    std::ifstream in(record.Path(), std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(document.get()), sizeof(TMapDocument)))
        throw Exception("Read beyond end of file");
    const std::string fault = FindRecordFault(*document);
    if (!fault.empty()) throw Exception(fault);
    return document;
}
