#ifndef VORNUTIL_FILEBYTES_H
#define VORNUTIL_FILEBYTES_H

#include <cstddef>
#include <string>
#include <vector>

// Whole-file reads and replacing writes for the image and height files. The
// name is only ever a path: no library sees it, so "|cmd" or "a[1].png" are
// plain file names.

// Reads a regular file of at most maxBytes. On failure error says why.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string& error);

enum class FileWriteStatus
{
    Written,
    OpenFailed,  // no file could be created in the folder
    WriteFailed  // writing or renaming failed; the old file is untouched
};

// Writes to a new file beside path, then renames it over path, so a failure
// never leaves a half-written file.
FileWriteStatus WriteFileReplacing(const std::string& path, const unsigned char* data, std::size_t size,
                                   std::string& error);

#endif
