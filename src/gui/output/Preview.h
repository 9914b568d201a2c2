#pragma once

#include <optional>
#include <string>

// The program's private folder for previews inside the system's temporary
// folder: one per user, created with mode 0700. When that name is taken by
// anything but a directory of this user's with that mode (a symbolic link
// included, since another user could then read or redirect what the preview
// writes), a fresh private folder made by mkdtemp serves instead for the rest
// of the run. Raises an error only when no folder can be made at all.
std::string GetTempDir();

// The preview copy of `picture` in `folder`, or nothing when the picture
// path names no file (empty, or ending in a separator).
std::optional<std::string> PreviewCopyPath(const std::string& folder, const std::string& picture);

// Copies the file `source` into the folder `destination` under its own name,
// replacing a file of that name. Raises an error naming both on failure.
void ShellCopyFile(const std::string& source, const std::string& destination);

// Writes `text` to `path`, replacing the file; refuses to follow a symbolic
// link there. "Cannot create file <path>" when it cannot be created,
// "Stream write error" when the write fails.
void WriteTextFile(const std::string& path, const std::string& text);
