#pragma once

#include <string>
#include <string_view>

// Text made safe inside a double-quoted HTML or XML attribute and between
// tags: & " < > become character references, and the control characters no
// page may hold (see ControlCharacterIn) are left out.
std::string EscapeMarkup(std::string_view text);

// ` name="value"`, the value escaped; nothing when `value` is empty unless
// `always` is set.
std::string Attribute(std::string_view name, std::string_view value, bool always = false);
