/*
 * Serves one asset from bytes it merely points to; its text form is built on first request and
 * then kept.
 */
#include "VornUI/ArchiveAsset.h"

#include "VornUI/AssetText.h"

#include <utility>

ArchiveAsset::ArchiveAsset(const unsigned char* bytes, int length, std::string where)
    : size(length), data(bytes), source(std::move(where))
{
}

ArchiveAsset::~ArchiveAsset() = default;

const char* ArchiveAsset::GetTextPtr()
{
    if (!textBuilt)
    {
        text = NormaliseLineEnds(data, size);
        textBuilt = true;
    }
    return text.c_str();
}
