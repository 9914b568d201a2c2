#pragma once

#include "base/Message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

// Replaces the file at `path` with `bytes`, all or nothing, the way careful
// editors save:
// - a symbolic link is followed (to any depth) and its final target is
//   replaced in the target's own folder, so the link stays a link;
// - an existing file without write permission is not replaced
//   ("<path> is read-only"), nor is anything but a regular file ("<path> is
//   not a regular file": a device stays a device);
// - the data goes to a hidden, uniquely named file beside the target, is
//   flushed to disk, gets the replaced file's mode (or the mode a new file
//   would get) and, where this user may give them, its owner and group, and
//   is renamed over the target; the folder is flushed after;
// - on any failure, and when the program is interrupted meanwhile, the
//   hidden file is removed and an earlier file is left as it was.
// Failures name `path` and give the system's reason (WithSystemReason):
// CreateFailure when nothing can be created there, WriteFailure when
// writing, flushing or renaming fails.
void SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// "Cannot create <path> (<reason>)" and "Cannot write <path>: the disk is full"
TMessage CreateFailure(const std::string& path, int error);
TMessage WriteFailure(const std::string& path, int error);

// The same for data written piece by piece: the hidden file is made when
// this is, written through Fd(), and replaces the target on Commit; if this
// goes without a Commit, the hidden file is removed and the target left as
// it was. A chain of symbolic links that ends in a loop is refused
// ("<path> is a loop of symbolic links"), and the hidden name is shortened
// where the target's name leaves no room in the folder's name limit.
class TAtomicFile {
public:
    explicit TAtomicFile(const std::string& path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    int Fd() const { return fd_; }
    // The file the path names, at the end of any symbolic links; it may not exist.
    const std::string& Target() const { return target_; }
    void Commit();

private:
    std::string path_, target_, hidden_;
    int fd_ = -1;
    bool exists_ = false;
    unsigned mode_ = 0;
    std::optional<std::pair<unsigned, unsigned>> owner_; // the replaced file's user and group
    struct TGuard;
    TGuard* guard_; // removes the hidden file if the program is interrupted
};
