#pragma once

#include <fstream>
#include <iterator>
#include <string>

// A file's whole contents as stored; empty when it cannot be read.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
