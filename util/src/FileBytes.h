#ifndef VORNUTIL_FILEBYTES_H
#define VORNUTIL_FILEBYTES_H

#include <cstddef>
#include <string>
#include <vector>

// Whole-file reads for the image and height files. The name is only ever a
// path: no library sees it, so "|cmd" or "a[1].png" are plain file names.

// Reads a regular file of at most maxBytes. On failure error says why.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string& error);

#endif
