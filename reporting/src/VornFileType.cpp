/*
 * Builds file types from extension lists and searches or joins lists of such types. Every
 * constructor shown here ends in Init, which sees to it that a new type has at least one extension
 * and a description when none was given.
 */
#include "VornOhNo/VornFileType.h"

#include "AsciiLower.h"

#include <utility>

VornFileType::VornFileType(std::string extension, std::string text)
{
    std::vector<std::string> list{std::move(extension)};
    Init(list, std::move(text));
}

VornFileType::VornFileType(std::vector<std::string>& extensionList, std::string text)
{
    Init(extensionList, std::move(text));
}

VornFileType::VornFileType(std::initializer_list<std::string> extensionList, std::string text)
{
    // Init may append to its list, and an initializer_list cannot grow, so it works on a copy.
    std::vector<std::string> list(extensionList);
    Init(list, std::move(text));
}

void VornFileType::Init(std::vector<std::string>& extensionList, std::string text)
{
    // This must come before the copy and before front() below, which needs at least one element.
    if (extensionList.empty())
        extensionList.emplace_back("*");
    extensions = extensionList;

    if (text.empty())
    {
        // The extensions "jpg" and "jpeg" give: 'jpg' Files (*.jpg;*.jpeg)
        text = "'" + extensions.front() + "' Files (";
        for (size_t i = 0; i < extensions.size(); ++i)
        {
            if (i > 0)
                text += ';';
            text += "*." + extensions[i];
        }
        text += ')';
    }
    description = std::move(text);
}

VornFileType VornFileType::WildCard()
{
    return VornFileType("*", "All Files");
}

std::vector<VornFileType> VornFileType::ToSingleVector() const
{
    return std::vector<VornFileType>{*this};
}

bool ContainsExtention(const std::vector<VornFileType>& list, const std::string& extension)
{
    // Only the extension asked for is lowered: "PNG" finds a stored "png", but "png" does not find
    // a stored "PNG". A stored "*" matches only "*".
    const std::string lower = AsciiLower(extension);

    for (const VornFileType& type : list)
        for (const std::string& stored : type.extensions)
            if (stored == extension || stored == lower)
                return true;
    return false;
}

std::vector<std::string> GetAllExtentions(const std::vector<VornFileType>& list)
{
    std::vector<std::string> all;
    for (const VornFileType& type : list)
        all.insert(all.end(), type.extensions.begin(), type.extensions.end());
    return all;
}

std::vector<VornFileType> operator+(const std::vector<VornFileType>& first,
                                    const std::vector<VornFileType>& second)
{
    std::vector<VornFileType> joined;
    joined.reserve(first.size() + second.size());
    joined.insert(joined.end(), first.begin(), first.end());
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}
