#pragma once

#include <string>
#include <vector>

// The whole file, or "Cannot open file <path>" when it cannot be read.
std::vector<unsigned char> ReadPictureFile(const std::string& path);
