#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// Reads the whole stream from its first byte into out; false, with out
// empty, when the stream has failed, cannot tell its size or holds more
// than maxBytes.
bool ReadStreamContents(std::istream& s, std::uint64_t maxBytes, std::string& out);
bool ReadFileContents(const std::string& path, std::uint64_t maxBytes, std::string& out);
