#ifndef VORNUTIL_FILEBYTES_H
#define VORNUTIL_FILEBYTES_H

#include <cstddef>
#include <string>
#include <vector>

// Whole-file reads for the image, height and elevation files. The name is
// only ever a path: no library sees it, so "|cmd" or "a[1].png" are plain
// file names. Opening never waits on a FIFO and follows no terminal.

// Why a read failed, for callers that word their own messages.
enum class FileReadFailure
{
    None,
    CannotOpen,
    NotRegular,
    TooLarge,
    OutOfMemory,
    CannotRead
};

// Reads a regular file of at most maxBytes. On failure error says why, and
// so does failure when given.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string& error, FileReadFailure* failure = nullptr);
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error,
                   FileReadFailure* failure = nullptr);

// The same guard without the read, for readers that stream the file
// themselves: true for a regular file that can be opened. A FIFO, device
// or folder answers false at once, with error and failure saying why.
bool CheckRegularFile(const std::string& path, std::string& error, FileReadFailure* failure = nullptr);

#endif
