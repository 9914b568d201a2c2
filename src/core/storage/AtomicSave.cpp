#include "storage/AtomicSave.h"

#include "base/Exception.h"
#include "base/Translatable.h"

#include "storage/InterruptCleanup.h"
#include "storage/LZRW1.h"
#include "storage/RegularFile.h"
#include "storage/SystemReason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, int error)
{
    throw ELzrw1Exception(WriteFailure(path, error));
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
    throw Exception(WithSystemReason({TRANSLATABLE("TMessage", "%1 is a loop of symbolic links"), {path}}, ELOOP));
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

// The longest name the folder of `target` takes.
std::size_t NameLimit(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 16 ? static_cast<std::size_t>(limit) : 255;
}

// The hidden name beside `target`: ".NAME.XXXXXX" for mkstemp, with NAME
// cut short where the whole would pass the folder's limit on names.
std::string HiddenPattern(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::size_t room = NameLimit(target) - std::string_view(".XXXXXX").size() - 1;
    const std::string name = target.filename().string();
    std::string hidden = ".";
    hidden.append(name, 0, std::min(room, name.size()));
    hidden.append(".XXXXXX");
    return (folder / hidden).string();
}

void SyncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return; // the rename is done; a folder that cannot be opened for syncing changes nothing
    ::fsync(fd);
    ::close(fd);
}

} // namespace

struct TAtomicFile::TGuard {
    explicit TGuard(const std::string& path) : remove(path) {}
    TRemoveOnInterrupt remove;
};

TAtomicFile::TAtomicFile(const std::string& path) : path_(path), target_(FinalTarget(path).string()), guard_(nullptr)
{
    struct stat existing {};
    exists_ = ::stat(target_.c_str(), &existing) == 0;
    // A device, a FIFO or a folder would be replaced by a plain file, not written.
    if (exists_ && !S_ISREG(existing.st_mode)) throw Exception(NotRegularFile(path));
    if (exists_ && IsReadOnly(target_, existing))
        throw Exception({TRANSLATABLE("TMessage", "%1 is read-only"), {path}});
    // Refused before anything is written: the rename at the end would fail.
    if (!exists_ && std::filesystem::path(target_).filename().string().size() > NameLimit(target_))
        throw ELzrw1Exception(CreateFailure(path, ENAMETOOLONG));
    mode_ = ModeFor(exists_ ? &existing : nullptr);
    owner_ = exists_ ? std::optional<std::pair<unsigned, unsigned>>({existing.st_uid, existing.st_gid}) : std::nullopt;
    std::string pattern = HiddenPattern(target_);
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) throw ELzrw1Exception(CreateFailure(path, errno));
    hidden_ = pattern;
    guard_ = new TGuard(hidden_);
}

TAtomicFile::~TAtomicFile()
{
    if (fd_ >= 0) ::close(fd_);
    if (!hidden_.empty()) std::remove(hidden_.c_str());
    delete guard_;
}

void TAtomicFile::Commit()
{
    // The replaced file's owner and group stay, where this user may give them
    // (the superuser saving another user's file); others keep their own.
    if (owner_ && ::fchown(fd_, owner_->first, owner_->second) != 0 && errno != EPERM) ThrowWriteError(path_, errno);
    if (::fchmod(fd_, mode_) != 0) ThrowWriteError(path_, errno);
    if (::fsync(fd_) != 0) ThrowWriteError(path_, errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) ThrowWriteError(path_, errno);
    if (std::rename(hidden_.c_str(), target_.c_str()) != 0) ThrowWriteError(path_, errno);
    hidden_.clear();
    SyncFolder(target_);
}

TMessage CreateFailure(const std::string& path, int error)
{
    return WithSystemReason({TRANSLATABLE("TMessage", "Cannot create %1"), {path}}, error);
}

TMessage WriteFailure(const std::string& path, int error)
{
    return WithSystemReason({TRANSLATABLE("TMessage", "Cannot write %1"), {path}}, error);
}

void SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    TAtomicFile file(path);
    WriteAll(file.Fd(), bytes, path);
    file.Commit();
}
