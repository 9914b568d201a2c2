#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Pages read in the encoding a browser reads them in (the HTML standard's
// sniffing): a byte-order mark first; then the <meta charset> or
// http-equiv Content-Type that the prescan of the first 1,024 bytes finds,
// its label read as the Encoding standard lists labels; then UTF-8 when the
// bytes are UTF-8, as browsers' detectors find; then windows-1252.

// The encoding's name as the Encoding standard gives it ("Shift_JIS",
// "windows-1251"); an unknown label gives nothing.
std::string EncodingOfLabel(std::string_view label);

// The encoding `page` is read in.
std::string SniffPageEncoding(std::span<const std::uint8_t> page);

struct TDecodedPage {
    std::string Text;     // UTF-8
    std::string Encoding; // the name it was read in
    bool Unmapped = false; // bytes the encoding has no character for became U+FFFD
};

// The page as text, decoded as the Encoding standard decodes it
// (Decoders.h). Raises an error naming the
// page for an encoding browsers read as nothing at all (ISO-2022-KR and the
// other "replacement" labels).
TDecodedPage DecodePage(std::span<const std::uint8_t> page, const std::string& name);
