/*
 * Finds a private folder for previews and puts files there. GetTempDir settles the folder,
 * PreviewCopyPath names a picture's place in a folder, and ShellCopyFile and WriteTextFile do the
 * writing. Failures are raised as Exception with a translatable message.
 */
#include "output/Preview.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/PathName.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsPrivateFolder(const std::string& folder)
{
    // lstat looks at a symbolic link itself, so a link to a folder fails S_ISDIR. The mask 077
    // covers group and others: mode 0700 passes, 0750 does not.
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

std::string GetTempDir()
{
    static std::string fresh; // the mkdtemp folder, once the usual one could not be used
    // The fallback folder is checked again at each call, as it may have been removed or changed
    // since; if so, the search starts over.
    if (!fresh.empty() && IsPrivateFolder(fresh)) return fresh;
    const std::string stem = QDir::tempPath().toStdString() + "/linkweave-" + std::to_string(::getuid());
    ::mkdir(stem.c_str(), 0700);
    // The result of mkdir is not needed: it fails when an earlier run left the folder, and this
    // check decides in either case.
    if (IsPrivateFolder(stem)) return stem;
    // mkdtemp writes the real name over the six X's, so the string must be writable and holds the
    // folder's path afterwards.
    std::string pattern = stem + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw Exception({TRANSLATABLE("TMessage", "Cannot create a preview folder in %1: %2"),
                         {QDir::tempPath().toStdString(), std::string(std::strerror(errno))}});
    fresh = pattern;
    return fresh;
}

std::optional<std::string> PreviewCopyPath(const std::string& folder, const std::string& picture)
{
    const std::string_view name = FileNameOf(picture);
    if (name.empty()) return std::nullopt;
    return folder + "/" + std::string(name);
}

void ShellCopyFile(const std::string& source, const std::string& destination)
{
    const std::filesystem::path target =
        std::filesystem::path(destination) / std::filesystem::path(source).filename();
    // With an error_code the copy reports failure here instead of throwing filesystem_error, so
    // the message can name both paths.
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw Exception({TRANSLATABLE("TMessage", "Cannot copy %1 to %2: %3"), {source, destination, error.message()}});
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    // The mode 0600 counts only when the file is created; a file already there keeps its own.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw Exception({TRANSLATABLE("TMessage", "Cannot create file %1"), {path}});
    std::size_t done = 0;
    // write may take only part of the text, so each turn goes on from `done`. A call interrupted
    // by a signal is repeated; any other failure leaves `done` short for the check below.
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    // Closing comes before the check so that the descriptor is released on failure too, and
    // because close can itself report a write that failed late.
    const bool closed = ::close(fd) == 0;
    if (done != text.size() || !closed) throw Exception(TRANSLATABLE("TMessage", "Stream write error"));
}
