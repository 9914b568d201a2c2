#pragma once

#include "base/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

// Why a file could not be read whole.
class ERegularFile : public Exception {
public:
    enum class TKind { CannotOpen, NotRegular, TooLarge, ReadFailed };
    ERegularFile(TKind kind, const std::string& message) : Exception(message), Kind(kind) {}
    TKind Kind;
};

// Reads the regular file at `path` whole, measuring it before anything is
// allocated. Refuses, without blocking or reading, anything but a regular
// file (a folder, a FIFO, a device): "<path> is not a regular file"; and a
// file larger than `maxBytes`: "<path> is N bytes, more than the M bytes
// <what> may have". A file that cannot be opened or read raises
// "<openFailure> (<the system's reason>)".
std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::int64_t maxBytes, const std::string& what,
                                          const std::string& openFailure);

// Whether both paths name one existing file, through any links.
bool IsSameFile(const std::string& a, const std::string& b);

// Raises "<output> is <what>; it cannot be written over while it is read"
// when `output` names the same file as `input` (`what` as "the input file").
void RefuseOutputOverInput(const std::string& output, const std::string& input, const std::string& what);
