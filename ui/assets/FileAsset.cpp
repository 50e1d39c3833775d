/*
 * Loads a file into memory on Open and serves it as raw bytes or as text with normalised line
 * ends. Both accessors return null while the asset is closed. The text is a separate copy, built
 * on first request.
 */
#include "VornUI/FileAsset.h"

#include "VornUI/AssetFileSystem.h"
#include "VornUI/AssetText.h"

#include <climits>
#include <utility>

FileAsset::FileAsset(std::string filePath) : path(std::move(filePath)) {}

FileAsset::~FileAsset() = default;

bool FileAsset::Open()
{
    if (open)
        return true;
    Close();
    // Sizes are ints throughout the asset interface.
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes, INT_MAX))
        return false;
    // Swapped in after the read has succeeded, so a failed Open leaves the asset closed.
    data.swap(bytes);
    size = static_cast<int>(data.size());
    open = true;
    return true;
}

bool FileAsset::Close()
{
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<unsigned char>().swap(data);
    size = -1;
    open = false;
    return true;
}

const unsigned char* FileAsset::GetDataPtr() const
{
    return open ? data.data() : nullptr;
}

const char* FileAsset::GetTextPtr()
{
    if (!open)
        return nullptr;
    if (!textBuilt)
    {
        text = NormaliseLineEnds(data.data(), size);
        textBuilt = true;
    }
    return text.c_str();
}
