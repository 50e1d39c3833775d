#pragma once

#include <string>
#include <utility>
#include <vector>

// An enumeration (item names and the selected index) carried inside a
// string parameter. The encoding is binary stream data between marker
// strings, so it may hold zero bytes.
class EnumStringParser
{
public:
    EnumStringParser() = default;
    EnumStringParser(const EnumStringParser&) = default;
    EnumStringParser& operator=(const EnumStringParser&) = default;
    virtual ~EnumStringParser();

    // Adds an item at the end; the first item is selected. A marker text
    // could not be read back as an item, so it is refused (false).
    bool Append(std::string item);
    int GetSize() const { return static_cast<int>(items.size()); }
    // An empty text for an index outside the items, so a selection that
    // names no item reads as "".
    std::string GetEnumItem(int index) const;
    // Stored as given, without looking at the items: a saved choice may be
    // set before the items are appended.
    void SetSelection(int index) { selection = index; }
    int GetSelection() const { return selection; }

    std::string GetEnumString() const;
    // Replaces items and selection with those decoded from the text. On a
    // false result the parser keeps what was decoded before the failure.
    bool Initialize(std::string text);
    bool SetSelection(std::string text) { return Initialize(std::move(text)); }
    void Clear();

    static const char* const StartMarker;
    static const char* const SelectionMarker;
    static const char* const FinishMarker;

private:
    std::vector<std::string> items;
    int selection = -1;
};
