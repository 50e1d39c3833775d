/*
 * Holds a list of strings with one selected index and converts it to and from a single marked
 * text. GetEnumString writes the start marker, the items, the selection marker, the index and the
 * finish marker; Initialize reads them back in that order.
 */
#include "VornUtil/EnumStringParser.h"

#include <sstream>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

const char* const EnumStringParser::StartMarker = "_VORNENUM_START_";
const char* const EnumStringParser::SelectionMarker = "_VORNENUM_SELECTION_";
const char* const EnumStringParser::FinishMarker = "_VORNENUM_FINISH_";

EnumStringParser::~EnumStringParser() = default;

bool EnumStringParser::Append(std::string item)
{
    // An item equal to a marker is refused, because Initialize would take a stored selection
    // marker for the end of the list.
    if (item == StartMarker || item == SelectionMarker || item == FinishMarker)
        return false;
    items.push_back(std::move(item));
    // The first item added to an empty list becomes the selection.
    if (selection == -1)
        selection = 0;
    return true;
}

std::string EnumStringParser::GetEnumItem(int index) const
{
    if (index < 0 || index >= GetSize())
        return std::string();
    return items[static_cast<std::size_t>(index)];
}

std::string EnumStringParser::GetEnumString() const
{
    std::ostringstream text;
    VornOutputStream out(text);
    out << std::string(StartMarker);
    for (const std::string& item : items)
        out << item;
    out << std::string(SelectionMarker) << selection << std::string(FinishMarker);
    return text.str();
}

bool EnumStringParser::Initialize(std::string text)
{
    // Old content goes first, so a failed read does not bring it back.
    Clear();
    std::istringstream data(std::move(text));
    VornInputStream in(data);

    std::string marker;
    in >> marker;
    if (marker != StartMarker)
        return false;
    for (;;)
    {
        std::string item;
        in >> item;
        // Tested before the item is used, so text that ends early stops the loop.
        if (!in.good())
            return false;
        if (item == SelectionMarker)
            break;
        items.push_back(std::move(item));
    }
    const unsigned chosen = in.Read32();
    if (!in.good())
        return false;
    selection = static_cast<int>(chosen);

    std::string finish;
    in >> finish;
    return finish == FinishMarker;
}

void EnumStringParser::Clear()
{
    items.clear();
    selection = -1;
}

