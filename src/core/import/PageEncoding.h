#pragma once

#include "base/Message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Pages read in the encoding a browser reads them in (the HTML standard's
// sniffing): a byte-order mark first; then the <meta charset> or
// http-equiv Content-Type that the prescan of the first 1,024 bytes finds,
// its label read as the Encoding standard lists labels; then UTF-8 when the
// bytes are UTF-8, as browsers' detectors find; then windows-1252. All but
// the byte-order mark are tentative: the first <meta> the parser meets that
// declares another encoding changes it (MetaEncoding).

// The encoding's name as the Encoding standard gives it ("Shift_JIS",
// "windows-1251"); an unknown label gives nothing.
std::string EncodingOfLabel(std::string_view label);

// The encoding `page` is read in.
std::string SniffPageEncoding(std::span<const std::uint8_t> page);

struct TDecodedPage {
    std::string Text;     // UTF-8
    std::string Encoding; // the name it was read in
    bool Unmapped = false; // bytes the encoding has no character for became U+FFFD
    bool Certain = false;  // a byte-order mark named the encoding; no meta changes it
};

// The encoding a <meta> element declares to the HTML parser, as the
// standard's "change the encoding" step takes it: its charset attribute's,
// else the charset in the content of an http-equiv="Content-Type"; UTF-16
// read as UTF-8 and x-user-defined as windows-1252. Empty when it declares
// none that the Encoding standard knows.
std::string MetaEncoding(const std::optional<std::string>& charset, const std::optional<std::string>& httpEquiv,
                         const std::optional<std::string>& content);

// The page as text, decoded as the Encoding standard decodes it
// (Decoders.h). Raises an error naming the
// page for an encoding browsers read as nothing at all (ISO-2022-KR and the
// other "replacement" labels).
TDecodedPage DecodePage(std::span<const std::uint8_t> page, const TMessage& name);
// The page read in `encoding`, as a meta declared it.
TDecodedPage DecodePage(std::span<const std::uint8_t> page, const TMessage& name, const std::string& encoding);
