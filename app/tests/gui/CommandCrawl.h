#pragma once

// The commands a screen offers, read from its live windows rather than a
// list written beside the tests: every entry of a frame's menu bar, every
// entry of a skinned pop-up menu, every skinned button registered in a
// control group under an id and every entry of a skinned list. A command
// table must hold a row for each, so a command added later fails the table
// until it is given a row.
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/window.h>

#include "CommandTable.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxSeperator.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuBreakEntry.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornMenuOwnerButton.h"
#include "VornUI/VornMenuTitleEntry.h"

namespace commandcrawl
{
inline std::string MenuBarKey(int id) { return "menu bar " + std::to_string(id); }
inline std::string PopupKey(int button, int entry)
{
    return "pop-up " + std::to_string(button) + " entry " + std::to_string(entry);
}
inline std::string ButtonKey(int id) { return "button " + std::to_string(id); }
// A button made without an id of its own is named by its class.
inline std::string ButtonKey(const VornButton& button)
{
    // Ids come as unsigned; the toolkit's own ids are negative.
    if (const int id = static_cast<int>(button.GetId()); id >= 0)
        return ButtonKey(id);
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(button).name(), nullptr, nullptr, &status);
    const std::string key = "button " + std::string(status == 0 ? name : typeid(button).name());
    std::free(name);
    return key;
}
inline std::string ListKey(int id, int item) { return "list " + std::to_string(id) + " item " + std::to_string(item); }

inline void AddListItems(std::set<std::string>& keys, int id, const VornListBoxCallback& list)
{
    for (int item = 0; item < list.GetCount(); ++item)
        if (dynamic_cast<const VornListBoxSeperator*>(list.Items()[static_cast<std::size_t>(item)].get()) == nullptr)
            keys.insert(ListKey(id, item));
}

// A window for which apart holds is left out with its children.
using WindowsApart = std::function<bool(const wxWindow*)>;

inline void AddControls(std::set<std::string>& keys, wxWindow* window, const WindowsApart& apart = {})
{
    if (!window->IsShown() || (apart && apart(window)))
        return;
    if (auto* owner = dynamic_cast<VornMenuOwnerButton*>(window); owner != nullptr && owner->GetMenu() != nullptr)
    {
        const VornMenu* menu = owner->GetMenu();
        for (int position = 0; position < menu->GetCount(); ++position)
        {
            const VornMenuItem* entry = menu->GetEntry(position);
            if (dynamic_cast<const VornMenuTitleEntry*>(entry) == nullptr &&
                dynamic_cast<const VornMenuBreakEntry*>(entry) == nullptr)
                keys.insert(PopupKey(owner->GetId(), entry->GetId()));
        }
    }
    else if (auto* button = dynamic_cast<VornButton*>(window); button != nullptr && button->GetGroup() != nullptr)
    {
        keys.insert(ButtonKey(*button));
        if (auto* listButton = dynamic_cast<VornListButton*>(window))
            AddListItems(keys, listButton->GetId(), *listButton);
    }
    else if (auto* list = dynamic_cast<VornListBox*>(window); list != nullptr && list->GetGroup() != nullptr)
        AddListItems(keys, list->GetId(), *list);
    for (wxWindow* child : window->GetChildren())
        AddControls(keys, child, apart);
}
} // namespace commandcrawl

// The commands of a frame's menu bar, with the menus' own ids left out.
inline std::set<std::string> MenuBarCommands(const wxFrame& frame)
{
    std::set<std::string> keys;
    if (const wxMenuBar* bar = frame.GetMenuBar())
        for (std::size_t m = 0; m < bar->GetMenuCount(); ++m)
            for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
                if (!item->IsSeparator())
                    keys.insert(commandcrawl::MenuBarKey(item->GetId()));
    return keys;
}

// The commands of the shown skinned controls in the window trees, but for
// the windows set apart (whose controls have tables of their own).
inline std::set<std::string> SkinnedCommands(const std::vector<wxWindow*>& tops,
                                             const commandcrawl::WindowsApart& apart = {})
{
    std::set<std::string> keys;
    for (wxWindow* top : tops)
        if (top != nullptr)
            commandcrawl::AddControls(keys, top, apart);
    return keys;
}

// The entries of the shown pop-up menus in the window tree, the window's
// other controls left to tables of their own.
inline std::set<std::string> PopUpCommands(wxWindow* top)
{
    std::set<std::string> keys = SkinnedCommands(std::vector<wxWindow*>{top});
    const std::string popUp = commandcrawl::PopupKey(0, 0).substr(0, 7);
    for (auto key = keys.begin(); key != keys.end();)
        key = key->compare(0, popUp.size(), popUp) == 0 ? std::next(key) : keys.erase(key);
    return keys;
}

// Every offered command has a row named by it, and every row names an
// offered command (a row left behind by a removed command hides nothing,
// but reads as a command the screen still has). A row's name is the
// command's key, then after a colon what the row does when a command has
// several rows ("button 448: on").
inline void ExpectARowForEach(const std::set<std::string>& offered, const std::vector<CommandRow>& rows)
{
    std::set<std::string> named;
    for (const CommandRow& row : rows)
        named.insert(row.command.substr(0, row.command.find(':')));
    for (const std::string& key : offered)
        EXPECT_TRUE(named.count(key) != 0) << key << " is offered but has no row naming its effect";
    for (const std::string& name : named)
        EXPECT_TRUE(offered.count(name) != 0) << "the row " << name << " names no command the screen offers";
}
