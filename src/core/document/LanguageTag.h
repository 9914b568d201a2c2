#pragma once

#include <string_view>

// Whether `tag` is a well-formed BCP 47 language tag: the syntax of RFC 5646
// (section 2.1), in any letter case. That is a language (2 to 8 letters, the
// shortest with up to three 3-letter extended subtags), then an optional
// script (4 letters), an optional region (2 letters or 3 digits), any
// variants (5 to 8 letters and digits, or a digit and 3 more), any
// extensions (a singleton other than x, then subtags of 2 to 8), and an
// optional private use part ("x" and subtags of 1 to 8); or a private use
// tag alone ("x-..."); or one of the grandfathered tags the RFC lists
// ("i-klingon", "zh-min-nan", ...).
//
// What it does not check is what makes a well-formed tag valid: that its
// subtags are in IANA's Language Subtag Registry ("qq-ZZ" is well-formed),
// and that no variant or extension singleton is repeated.
bool IsWellFormedLanguageTag(std::string_view tag);
