#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Encoding standard's decoders, over its index tables
// (EncodingIndexes.h): UTF-8, UTF-16BE and UTF-16LE, the single-byte
// encodings, x-user-defined, GBK and gb18030, Big5, EUC-JP, ISO-2022-JP,
// Shift_JIS and EUC-KR. Each error of the standard's decoder (a byte or a
// sequence it has no code point for, or a sequence cut short) is one
// U+FFFD, and the bytes it puts back are read again, as browsers read them.

struct TDecodedText {
    std::string Text;        // UTF-8
    std::size_t Errors = 0;  // the U+FFFD the errors gave
};

// Whether `encoding` (the standard's name, "Shift_JIS") is one of the above.
bool HasDecoder(std::string_view encoding);

// `bytes` decoded in `encoding`, which HasDecoder knows; a byte-order mark
// is taken as text (the caller has removed it).
TDecodedText DecodeText(std::string_view encoding, std::string_view bytes);
