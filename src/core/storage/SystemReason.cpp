/*
 * Adds the reason for a system error to a failure message. The failure is nested as an argument,
 * so its own text and arguments stay intact inside the longer message.
 */
#include "storage/SystemReason.h"

#include "base/Translatable.h"

#include <cerrno>
#include <cstring>
#include <utility>

TMessage WithSystemReason(TMessage failure, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return {TRANSLATABLE("TMessage", "%1: the disk is full"), {std::move(failure)}};
    case ENAMETOOLONG:
        return {TRANSLATABLE("TMessage", "%1: its name is longer than the file system allows"), {std::move(failure)}};
    default: return {TRANSLATABLE("TMessage", "%1 (%2)"), {std::move(failure), std::string(std::strerror(error))}};
    }
}
