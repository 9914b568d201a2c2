#pragma once

#include <iconv.h>

#include <string>

// UTF-8 text in another encoding, by iconv's name for it ("CP932"), as a page in it holds it.
inline std::string Encoded(const std::string& utf8, const char* encoding)
{
    iconv_t converter = iconv_open(encoding, "UTF-8");
    std::string out(utf8.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char* at = out.data();
    iconv(converter, &in, &inLeft, &at, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}
