#pragma once

#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornListBoxInfo.h"

#include <memory>
#include <string>
#include <vector>

class ExpandedVornListBox;
class wxWindow;

// What a drop-down list needs of the control that owns its items: the items
// themselves, the skin, the selection and the open drop-down. The list box
// and the list button both carry it as their second base, so the item
// operations live here once.
//
// Indices count separators too. An index outside the list is refused: the
// operation does nothing and answers an empty text, null data or false.
class VornListBoxCallback
{
public:
    VornListBoxCallback();
    VornListBoxCallback(const VornListBoxCallback&) = delete;
    VornListBoxCallback& operator=(const VornListBoxCallback&) = delete;
    // Closes an open drop-down, which must not outlive its owner.
    virtual ~VornListBoxCallback();

    virtual int GetSelected();
    // With notify the owner's group hears of the choice.
    virtual void SetSelected(int index, bool notify) = 0;
    // Shows or hides the owner; the drop-down shows it when it closes.
    virtual bool Show(bool show) = 0;
    // The drop-down closed by itself (a choice, Escape, a press outside, the
    // loss of the focus), after showing the owner; not when the owner hid it.
    virtual void OnDropDownClosed() {}

    // A disabled item is listed greyed and cannot be chosen.
    void Append(const std::string& text, void* data, bool enabled = true);
    // A separator at the end.
    void Append();
    // Before position index, 0 to the count.
    bool Insert(int index, const std::string& text, void* data);
    bool Insert(int index);
    bool Delete(int index);
    // The first item whose text equals the text exactly.
    bool Delete(const std::string& text);
    int GetCount() const { return static_cast<int>(items.size()); }
    std::string GetItemText(int index) const;
    void SetItemText(int index, const std::string& text);
    void* GetItemData(int index) const;
    // Removes every item; the selection becomes -1. No report.
    void ClearAll();

    // Hides and destroys the open drop-down; the selection stays.
    void HideExpandedBox();

    // For the drop-down list.
    ExpandedVornListBox* GetDropDown() const { return dropDown; }
    void SetDropDown(ExpandedVornListBox* list) { dropDown = list; }
    const std::vector<std::unique_ptr<VornListBoxElement>>& Items() const { return items; }
    const VornListBoxInfo& GetSkin() const { return skin; }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

protected:
    // The window whose default font measures text items.
    virtual wxWindow* ItemWindow() = 0;
    // An item's text changed (index valid); the list box repaints when it
    // is the selected one.
    virtual void OnItemTextChanged(int) {}
    virtual void OnCleared() {}

    // The frame of the drop-down at the opener (x, y in the parent, size w):
    // its top, height and first scroll offset, so that the selected item
    // lies over the opener (or in view when the list scrolls).
    struct DropPlacement
    {
        int top = 0;
        int height = 0;
        int offset = 1;
    };
    DropPlacement PlaceDropDown(int y) const;
    // Lets the display callback, when there is one, refill the owner's items
    // just before the list opens; false when that destroyed the owner.
    template <class Callback, class Owner>
    static bool Refill(Callback* callback, Owner* owner)
    {
        if (callback == nullptr)
            return true;
        const auto alive = owner->Watch();
        callback->UpDateData(owner);
        return !alive.expired();
    }
    // Opens the drop-down at the opener's place in the parent, width wide,
    // kept on the display.
    void OpenDropDown(wxWindow* opener, int width, const wxFont& font, bool hasFont);

    ExpandedVornListBox* dropDown = nullptr;
    std::vector<std::unique_ptr<VornListBoxElement>> items;
    VornListBoxInfo skin;
    int selected = -1;
};
