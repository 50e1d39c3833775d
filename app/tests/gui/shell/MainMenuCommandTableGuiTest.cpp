// Every command of the main frame's menu bar chosen with the real keyboard,
// as a user chooses it (Alt and the menu's letter, the arrows, Return), in
// edit mode and the render room. Each row names the command, and the effect
// it must have: a dialog opened (answered by the script or its own button),
// an editor opened, the mode switched. The web and help pages are left out:
// they would start the desktop's browser.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "CommandTable.h"
#include "EditModeTest.h"
#include "PopupMenuAnswers.h"
#include "RealPointer.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextPushButton.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/VornInfomationDialog.h"
#include "shell/VornMUIPrefDialog.h"
#include "shell/VornPlanetInfoDialog.h"

namespace
{
// The keys that reach a command of the menu bar from the closed bar: the
// menu's letter, then one Down for each item above the command that the
// keyboard stops at, and Return.
struct MenuKeys
{
    int letter = 0;
    std::vector<int> inMenu;
};

MenuKeys KeysFor(wxMenuBar* bar, int command)
{
    MenuKeys keys;
    for (std::size_t m = 0; m < bar->GetMenuCount(); ++m)
    {
        int above = 0;
        for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
        {
            if (item->GetId() == command)
            {
                const wxString label = bar->GetMenuLabel(m);
                keys.letter = wxTolower(label[label.Find('&') + 1]);
                keys.inMenu.assign(static_cast<std::size_t>(above), WXK_DOWN);
                keys.inMenu.push_back(WXK_RETURN);
                return keys;
            }
            if (!item->IsSeparator() && item->IsEnabled())
                ++above;
        }
    }
    return keys;
}

class MainMenuCommands : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        scoped.emplace(ui);
    }

    void TearDown() override
    {
        if (hq != nullptr)
            CloseEditors();
        scoped.reset();
        EditModeTest::TearDown();
    }

    // The command chosen from the frame's menu bar with the real keys; back
    // once the menu has closed and the command has run.
    void Choose(int command)
    {
        MainAppWindow* frame = main->GetFrame();
        wxMenuBar* bar = frame->GetMenuBar();
        ASSERT_NE(bar, nullptr);
        const MenuKeys keys = KeysFor(bar, command);
        ASSERT_NE(keys.letter, 0) << "no menu item " << command;
        frame->Raise();
        main->SetGLFocus();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); }, 3000));
        PopupMenuAnswers menus({keys.inMenu});
        wxUIActionSimulator().Char(keys.letter, wxMOD_ALT);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&menus] { return menus.Opened() > 0 && !menus.IsOpen(); }, 5000))
            << "the menu of " << command << " did not open and close";
        EmbeddedArvelle::Pump(50);
    }

    // The command opens a dialog of that class modally; its button closes it.
    template <class Dialog>
    std::function<void()> ClosesDialog(int command, std::function<wxWindow*(Dialog*)> button, bool& shown)
    {
        return ClosingDialog<Dialog>([this, command] { Choose(command); }, std::move(button), shown);
    }

    // The command asks to save the changed planet first; Cancel keeps it.
    std::function<void()> AsksToSave(int command)
    {
        return [this, command] {
            globalCore->SetModified(true);
            asked = ui.Dialogs().size();
            ui.QueueButton(2);
            Choose(command);
        };
    }

    bool AskedAndKept() const
    {
        return ui.Dialogs().size() == asked + 1 && ui.Dialogs().back().info.title == "ALERT!" &&
               main->GetFrame()->CommandsEnabled() && app->GetBusyCount() == 0 && globalCore->IsModified();
    }

    std::function<void()> FileDialogOf(int command)
    {
        return [this, command] {
            files = ui.FileDialogs().size();
            Choose(command);
        };
    }

    bool EditorOpen(int id) const { return hq->FindEditor(id) != nullptr; }

    void CloseEditors()
    {
        hq->CloseAllEditors();
        EmbeddedArvelle::PumpUntil([this] { return hq->GetEditStowPanel()->GetOpenEditors().empty(); }, 3000);
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::size_t asked = 0;
    std::size_t files = 0;
};
} // namespace

TEST_F(MainMenuCommands, EveryMenuBarCommandChosenWithTheKeysHasItsEffect)
{
    bool infoShown = false;
    bool planetInfoShown = false;
    bool preferencesShown = false;
    auto opens = [this](std::string name, int command, int editor) {
        return CommandRow{std::move(name), [this, command] { Choose(command); },
                          [this, editor] { return EditorOpen(editor); }};
    };
    auto fileDialog = [this] { return ui.FileDialogs().size() == files + 1; };
    auto inMode = [this](int mode) { return [this, mode] { return main->GetMode() == mode; }; };

    const std::vector<CommandRow> rows{
        {"New", AsksToSave(CMD_NEW_PLANET), [this] { return AskedAndKept(); }},
        {"Open", FileDialogOf(CMD_OPEN_PLANET), fileDialog},
        {"Open using browser", AsksToSave(CMD_OPEN_FROM_LIBRARY), [this] { return AskedAndKept(); }},
        {"Save As", FileDialogOf(CMD_SAVE_AS), fileDialog},
        {"Info",
         ClosesDialog<VornInfomationDialog>(
             CMD_ABOUT, [](VornInfomationDialog* d) -> wxWindow* { return d->GetOkButton(); }, infoShown),
         [&infoShown] { return infoShown; }},
        {"Planet Info",
         ClosesDialog<VornPlanetInfoDialog>(
             CMD_PLANET_INFO, [](VornPlanetInfoDialog* d) -> wxWindow* { return d->GetCancelButton(); },
             planetInfoShown),
         [&planetInfoShown] { return planetInfoShown; }},
        opens("States", CMD_STATES_EDITOR, 108),
        opens("Log", CMD_LOG_EDITOR, 106),
        opens("Movie", CMD_MOVIE_EDITOR, 107),
        opens("Navigation", CMD_NAVIGATION_EDITOR, 114),
        opens("Uplink Queue", CMD_RENDER_QUEUE_EDITOR, 109),
        {"Preferences",
         ClosesDialog<VornMUIPrefDialog>(
             CMD_PREFERENCES, [](VornMUIPrefDialog* d) -> wxWindow* { return d->GetCancelButton(); }, preferencesShown),
         [&preferencesShown] { return preferencesShown; }},
        {"Exit", AsksToSave(CMD_QUIT), [this] { return AskedAndKept(); }},
        {"Go To Render Room", [this] { Choose(CMD_RENDER_ROOM); }, inMode(AM_RENDERROOM)},
        // The render room's own menu bar.
        {"Go To Kilnard", [this] { Choose(CMD_EDIT_MODE); }, inMode(AM_MUI)},
        {"Go To Roamex", [this] { Choose(CMD_BROWSE_MODE); }, inMode(AM_BUI)},
    };
    RunCommandRows(rows, [this] {
        globalCore->SetModified(false);
        CloseEditors();
    });
}
