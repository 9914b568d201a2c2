/*
 * Reads a file into memory in one go, taking its length from the position at its end, where it is
 * opened.
 */
#include "editor/PictureFile.h"

#include "core/Exception.h"

#include <fstream>

std::vector<unsigned char> ReadPictureFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // -1 stands for a file that did not open, which keeps it apart from an empty file: size 0
    // passes the checks and gives an empty vector.
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !file.seekg(0) || !file.read(reinterpret_cast<char*>(bytes.data()), size))
        throw Exception("Cannot open file " + path);
    return bytes;
}
