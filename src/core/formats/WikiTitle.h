#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Page titles and their URLs, as MediaWiki reads and writes them.

// A link target as the wiki reads [[Page#Section]]: the page's text with
// spaces ("Main Page") and the section after "#", both as written but
// normalised: "_" read as a space, runs of spaces as one, ends trimmed, a
// leading ":" dropped, the first letter upper-case (for ASCII and Latin-1
// letters; the wiki's own rule covers every script).
struct TWikiTitle {
    std::string Page;     // empty for a link to a section of the same page
    std::string Fragment; // empty for none

    // The text the wiki shows for the link: "Page#Section".
    std::string FullText() const;
};

// The title of a link target, or nothing where the wiki finds no title: an
// empty target, one with a character a title may not hold ("<>[]{}|", a
// control character, a %XX escape), relative path parts ("." and "..")
// or more than 255 bytes.
std::optional<TWikiTitle> WikiTitleOf(std::string_view target);

// The URL the wiki gives a title under `base` (the page path, such as
// "https://en.wikipedia.org/wiki/"): the page with "_" for spaces, escaped
// as the wiki escapes it, then "#" and the section. With an empty base the
// page alone ("Main_Page"); a section of the same page is "#Section". A
// base that ends in neither "/" nor "=" is read with a "/" after it.
std::string WikiUrl(const TWikiTitle& title, std::string_view base);

// The link target a URL stands for in a wiki under `base`, where it is one:
// a URL that starts with `base` (when given) or has neither scheme nor host,
// has no query, and names a valid title once its escapes are decoded and
// "_" read as a space. "#Section" stands for a section of the same page.
std::optional<std::string> WikiTargetOf(std::string_view url, std::string_view base);

// MediaWiki's default URL protocols: an external link's URL starts with one.
inline constexpr std::array<std::string_view, 29> WikiUrlProtocols = {
    "bitcoin:", "ftp://", "ftps://", "geo:", "git://", "gopher://", "http://", "https://", "irc://", "ircs://",
    "magnet:", "mailto:", "matrix:", "mms://", "news:", "nntp://", "redis://", "sftp://", "sip:", "sips:",
    "sms:", "ssh://", "svn://", "tel:", "telnet://", "urn:", "worldwind://", "xmpp:", "//"};
