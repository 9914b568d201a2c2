#pragma once

#include "base/Exception.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Why a file could not be read whole.
class ERegularFile : public Exception {
public:
    enum class TKind { CannotOpen, NotRegular, TooLarge, ReadFailed };
    ERegularFile(TKind kind, TMessage message) : Exception(std::move(message)), Kind(kind) {}
    TKind Kind;
};

// Reads the regular file at `path` whole, measuring it before anything is
// allocated. Refuses, without blocking or reading, anything but a regular
// file (a folder, a FIFO, a device): NotRegularFile; and a file larger than
// `maxBytes`: "<path> is N bytes, more than the M bytes <what> may have"
// (`what` as "a picture"). A file that cannot be opened or read raises
// `openFailure` with the system's reason (WithSystemReason).
std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::int64_t maxBytes, const TMessage& what,
                                          const TMessage& openFailure);

// "Cannot open file <path>": what most readers give as `openFailure`.
TMessage CannotOpenFile(const std::string& path);
// "<path> is not a regular file"
TMessage NotRegularFile(const std::string& path);

// Whether both paths name one existing file, through any links.
bool IsSameFile(const std::string& a, const std::string& b);

// "<output> is <what>; it cannot be written over while it is read", with
// `what` as "the input file".
TMessage OutputOverInput(const std::string& output, const TMessage& what);
// Raises OutputOverInput when `output` names the same file as `input`.
void RefuseOutputOverInput(const std::string& output, const std::string& input, const TMessage& what);
