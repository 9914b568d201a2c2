#include "storage/AtomicSave.h"

#include "storage/InterruptCleanup.h"
#include "storage/LZRW1.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int error) { return std::string(" (") + std::strerror(error) + ")"; }

[[noreturn]] void ThrowWriteError(const std::string& path, int error)
{
    throw ELzrw1Exception("Lzrw1 : Error writing to output file : " + path + Reason(error));
}

// The file a chain of symbolic links ends at; `path` itself when it is none.
std::filesystem::path FinalTarget(const std::string& path)
{
    std::filesystem::path at(path);
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return at;
        const std::filesystem::path link = std::filesystem::read_symlink(at, error);
        if (error) return at;
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    return at; // a loop: the rename below fails with the system's own reason
}

// The mode the replaced file has, or the one a new file would get.
mode_t ModeFor(const struct stat* existing)
{
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool IsReadOnly(const std::filesystem::path& target, const struct stat& existing)
{
    // The superuser may write anywhere; a file with no write bit at all is
    // still meant to be kept as it is.
    return (existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) ThrowWriteError(path, errno);
        if (written == 0) ThrowWriteError(path, EIO);
        done += static_cast<std::size_t>(written);
    }
}

// The hidden file beside the target: removed unless it was renamed.
class HiddenFile {
public:
    HiddenFile(const std::filesystem::path& target, const std::string& path)
    {
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        std::string hidden = ".";
        hidden += target.filename().string();
        hidden += ".XXXXXX";
        std::string pattern = (folder / hidden).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0)
            throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open output file : " + path + Reason(errno));
        name_ = pattern;
        guard_.emplace(name_);
    }
    ~HiddenFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) std::remove(name_.c_str());
    }
    HiddenFile(const HiddenFile&) = delete;
    HiddenFile& operator=(const HiddenFile&) = delete;

    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    void Close(const std::string& path)
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowWriteError(path, errno);
    }
    void Renamed() { name_.clear(); }

private:
    int fd_ = -1;
    std::string name_;
    std::optional<TRemoveOnInterrupt> guard_;
};

void SyncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return; // the rename is done; a folder that cannot be opened for syncing changes nothing
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path target = FinalTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISREG(existing.st_mode) && IsReadOnly(target, existing))
        throw Exception(path + " is read-only");
    HiddenFile hidden(target, path);
    WriteAll(hidden.Fd(), bytes, path);
    if (::fchmod(hidden.Fd(), ModeFor(exists ? &existing : nullptr)) != 0) ThrowWriteError(path, errno);
    if (::fsync(hidden.Fd()) != 0) ThrowWriteError(path, errno);
    hidden.Close(path);
    if (std::rename(hidden.Name().c_str(), target.c_str()) != 0) ThrowWriteError(path, errno);
    hidden.Renamed();
    SyncFolder(target);
}
