#include "storage/RegularFile.h"

#include "storage/SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::int64_t maxBytes, const std::string& what,
                                          const std::string& openFailure)
{
    using TKind = ERegularFile::TKind;
    const auto failure = [&](TKind kind, int error) {
        return ERegularFile(kind, openFailure + SystemReason(error));
    };
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) throw failure(TKind::CannotOpen, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw failure(TKind::CannotOpen, errno);
    if (!S_ISREG(info.st_mode)) throw ERegularFile(TKind::NotRegular, path + " is not a regular file");
    if (info.st_size > maxBytes)
        throw ERegularFile(TKind::TooLarge, path + " is " + std::to_string(info.st_size) + " bytes, more than the " +
                                                std::to_string(maxBytes) + " bytes " + what + " may have");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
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
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void RefuseOutputOverInput(const std::string& output, const std::string& input, const std::string& what)
{
    if (IsSameFile(output, input))
        throw Exception(output + " is " + what + "; it cannot be written over while it is read");
}
