#pragma once

#include <cstdint>
#include <span>
#include <string>

// Whether a file is a page to open, as against a map file or a picture: by
// its name (.html, .htm, .xhtml, .shtml, any case), or else by its first
// bytes as the MIME Sniffing standard finds HTML (after a byte-order mark
// and whitespace, "<!DOCTYPE HTML", "<HTML", "<HEAD", "<BODY", "<SCRIPT",
// "<TABLE", "<DIV", "<P", "<A", "<!--" and the standard's other tags, any
// case, followed by a space or ">", a comment by anything), with "<MAP" besides, which a map
// fragment starts with.
bool IsPageName(const std::string& path);
bool SniffsAsHtml(std::span<const std::uint8_t> head);
