#pragma once

// A table of a mode's commands, each chosen as a user chooses it and checked
// for the effect it names, for the suites that walk the command tables.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "PlanetSavedBeforeEachRow.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "shell/EmbeddedArvelle.h"

struct CommandRow
{
    std::string command;
    std::function<void()> choose;
    std::function<bool()> effect;
    // What the row needs in the planet before it is chosen (the jobs it
    // renders), put in place before the planet is saved for the row.
    std::function<void()> prepare = {};
};

// Every row in order, each effect awaited up to wait milliseconds; after
// each, between (when given) readies the mode for the next. Each row starts
// from a planet saved where a user could save, and one that changes the
// planet must mark it changed, or quitting would lose the change without
// asking.
inline void RunCommandRows(const std::vector<CommandRow>& rows, const std::function<void()>& between = {},
                           int wait = 5000)
{
    PlanetSavedBeforeEachRow saves;
    for (const CommandRow& row : rows)
    {
        SCOPED_TRACE(row.command);
        if (row.prepare)
            row.prepare();
        saves.BeforeRow();
        row.choose();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(row.effect, wait)) << row.command << " had not its effect";
        const std::string unmarked = saves.UnmarkedChange();
        EXPECT_EQ(unmarked, "") << row.command << " left the planet different from the one last saved " << unmarked
                                << ", yet not marked changed: quitting would lose that without asking";
        if (between)
            between();
    }
}

// The address a help page function builds, as the command gives it to the
// browser.
inline std::string HelpPageAddress(bool (*page)(std::string&))
{
    std::string address;
    page(address);
    return address;
}

// The dialog of that class in its modal loop, or null.
template <class Dialog>
Dialog* InModalLoop()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

// A choice that shows a dialog of that class modally, closed with the real
// pointer on the button named; shown tells that it came.
template <class Dialog>
std::function<void()> ClosingDialog(std::function<void()> choose, std::function<wxWindow*(Dialog*)> button, bool& shown)
{
    return [choose, button, &shown] {
        ModalScript script(InModalLoop<Dialog>, {[button, &shown] {
                               shown = true;
                               realpointer::ClickOn(button(InModalLoop<Dialog>()));
                           }});
        choose();
        EmbeddedArvelle::PumpUntil([&shown] { return shown && InModalLoop<Dialog>() == nullptr; }, 8000);
    };
}
