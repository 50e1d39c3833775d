#pragma once

#include <cstddef>
#include <functional>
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
    WriteFailed  // writing, the check or renaming failed; the old file is untouched
};

// Reads back the written file (its temporary name) before it replaces the
// old one; false, with why as a sentence, keeps the old file.
using WrittenFileCheck = std::function<bool(const std::string& written, std::string& why)>;

// On failure error is a sentence naming path and the reason.
FileWriteStatus WriteFileReplacing(const std::string& path, const unsigned char* data, std::size_t size,
                                   std::string& error, const WrittenFileCheck& check = nullptr);
FileWriteStatus WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error,
                                   const WrittenFileCheck& check = nullptr);
