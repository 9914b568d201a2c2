#include "storage/SystemReason.h"

#include <cerrno>
#include <cstring>

std::string SystemReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return ": the disk is full";
    case ENAMETOOLONG: return ": its name is longer than the file system allows";
    default: return std::string(" (") + std::strerror(error) + ")";
    }
}
