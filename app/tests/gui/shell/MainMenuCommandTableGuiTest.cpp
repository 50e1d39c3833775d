// Every command of the main frame's menu bar chosen with the real keyboard,
// as a user chooses it (Alt and the menu's letter, the arrows, Return), in
// edit mode and the render room, as the live menu bar lists them. Each row
// names the command, and the effect it must have: a dialog opened (answered
// by the script or its own button), an editor opened, the mode switched, a
// file written, a page given to the desktop's browser.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "EditModeTest.h"
#include "PopupMenuAnswers.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/StandInBrowser.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextPushButton.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "shell/HelpPages.h"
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
        planetFile = app->GetPlanetFileName();
        browser.emplace(StandInBrowser::Recording);
    }

    void TearDown() override
    {
        if (hq != nullptr)
            CloseEditors();
        browser.reset();
        app->SetPlanetFileName(planetFile);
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
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); },
                                               EffectWaitMs));
        PopupMenuAnswers menus({keys.inMenu});
        wxUIActionSimulator().Char(keys.letter, wxMOD_ALT);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&menus] { return menus.Opened() > 0 && !menus.IsOpen(); },
                                               EffectWaitMs))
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
            busy = app->GetBusyCount();
            ui.QueueButton(2);
            Choose(command);
        };
    }

    bool AskedAndKept() const
    {
        return ui.Dialogs().size() == asked + 1 && ui.Dialogs().back().info.title == "ALERT!" &&
               main->GetFrame()->CommandsEnabled() && app->GetBusyCount() == busy && globalCore->IsModified();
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

    // The rows of the commands both menu bars hold.
    std::vector<CommandRow> SharedRows();
    std::vector<CommandRow> EditModeRows();
    std::vector<CommandRow> RenderRoomRows();

    // The frame's menu bar has a row for each command, and the rows from
    // first up to last (or the end) have their effects.
    void RunMenuBar(const char* mode, std::vector<CommandRow> rows, std::size_t first,
                    std::size_t last = std::string::npos)
    {
        const std::set<std::string> offered = MenuBarCommands(*main->GetFrame());
        std::cout << mode << " menu bar: " << offered.size() << " commands offered\n";
        ExpectARowForEach(offered, rows);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::min(last, rows.size())), rows.end());
        rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
        RunCommandRows(rows, [this] { CloseEditors(); });
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::optional<StandInBrowser> browser;
    ScratchFolder scratch;
    std::string planetFile;
    std::size_t asked = 0;
    std::size_t files = 0;
    int busy = 0;
    bool infoShown = false;
    bool planetInfoShown = false;
    bool preferencesShown = false;
};

std::vector<CommandRow> MainMenuCommands::SharedRows()
{
    using commandcrawl::MenuBarKey;
    auto fileDialog = [this](int command, const char* title) {
        return CommandRow{MenuBarKey(command),
                          [this, command] {
                              files = ui.FileDialogs().size();
                              Choose(command);
                          },
                          [this, title] {
                              return ui.FileDialogs().size() == files + 1 &&
                                     ui.FileDialogs().back().info.title == title;
                          }};
    };
    auto asks = [this](int command) {
        return CommandRow{MenuBarKey(command), AsksToSave(command), [this] { return AskedAndKept(); }};
    };
    const std::string saved = scratch.File("saved.pkx");
    return {
        asks(CMD_NEW_PLANET),
        fileDialog(CMD_OPEN_PLANET, "Select World File For Loading"),
        asks(CMD_OPEN_FROM_LIBRARY),
        {MenuBarKey(CMD_SAVE),
         [this, saved] {
             app->SetPlanetFileName(saved);
             globalCore->SetModified(true);
             Choose(CMD_SAVE);
         },
         [saved] { return !globalCore->IsModified() && wxFileExists(saved); }},
        fileDialog(CMD_SAVE_AS, "Select World File For Saving"),
        {MenuBarKey(CMD_ABOUT),
         ClosesDialog<VornInfomationDialog>(
             CMD_ABOUT, [](VornInfomationDialog* d) -> wxWindow* { return d->GetOkButton(); }, infoShown),
         [this] { return infoShown; }},
        {MenuBarKey(CMD_PLANET_INFO),
         ClosesDialog<VornPlanetInfoDialog>(
             CMD_PLANET_INFO, [](VornPlanetInfoDialog* d) -> wxWindow* { return d->GetCancelButton(); },
             planetInfoShown),
         [this] { return planetInfoShown; }},
        asks(CMD_QUIT),
    };
}

std::vector<CommandRow> MainMenuCommands::EditModeRows()
{
    using commandcrawl::MenuBarKey;
    auto opens = [this](int command, int editor) {
        return CommandRow{MenuBarKey(command), [this, command] { Choose(command); },
                          [this, editor] { return EditorOpen(editor); }};
    };
    auto page = [this](int command, std::string address) {
        return CommandRow{MenuBarKey(command), [this, command] { Choose(command); },
                          [this, address] { return browser->LastOpened(address); }};
    };
    std::vector<CommandRow> rows = SharedRows();
    // The first two run with the shared rows.
    const std::vector<CommandRow> own{
        {MenuBarKey(CMD_PLANET_WIZARD), AsksToSave(CMD_PLANET_WIZARD),
         [this] { return AskedAndKept() && main->GetMode() == AM_MUI; }},
        // Going back to the file asks first; No keeps the changes.
        {MenuBarKey(CMD_REVERT),
         [this] {
             app->SetPlanetFileName(scratch.File("kept.pkx"));
             globalCore->SetModified(true);
             asked = ui.Dialogs().size();
             ui.QueueButton(1);
             Choose(CMD_REVERT);
         },
         [this] {
             return ui.Dialogs().size() == asked + 1 &&
                    ui.Dialogs().back().info.message.find("throw away the changes") != std::string::npos &&
                    globalCore->IsModified();
         }},
        opens(CMD_STATES_EDITOR, 108),
        opens(CMD_LOG_EDITOR, 106),
        opens(CMD_MOVIE_EDITOR, 107),
        opens(CMD_NAVIGATION_EDITOR, 114),
        opens(CMD_RENDER_QUEUE_EDITOR, 109),
        {MenuBarKey(CMD_PREFERENCES),
         ClosesDialog<VornMUIPrefDialog>(
             CMD_PREFERENCES, [](VornMUIPrefDialog* d) -> wxWindow* { return d->GetCancelButton(); }, preferencesShown),
         [this] { return preferencesShown; }},
        page(CMD_EDIT_TUTORIAL, HelpPageAddress(GetKilnardQuickStartTutURL)),
        page(CMD_EDIT_REFERENCE, HelpPageAddress(GetKilnardQuickRefURL)),
        // Last: the mode switches.
        {MenuBarKey(CMD_BROWSE_MODE), [this] { Choose(CMD_BROWSE_MODE); },
         [this] { return main->GetMode() == AM_BUI; }},
        {MenuBarKey(CMD_RENDER_ROOM),
         [this] {
             main->SetMode(AM_MUI);
             WaitForLayout();
             Choose(CMD_RENDER_ROOM);
         },
         [this] { return main->GetMode() == AM_RENDERROOM; }},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<CommandRow> MainMenuCommands::RenderRoomRows()
{
    using commandcrawl::MenuBarKey;
    std::vector<CommandRow> rows = SharedRows();
    // A new planet is made in edit mode only: in the room the entry does
    // nothing by design, and asks nothing about the changed planet.
    rows.front() = {MenuBarKey(CMD_NEW_PLANET),
                    [this] {
                        globalCore->SetModified(true);
                        asked = ui.Dialogs().size();
                        Choose(CMD_NEW_PLANET);
                    },
                    [this] {
                        return ui.Dialogs().size() == asked && globalCore->IsModified() &&
                               main->GetMode() == AM_RENDERROOM;
                    }};
    rows.push_back(
        {MenuBarKey(CMD_EDIT_MODE), [this] { Choose(CMD_EDIT_MODE); }, [this] { return main->GetMode() == AM_MUI; }});
    rows.push_back({MenuBarKey(CMD_BROWSE_MODE),
                    [this] {
                        main->PostCommand(CMD_RENDER_ROOM);
                        EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_RENDERROOM; }, 5000);
                        WaitForLayout();
                        Choose(CMD_BROWSE_MODE);
                    },
                    [this] { return main->GetMode() == AM_BUI; }});
    return rows;
}
} // namespace

TEST_F(MainMenuCommands, EveryEditModeFileCommandChosenWithTheKeysHasItsEffect)
{
    RunMenuBar("edit mode", EditModeRows(), 0, SharedRows().size() + 2);
}

TEST_F(MainMenuCommands, EveryOtherEditModeMenuBarCommandChosenWithTheKeysHasItsEffect)
{
    RunMenuBar("edit mode", EditModeRows(), SharedRows().size() + 2);
}

TEST_F(MainMenuCommands, EveryRenderRoomMenuBarCommandChosenWithTheKeysHasItsEffect)
{
    main->PostCommand(CMD_RENDER_ROOM);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_RENDERROOM; }, EffectWaitMs));
    WaitForLayout();
    RunMenuBar("render room", RenderRoomRows(), 0);
}

// The edit-mode help page of the web site has no menu entry of its own; the
// command still reaches it.
TEST_F(MainMenuCommands, TheEditModeOnlineHelpCommandOpensItsPage)
{
    wxCommandEvent command(wxEVT_MENU, CMD_EDIT_ONLINE_HELP);
    main->GetFrame()->GetEventHandler()->ProcessEvent(command);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return browser->LastOpened("https://www.arvelle.example/kilnard_help"); }, EffectWaitMs));
}
