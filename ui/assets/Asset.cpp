/*
 * Holds an asset's name and its platform and language keys in lower case. IsEqual lowers its
 * arguments too, so case never matters, but all four must agree: an empty key matches only an
 * empty one.
 */
#include "VornUI/Asset.h"

#include "VornUtil/NameHelpers.h"

Asset::~Asset() = default;

void Asset::SetName(const char* value)
{
    name = ToLower(value);
}

void Asset::SetPlatform(const char* value)
{
    platform = ToLower(value);
}

void Asset::SetLanguageMajor(const char* value)
{
    languageMajor = ToLower(value);
}

void Asset::SetLanguageMinor(const char* value)
{
    languageMinor = ToLower(value);
}

bool Asset::IsEqual(const char* otherName, const char* otherPlatform, const char* major,
                    const char* minor) const
{
    return name == ToLower(otherName) && platform == ToLower(otherPlatform) &&
           languageMajor == ToLower(major) && languageMinor == ToLower(minor);
}
