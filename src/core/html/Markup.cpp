/*
 * Builds the attribute text of HTML tags. Callers hand over raw values: Attribute escapes them
 * through EscapeMarkup, and OtherAttributes goes through Attribute, so a value escaped beforehand
 * would come out escaped twice. Attribute names are written as given.
 */
#include "html/Markup.h"

#include <algorithm>

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would compare as below 0x20 and become a
        // reference; unsigned, it passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '\0': break;
        default:
            if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F)
                escaped += "&#" + std::to_string(byte) + ";";
            else
                escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, std::string_view value, bool always)
{
    if (value.empty() && !always) return {};
    std::string attribute(" ");
    attribute.append(name).append("=\"").append(EscapeMarkup(value)).append("\"");
    return attribute;
}

std::string UsemapOf(std::string_view mapName)
{
    // Only one "#" goes: "a" and "#a" both give "#a", while "##a" stays "##a".
    if (mapName.starts_with('#')) mapName.remove_prefix(1);
    std::string usemap(1, '#');
    usemap.append(mapName);
    return usemap;
}

std::string OtherAttributes(const TAttributeList& attributes, std::initializer_list<std::string_view> written)
{
    std::string text;
    for (const TAttribute& attribute : attributes)
        if (std::find(written.begin(), written.end(), attribute.Name) == written.end())
            text += Attribute(attribute.Name, attribute.Value, true);
    return text;
}
