/*
 * Builds a file dialog filter string in which descriptions and patterns alternate, separated by
 * "|". An optional combined entry comes first, then one entry per type, then a catch-all if none
 * of the types has one.
 */
#include "VornUI/ParseFileTypeList.h"

namespace
{
std::string Pattern(const std::string& extension)
{
    // A bare "*" becomes "*.*", and "png" becomes "*.png".
    return extension == "*" ? std::string("*.*") : "*." + extension;
}

// Extensions "png" and "jpg" give "*.png;*.jpg"; an empty list gives an empty string.
std::string JoinPatterns(const std::vector<std::string>& extensions)
{
    std::string joined;
    for (const std::string& extension : extensions)
    {
        if (!joined.empty())
            joined += ';';
        joined += Pattern(extension);
    }
    return joined;
}
}  // namespace

std::string ParseFileTypeList(std::vector<VornFileType>& types, bool allSupported)
{
    std::string result;
    bool anySeen = false;
    if (allSupported)
    {
        std::vector<std::string> collected;
        for (const VornFileType& type : types)
            for (const std::string& extension : type.extensions)
            {
                // The wildcard is left out of the combined entry, which it would otherwise make
                // match everything.
                if (extension == "*")
                    anySeen = true;
                else
                    collected.push_back(extension);
            }
        if (!collected.empty())
        {
            const std::string patterns = JoinPatterns(collected);
            result = "All Supported Files (" + patterns + ")|" + patterns;
        }
    }
    for (const VornFileType& type : types)
    {
        if (!result.empty())
            result += '|';
        result += type.description + "|" + JoinPatterns(type.extensions);
    }
    // Skipped when a type already offers "*", which avoids a second catch-all.
    if (allSupported && !anySeen)
    {
        if (!result.empty())
            result += '|';
        result += "All Files (*.*)|*.*";
    }
    return result;
}
