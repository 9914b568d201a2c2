#pragma once

#include "base/Exception.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ELzrw1Exception : public Exception {
public:
    using Exception::Exception;
};

// A container whose data ends before what it declares is restored.
class ECutShort : public ELzrw1Exception {
public:
    using ELzrw1Exception::ELzrw1Exception;
};

enum class TCompressMode : std::uint8_t { Good = 0, Fast = 1, Auto = 2 };

inline constexpr std::uint32_t LzhSignature = 0x4C5A4821;   // "!HZL" in file order
inline constexpr std::uint32_t LzrwSignature = 0x4C5A5257;  // "WRZL" in file order
inline constexpr std::size_t ContainerHeaderSize = 8;

// Turns one file (or stream) into a compressed container and back: an 8-byte
// header (signature, uncompressed size) and a body of one LZH bit stream or of
// LZRW1/KH blocks. Data moves in 32,768-byte pieces through two fixed
// buffers, so memory does not grow with the file. Every failure raises an
// exception with the user's message; files are closed and buffers freed on
// every path, and an output file created by a failing operation is deleted.
// Each operation has its own working state, so operations may nest (one
// started from the event processing of another).
class Tlzrw1 {
public:
    std::string InputFile;
    std::string OutputFile;
    TCompressMode CompressMode = TCompressMode::Good;
    bool UseStream = false;
    std::int32_t Threshold = 40;
    // Decompress refuses a container that declares more data bytes than this,
    // before it decodes anything.
    std::int64_t MaxSize = std::numeric_limits<std::int32_t>::max();

    // Used in place of the two files when UseStream is set.
    std::istream* InputStream = nullptr;
    std::ostream* OutputStream = nullptr;

    // Progress and completion captions; unset means the component is hidden.
    std::function<void(const std::string&)> OnCaption;
    // Called after every piece read or written, where the owner lets its
    // window repaint.
    std::function<void()> OnProcessMessages;

    // Returns the container bytes written, header included.
    std::int32_t Compress();
    // Returns the data bytes written, never more than the header declares:
    // a body that would give more is refused as soon as it would pass it.
    std::int32_t Decompress();
    // The mode that suits the input: Fast when LZRW1/KH shrinks two samples
    // below Threshold percent, else Good (and Good for inputs up to 98,303
    // bytes, which also sets CompressMode).
    TCompressMode Advise();
};

// The 8-byte header, read in one place for every reader of containers.
struct TContainerHeader {
    std::uint32_t Signature;
    std::int32_t UncompressedSize;
};
// Nothing when the bytes hold no LZH or LZRW1/KH signature.
std::optional<TContainerHeader> ParseContainerHeader(const std::uint8_t (&bytes)[ContainerHeaderSize]);

// The container over memory, with no file and no state between calls: the
// same header checks, codecs and messages as Tlzrw1, the messages naming
// `name` as Tlzrw1 names its input file. DecodeContainer refuses a container
// that declares more than `maxSize` bytes before decoding, and one whose body
// would give more or fewer bytes than it declares. `onPiece` runs after every
// 32,768-byte piece, as OnProcessMessages does.
std::vector<std::uint8_t> EncodeContainer(std::span<const std::uint8_t> data, TCompressMode mode,
                                          const std::function<void()>& onPiece = {});
std::vector<std::uint8_t> DecodeContainer(std::span<const std::uint8_t> container, std::int64_t maxSize,
                                          const std::string& name, const std::function<void()>& onPiece = {});
