/*
 * Takes stored paths apart by searching from their end, returning views into the caller's text
 * that last only as long as that text does.
 */
#include "document/PathName.h"

std::string_view FileNameOf(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view ExtensionOf(std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    // The last dot counts: "a.b.gif" gives ".gif", and a file named just ".gif" is all extension.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string_view FileNameWithoutExtension(std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

TGraphicKind GraphicKind(std::string_view path)
{
    std::string extension(ExtensionOf(path));
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (extension == ".GIF") return gkGIF;
    if (extension == ".JPG") return gkJPEG;
    return gkNone;
}
