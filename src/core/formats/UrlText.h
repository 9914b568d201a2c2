#pragma once

#include <string>
#include <string_view>

// Links as text: the escapes of URLs, and what kind of link a URL is.

// `text` with each %XX escape (two hexadecimal digits) made the byte it
// stands for; a "%" without two such digits stays as it is.
std::string PercentDecoded(std::string_view text);

// `text` with every byte but the letters, digits and `keep` escaped as %XX
// (upper-case hexadecimal).
std::string PercentEncoded(std::string_view text, std::string_view keep);

// The scheme a URL starts with ("https", "mailto"), as written: letters,
// digits, "+", "-" and "." after a letter, up to a ":". Empty for none.
std::string_view SchemeOf(std::string_view url);
