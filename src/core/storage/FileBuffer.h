#pragma once

#include <streambuf>
#include <string>

// An unbuffered stream buffer over one file descriptor, so that reads and
// writes go to the file in the caller's pieces and a failing read or write
// is told apart from the end of the file (Failed()).
class TFileBuffer : public std::streambuf {
public:
    TFileBuffer() = default;
    ~TFileBuffer() override;
    TFileBuffer(const TFileBuffer&) = delete;
    TFileBuffer& operator=(const TFileBuffer&) = delete;

    // Opens a regular file for reading; false when it cannot be opened or is
    // no regular file (NotRegular()), which is found out without blocking on
    // a FIFO or a device.
    bool OpenForReading(const std::string& path);
    bool NotRegular() const { return notRegular_; }
    // Writes to `fd`, which its owner closes.
    void WriteTo(int fd);
    // False when the file could not be closed cleanly.
    bool Close();
    bool IsOpen() const { return fd_ >= 0; }
    bool Failed() const { return failed_; }
    // The system's error number of the first failure, 0 before any.
    int Error() const { return error_; }
    // Size of the open file, or -1 when it is not a regular file.
    long long Size() const;

protected:
    std::streamsize xsgetn(char* at, std::streamsize count) override;
    std::streamsize xsputn(const char* at, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

private:
    int fd_ = -1;
    bool owned_ = true;
    bool failed_ = false;
    int error_ = 0;
    bool notRegular_ = false;
};
