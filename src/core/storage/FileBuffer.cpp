/*
 * Carries stream reads and writes straight to a POSIX descriptor without a buffer of its own,
 * repeating short transfers and calls broken off by a signal until the request is met, the file
 * ends or an error is noted. The descriptor comes from OpenForReading, which owns it, or from
 * WriteTo, which borrows it; both clear the failure state that transfers and Close then set.
 */
#include "storage/FileBuffer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TFileBuffer::~TFileBuffer() { Close(); }

bool TFileBuffer::OpenForReading(const std::string& path)
{
    failed_ = notRegular_ = false;
    error_ = 0;
    owned_ = true;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    // Checked on the open descriptor, not the path, so the file examined is the one read.
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        notRegular_ = true;
        Close();
        return false;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return true;
}

void TFileBuffer::WriteTo(int fd)
{
    fd_ = fd;
    owned_ = false;
    failed_ = false;
    error_ = 0;
}

bool TFileBuffer::Close()
{
    // A repeated call returns true even after a failure; the first result counts.
    if (fd_ < 0) return true;
    const bool closed = !owned_ || ::close(fd_) == 0;
    // An earlier transfer error is kept, as it came first.
    if (!closed && !failed_) error_ = errno;
    fd_ = -1;
    return closed && !failed_;
}

long long TFileBuffer::Size() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

std::streamsize TFileBuffer::xsgetn(char* at, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd_, at + done, static_cast<std::size_t>(count - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed_ = true;
            error_ = errno;
        }
        // Zero is the end of the file: a short count without failed_.
        if (got <= 0) break;
        done += got;
    }
    return done;
}

std::streamsize TFileBuffer::xsputn(const char* at, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd_, at + done, static_cast<std::size_t>(count - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failed_ = true;
            // A write of zero bytes sets no errno, so EIO stands in.
            error_ = put < 0 ? errno : EIO;
            break;
        }
        done += put;
    }
    return done;
}

TFileBuffer::pos_type TFileBuffer::seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode)
{
    const int whence = dir == std::ios_base::beg ? SEEK_SET : dir == std::ios_base::cur ? SEEK_CUR : SEEK_END;
    const off_t result = ::lseek(fd_, static_cast<off_t>(offset), whence);
    return result < 0 ? pos_type(off_type(-1)) : pos_type(static_cast<off_type>(result));
}

TFileBuffer::pos_type TFileBuffer::seekpos(pos_type position, std::ios_base::openmode mode)
{
    return seekoff(off_type(position), std::ios_base::beg, mode);
}
