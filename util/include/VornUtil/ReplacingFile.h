#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file writes through a new file beside the old one, flushed to the
// disk and renamed over it, so a failure at any step leaves the old file as
// it was and no half-written file behind. An existing file keeps its
// permission bits; a new one gets 0666 less the umask. The name is only ever
// a path: "|cmd" or "a[1].png" are plain file names.

enum class FileWriteStatus
{
    Written,
    OpenFailed,  // no file could be created in the folder
    WriteFailed  // writing or renaming failed; the old file is untouched
};

// On failure error is a sentence naming path and the reason.
FileWriteStatus WriteFileReplacing(const std::string& path, const unsigned char* data, std::size_t size,
                                   std::string& error);
FileWriteStatus WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);
