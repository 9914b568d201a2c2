#pragma once

#include "core/Exception.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class ELzrw1Exception : public Exception {
public:
    using Exception::Exception;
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
// Only one operation runs at a time in the whole program: a second one
// started meanwhile (from the event processing of the first) is refused.
class Tlzrw1 {
public:
    std::string InputFile;
    std::string OutputFile;
    TCompressMode CompressMode = TCompressMode::Good;
    bool UseStream = false;
    std::int32_t Threshold = 40;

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
    // Returns the data bytes written.
    std::int32_t Decompress();
    // The mode that suits the input: Fast when LZRW1/KH shrinks two samples
    // below Threshold percent, else Good (and Good for inputs up to 98,303
    // bytes, which also sets CompressMode).
    TCompressMode Advise();

    static bool Busy();

private:
    friend class Lzrw1Operation;
};

// The uncompressed size a container file declares in its header, or nothing
// when the file cannot be read or has no container header.
std::optional<std::int32_t> ContainerDeclaredSize(const std::string& path);
