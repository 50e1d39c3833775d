#pragma once

#include <string>
#include <string_view>

// The bytes as one zlib stream (RFC 1950), the form planet and library files
// are written in. Deterministic: the same bytes always give the same stream.
std::string ZlibCompress(std::string_view bytes);
