/*
 * Looks up a chosen entry in one constant table, closes the menu the entry belongs to and then
 * carries out its action. The file and help menus share this table and this group, and the help
 * flag tells them apart.
 */
#include "browse/BUIFileMenuControlGroup.h"

#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"

namespace
{
constexpr unsigned QuitEntry = 104;
constexpr unsigned PlanetInfoEntry = 110;

struct Entry
{
    unsigned id;
    bool help;
    int command;
};

// Ids must be unique, since Find returns the first match. A command of 0 marks an entry that is
// handled by its id in ControlSelected and posts nothing.
constexpr Entry Entries[] = {
    {100, false, CMD_OPEN_PLANET},
    {308, false, CMD_OPEN_FROM_LIBRARY},
    {101, false, CMD_SAVE},
    {102, false, CMD_SAVE_AS},
    {BUIFileMenuControlGroup::EditModeEntry, false, CMD_EDIT_MODE},
    {QuitEntry, false, 0},
    {105, false, CMD_ABOUT},
    {106, false, CMD_WEB_STORE},
    {107, false, CMD_WEB_HOME},
    {108, false, CMD_WEB_CONTENT},
    {PlanetInfoEntry, false, 0},
    {112, false, CMD_PREFERENCES},
    {113, false, CMD_WEB_COMMUNITY},
    {200, true, CMD_BROWSE_TUTORIAL},
    {201, true, CMD_BROWSE_REFERENCE},
    {202, true, CMD_BROWSE_ONLINE_HELP},
};

const Entry* Find(unsigned id)
{
    for (const Entry& entry : Entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}
} // namespace

BUIFileMenuControlGroup::~BUIFileMenuControlGroup() = default;

// An id that is not in the table and an entry without a command both give 0: 104 is in the table
// and 999 is not, yet the result is the same.
int BUIFileMenuControlGroup::CommandFor(unsigned id)
{
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->command : 0;
}

void BUIFileMenuControlGroup::ControlSelected(unsigned id, VirtualControl*)
{
    const Entry* entry = Find(id);
    if (owner == nullptr || entry == nullptr)
        return;
    if (entry->help)
        owner->CloseHelpMenu();
    else
        owner->CloseFileMenu();
    if (entry->id == QuitEntry)
        owner->Quit();
    else if (entry->id == PlanetInfoEntry)
        GetVornApp()->EditPlanetInfo();
    else
        owner->PostCommand(entry->command);
}

void BUIFileMenuControlGroup::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (owner != nullptr && id == BUI_FILE_MENU)
        owner->CloseFileMenu();
}
