#pragma once

#include <string>
#include <string_view>

// UTF-8 `text` in the page encoding `encoding` (the Encoding standard's
// name, as the page was read in). glibc's iconv writes it; the standard's
// own decoder (Decoders.h) is the judge: a character whose bytes do not
// read back as that character, or that the encoding cannot hold, is written
// as a numeric character reference ("&#8364;"). So the text must stand where
// a page reads references: in attribute values and between tags. The
// encoding must keep ASCII as it is (not UTF-16, not ISO-2022-JP).
std::string EncodePageText(std::string_view text, const std::string& encoding);
