/*
 * Owns the items and the selection of a list box, and works out where its drop-down goes. Append,
 * Insert and Delete change the items, and the hooks OnItemTextChanged and OnCleared let the
 * concrete box react to edits. OpenDropDown asks PlaceDropDown for height, scroll offset and top,
 * keeps the result on the screen and creates the list. dropDown is non-null from then until
 * HideExpandedBox clears it.
 */
#include "VornUI/VornListBoxCallback.h"

#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornListBoxSeperator.h"
#include "VornUI/VornListBoxText.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <algorithm>

VornListBoxCallback::VornListBoxCallback() = default;

VornListBoxCallback::~VornListBoxCallback()
{
    // Runs before the members are destroyed, so the items still exist while the drop-down is
    // dismissed.
    HideExpandedBox();
}

int VornListBoxCallback::GetSelected()
{
    return selected;
}

void VornListBoxCallback::Append(const std::string& text, void* data, bool enabled)
{
    items.push_back(std::make_unique<VornListBoxText>(text, data, ItemWindow(), enabled));
}

void VornListBoxCallback::Append()
{
    items.push_back(std::make_unique<VornListBoxSeperator>());
}

bool VornListBoxCallback::Insert(int index, const std::string& text, void* data)
{
    // An index equal to the count is allowed and appends: with 3 items, 0 to 3 are accepted.
    if (index < 0 || index > GetCount())
        return false;
    items.insert(items.begin() + index, std::make_unique<VornListBoxText>(text, data, ItemWindow()));
    return true;
}

bool VornListBoxCallback::Insert(int index)
{
    if (index < 0 || index > GetCount())
        return false;
    items.insert(items.begin() + index, std::make_unique<VornListBoxSeperator>());
    return true;
}

bool VornListBoxCallback::Delete(int index)
{
    if (!IsValidIndex(index))
        return false;
    items.erase(items.begin() + index);
    return true;
}

// Removes only the first item with this text; later duplicates stay.
bool VornListBoxCallback::Delete(const std::string& text)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->GetText() == text; });
    if (found == items.end())
        return false;
    items.erase(found);
    return true;
}

std::string VornListBoxCallback::GetItemText(int index) const
{
    return IsValidIndex(index) ? items[static_cast<size_t>(index)]->GetText() : std::string();
}

void VornListBoxCallback::SetItemText(int index, const std::string& text)
{
    if (!IsValidIndex(index))
        return;
    items[static_cast<size_t>(index)]->SetText(text);
    // Called after the text is stored, so the hook can read the new value.
    OnItemTextChanged(index);
}

// Null means either a bad index or an item that holds no data.
void* VornListBoxCallback::GetItemData(int index) const
{
    return IsValidIndex(index) ? items[static_cast<size_t>(index)]->GetData() : nullptr;
}

void VornListBoxCallback::ClearAll()
{
    // An open drop-down draws these items: it goes first.
    HideExpandedBox();
    items.clear();
    selected = -1;
    OnCleared();
}

void VornListBoxCallback::HideExpandedBox()
{
    if (dropDown == nullptr)
        return;
    ExpandedVornListBox* list = dropDown;
    // Cleared before Dismiss, so a nested call to HideExpandedBox during it returns at once.
    dropDown = nullptr;
    list->Dismiss();
}

// Places the list so that the selected item lies over the closed box at y, scrolling when the list
// is taller than the skin allows. For ten items of 20, item 5 selected, a limit of 102 and y 300:
// total is 202, above 100, mid 41, offset -59 and top 259, so the item lands at 259 - 59 + 100 =
// 300.
VornListBoxCallback::DropPlacement VornListBoxCallback::PlaceDropDown(int y) const
{
    int total = 2;
    int above = 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        total += items[i]->GetHeight();
        if (static_cast<int>(i) < selected)
            above += items[i]->GetHeight();
    }
    const int selHeight = IsValidIndex(selected) ? items[static_cast<size_t>(selected)]->GetHeight() : 0;
    // A selection past the end would have counted every item as above it.
    if (!IsValidIndex(selected))
        above = 0;
    // A skin without a usable height limit shows the whole list.
    const int max = skin.maxDropHeight > 2 ? skin.maxDropHeight : total;
    DropPlacement place;
    if (total > max)
    {
        place.height = max;
        const int mid = (max - selHeight) / 2;
        const int hidden = total - max;
        place.offset = std::min(mid - above, 1);
        // Stops the scroll at the end of the list. With item 9 selected in the same example, mid -
        // above is -139 but only 100 is hidden, so offset becomes -99 and top 220.
        if (place.offset < -hidden)
            place.offset = 1 - hidden;
        if (above < mid)
            place.top = y - above;
        else if (above > total - mid - selHeight)
            place.top = y - (above - total + max);
        else
            place.top = y - mid;
    }
    else
    {
        place.height = total;
        place.offset = 1;
        place.top = y - above;
    }
    return place;
}

void VornListBoxCallback::OpenDropDown(wxWindow* opener, int width, const wxFont& font, bool hasFont)
{
    const wxPoint at = opener->GetPosition();
    const DropPlacement place = PlaceDropDown(at.y);
    wxPoint screen(at.x, place.top);
    // GetPosition is relative to the parent, so the parent does the conversion to screen
    // coordinates.
    if (opener->GetParent() != nullptr)
        screen = opener->GetParent()->ClientToScreen(screen);
    const wxSize display = wxGetDisplaySize();
    if (screen.x < 0)
        screen.x = 0;
    // On an 800 wide display, a list 100 wide at x 750 moves to 699.
    if (screen.x + width >= display.x)
        screen.x = display.x - width - 1;
    if (screen.y < 0)
        screen.y = 0;
    if (screen.y + place.height >= display.y)
        screen.y = display.y - place.height - 1;
    dropDown = new ExpandedVornListBox(this, nullptr, &font, hasFont, screen.x, screen.y, width,
                                       place.height, place.offset);
    dropDown->SetBackgroundColour(skin.dropBackgroundColour);
    dropDown->SetForegroundColour(skin.textColour);
    dropDown->Open();
}
