#pragma once

#include "document/MapDocument.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Text made safe inside a double-quoted HTML attribute and between tags:
// & " < > become character references, and so do the C0 controls but tab,
// line feed and carriage return, and DEL, which a page holds only so; NUL,
// which no page holds, is left out. The C1 controls stay as they are, since
// a page's references to them stand for other characters.
std::string EscapeMarkup(std::string_view text);

// The usemap value that finds the map named `mapName` in a browser: "#"
// and the name, whose own leading "#" (a name as some pages write it)
// browsers leave out when they match.
std::string UsemapOf(std::string_view mapName);

// ` name="value"`, the value escaped; nothing when `value` is empty unless
// `always` is set.
std::string Attribute(std::string_view name, std::string_view value, bool always = false);

// The other attributes of an element, each as Attribute writes it (the
// value escaped, written even when empty), but those whose names are in
// `written`: the ones the writer gives from the map's own fields.
std::string OtherAttributes(const TAttributeList& attributes, std::initializer_list<std::string_view> written);
