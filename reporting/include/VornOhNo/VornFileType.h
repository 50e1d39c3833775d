#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// One kind of file for dialog filters and format lists: its extensions
// (lower case, no dot, "*" for any) and the text shown for the filter.
class VornFileType
{
public:
    // An empty description is built from the extensions: 'png' Files (*.png)
    VornFileType(std::string extension, std::string description);
    // An empty list gets "*" appended, in the caller's vector too.
    VornFileType(std::vector<std::string>& extensions, std::string description);
    // Brace lists would otherwise pick std::string's iterator-pair constructor.
    VornFileType(std::initializer_list<std::string> extensions, std::string description);

    static VornFileType WildCard();

    std::vector<VornFileType> ToSingleVector() const;

    std::string description;
    std::vector<std::string> extensions;

private:
    void Init(std::vector<std::string>& extensionList, std::string text);
};

// True when a type holds the extension as given or lower-cased (A-Z only).
bool ContainsExtention(const std::vector<VornFileType>& list, const std::string& extension);

// Every extension of every type in order, duplicates kept.
std::vector<std::string> GetAllExtentions(const std::vector<VornFileType>& list);

std::vector<VornFileType> operator+(const std::vector<VornFileType>& first,
                                    const std::vector<VornFileType>& second);
