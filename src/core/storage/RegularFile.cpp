/*
 * Reads a whole file into memory under a size limit, and guards against writing a file over its
 * own input. Reading opens the path first and then asks the open descriptor for type and size, so
 * the checks apply to the very file that is read, even if the path is replaced meanwhile. The
 * message builders at the end give callers the same wording for the same failure.
 */
#include "storage/RegularFile.h"

#include "storage/SystemReason.h"

#include "base/Translatable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one file descriptor and closes it on every way out, exceptions included. Copying is
// disabled because a second close could hit a number that has since been given to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::int64_t maxBytes, const TMessage& what,
                                          const TMessage& openFailure)
{
    using TKind = ERegularFile::TKind;
    // The error number comes in as an argument, read from errno at the throw, before building the
    // message can change it.
    const auto failure = [&](TKind kind, int error) { return ERegularFile(kind, WithSystemReason(openFailure, error)); };
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) throw failure(TKind::CannotOpen, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw failure(TKind::CannotOpen, errno);
    if (!S_ISREG(info.st_mode)) throw ERegularFile(TKind::NotRegular, NotRegularFile(path));
    if (info.st_size > maxBytes)
        throw ERegularFile(TKind::TooLarge, {TRANSLATABLE("TMessage", "%1 is %2 bytes, more than the %3 bytes %4 may have"),
                                             {path, std::int64_t{info.st_size}, maxBytes, what}});
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // read may return fewer bytes than asked for, so it is repeated until the measured size is
    // reached; bytes added to the file later are not read.
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw failure(TKind::ReadFailed, errno);
        if (got == 0) break; // the file shrank meanwhile: what was there is what it holds
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat first {}, second {};
    // An inode number is unique only within its device, so both are compared. A path that does not
    // exist makes the answer false, so a new output file is accepted.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

TMessage CannotOpenFile(const std::string& path) { return {TRANSLATABLE("TMessage", "Cannot open file %1"), {path}}; }

TMessage NotRegularFile(const std::string& path)
{
    return {TRANSLATABLE("TMessage", "%1 is not a regular file"), {path}};
}

TMessage OutputOverInput(const std::string& output, const TMessage& what)
{
    return {TRANSLATABLE("TMessage", "%1 is %2; it cannot be written over while it is read"), {output, what}};
}

void RefuseOutputOverInput(const std::string& output, const std::string& input, const TMessage& what)
{
    if (IsSameFile(output, input)) throw Exception(OutputOverInput(output, what));
}
