/*
 * Provides the user's own preview folder and two ways to put a file in place: copying one under
 * its own name and writing a text. Failures are raised as Exception.
 */
#include "output/Preview.h"

#include "core/Exception.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::string GetTempDir()
{
    const std::string folder = QDir::tempPath().toStdString() + "/linkweave-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw Exception("Cannot create the preview folder " + folder + ": " + std::strerror(errno));
    struct stat info {};
    // An existing name passes mkdir, so it is checked here: lstat does not follow a symbolic link,
    // and 077 refuses mode 0755 but takes 0700.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        throw Exception("The preview folder " + folder + " is not a private folder of yours; remove it and try again");
    return folder;
}

void ShellCopyFile(const std::string& source, const std::string& destination)
{
    const std::filesystem::path target =
        std::filesystem::path(destination) / std::filesystem::path(source).filename();
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) throw Exception("Cannot copy " + source + " to " + destination + ": " + error.message());
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw Exception("Cannot create file " + path);
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from done.
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    const bool closed = ::close(fd) == 0;
    if (done != text.size() || !closed) throw Exception("Stream write error");
}
