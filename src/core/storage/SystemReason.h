#pragma once

#include <string>

// The system's reason for a failed file operation, as it ends a message:
// " (Permission denied)"; in words of its own where the system's words do
// not tell a user what to do: ": the disk is full" for a full disk or quota,
// ": its name is longer than the file system allows" for a name or path past
// the limit.
std::string SystemReason(int error);
