// Every command of the browse screen chosen through its real control, as a
// user chooses it: the panel tabs, the render, file and help pop-up menus
// and the tool strip, as the screen's live windows list them. Each row
// names the command, how it is chosen and the effect it must have through
// the handler that acts on it: a dialog asked, a page given to the desktop's
// browser, a file written, the mode switched. The renders behind the render
// button and the panorama entry are checked in full by BrowseRender; here
// that they start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BrowseModeTest.h"
#include "CommandCrawl.h"
#include "CommandRowsDuringLoop.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "DuringEventLoop.h"
#include "QuickRenderJob.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/StandInBrowser.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUtil/Bitmap.h"
#include "WindowManagerRuns.h"
#include "browse/BrowseIds.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornLogEntry.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "browse/panels/VornLogPanelWidget.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "browse/panels/VornTimePanelWidget.h"
#include "browse/panels/VornTitleWidget.h"
#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "edit/panels/VornNavModeButton.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/App.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/HelpPages.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "shell/VornInfomationDialog.h"
#include "shell/VornMUIPrefDialog.h"
#include "shell/VornPlanetInfoDialog.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
// Names the question about a render's unsaved picture. StopRender marks it as not to be shown
// while it closes the window, then clears the mark again.
const char* const UnsavedRenderKey = "roamex_stillrenderingwarning";

// The groups of rows the tests run apart, by the starts of their commands;
// the last test runs the rows of no group.
std::string MenuOf(int button) { return commandcrawl::PopupKey(button, 0).substr(0, 12); }

// MenuOf cuts the key of entry 0 to its first twelve characters, and RunRows takes the result as a
// prefix. The cut has to keep the button's part and drop the entry's, or rows of one menu would
// land in another group or in none.
const std::vector<std::string> FileMenuRows{MenuOf(BUI_FILE_MENU)};
// Button keys serve as prefixes too, so a row whose command adds text after the key, as in ": on",
// still belongs to its button's group.
const std::vector<std::string> TitleStripRows{MenuOf(BUI_HELP_MENU), commandcrawl::ButtonKey(BUI_MINIMISE),
                                              commandcrawl::ButtonKey(BUI_CLOSE)};
// The rows that start renders, together with the rest of the render menu. A new group also has to
// be joined to the list in RunRows, or its rows would run a second time in the test of the
// leftovers.
const std::vector<std::string> RenderRows{MenuOf(BUI_RENDER_MENU), commandcrawl::ButtonKey(BUI_RENDER)};

// Drives the command table against the live browse screen. SetUp notes the program's state, Rows
// pairs each command with a way to choose it and a check of its effect, RunRows runs a part of
// that table, and TearDown puts the noted state back. The rows share the counters and flags at the
// end of the class, so what a row's choice notes there must be read by its own check before
// another row notes again.
class BrowseCommands : public BrowseModeTest
{
protected:
    // The state is noted before anything is added to it: the settings are counted before the quick
    // one joins them, so that cutting the list back to that count in TearDown drops it.
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A failed ASSERT in the base leaves only the base's function, so the failure has to be
        // asked for here before its members are used.
        if (HasFatalFailure())
            return;
        // From here the rows read the dialogs and file choices back from ui, so it has to be in
        // place before the first command is chosen.
        scoped.emplace(ui);
        data = &app->GetApplicationData();
        // Only the count is kept. New entries join at the end of the list, where the rows look for
        // them, so resizing to this count removes just what the test added.
        logCount = data->LogEntries().size();
        jobCount = data->RenderJobs().size();
        settingBefore = app->GetRenderSettingId();
        modifiedBefore = globalCore->IsModified();
        busy = app->GetBusyCount();
        planetFile = app->GetPlanetFileName();
        settingCount = app->GetSettings().renderSettings.size();
        // The renders the rows start are quick.
        AddQuickRenderSetting(settingBefore);
        // A copy, since the rows start renders and the picture behind this pointer may not outlast
        // them. Without a last render lastRender stays null, and TearDown hands that null back.
        if (const Bitmap* last = app->GetLastRender())
            lastRender = std::make_unique<Bitmap>(*last);
        browser.emplace(StandInBrowser::Recording);
    }

    // GoogleTest calls this even when SetUp failed fatally, hence the check of main first. The
    // order matters: the render is stopped before its picture, setting and jobs are replaced, and
    // the lists are cut before the panels are refreshed from them.
    void TearDown() override
    {
        if (main == nullptr)
            return;
        browser.reset();
        app->SetPlanetFileName(planetFile);
        // Waits for the render to end, so the last render put back on the next line is not
        // replaced by one still running.
        StopRender();
        app->RestoreLastRender(std::move(lastRender));
        // Shrinks the list to its old length, which drops the quick setting. The setting chosen
        // before the test is selected again further down, since a row may have left another one
        // current.
        app->GetSettings().renderSettings.resize(settingCount);
        BackToBrowse();
        data->LogEntries().resize(logCount);
        data->RenderJobs().resize(jobCount);
        app->SelectRenderSetting(settingBefore);
        // The rows end on the last speed of both lists; the first item is selected again for the
        // next test.
        browse->GetFlyButton()->SetSelected(0, false);
        browse->GetUFOButton()->SetSelected(0, false);
        // The walk mode, the same number the row of the walk button expects.
        main->SetNavMode(1);
        main->ShowCropWindow(false);
        GlobalAppState.WireframeViewFlag = 0;
        // After the log, the jobs and the settings have been cut back, so the panels do not go on
        // showing entries that are gone.
        browse->RefreshPanels();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        // Set this late so that a change mark left by one of the steps above does not outlive the
        // test.
        globalCore->SetModified(modifiedBefore);
        scoped.reset();
        app->ResetBusy();
    }

    // Compares the panel shown with the one registered for the kind, by identity. The tab rows ask
    // this together with TabOn, because a lit tab alone does not show that its panel came up.
    bool Current(MenuPanel::Kind kind) const
    {
        const MenuPanel* panels = browse->GetMenuPanel();
        return panels->GetCurrent() == panels->GetPanel(kind);
    }

    bool TabOn(int index) const { return browse->GetButtonFrame()->GetTab(index)->GetOn(); }

    // Where a row switched to another mode, browse mode as the fixture
    // found it.
    void BackToBrowse()
    {
        if (main->GetMode() != AM_BUI)
        {
            // The layout is awaited because the next row clicks at real screen positions, which
            // are wrong until the controls have settled.
            main->SetMode(AM_BUI);
            WaitForLayout();
        }
    }

    // A render a row started, stopped and its window closed without the
    // question about the unsaved picture.
    void StopRender()
    {
        // The watcher goes first, so it cannot act on the window while that window is being
        // closed. Without a render window there is nothing more to do, which makes the call
        // harmless after rows that start no render.
        renderStopper.reset();
        RenderImageWindow* window = browse->GetRenderWindow();
        if (window == nullptr)
            return;
        if (window->IsRendering() && window->GetRenderCallBack() != nullptr)
            window->GetRenderCallBack()->Stop();
        // Stop only asks the render to end; the event loop has to turn until the window reports
        // that it has. The wait is bounded, so a render that hangs cannot hold the suite for good.
        EmbeddedArvelle::PumpUntil([this] { return !browse->GetRenderWindow()->IsRendering(); }, 20000);
        // Suppressed just around the closing, since a question here would add a dialog the rows
        // did not ask for. It is allowed again at once, so later commands meet the usual
        // behaviour.
        ui.SetDontShowAgain(UnsavedRenderKey, true);
        browse->CloseRender();
        ui.SetDontShowAgain(UnsavedRenderKey, false);
        // The window may go only when the event loop turns again, and the next row needs the idle
        // screen back.
        EmbeddedArvelle::PumpUntil([this] { return browse->GetRenderWindow() == nullptr; }, 5000);
    }

    // The choice starts a render, which runs inside the command's handler:
    // it is seen under way and stopped at once.
    std::function<void()> StoppingRender(std::function<void()> choose)
    {
        // Wraps a choice so that its render ends itself. The watcher waits in the event loop for a
        // render under way, notes its kind in renderSeen and stops it; the row's effect then
        // compares renderSeen with the kind it expects.
        return [this, choose] {
            // Reset on each choice, so a render seen by an earlier row cannot pass for this one.
            // If no render ever gets under way, the -1 remains and the effect fails.
            renderSeen = -1;
            // The callback is asked for as well because the step below stops the render through
            // it.
            auto underWay = [this] {
                const RenderImageWindow* window = browse->GetRenderWindow();
                return window != nullptr && window->IsRendering() && window->GetRenderCallBack() != nullptr;
            };
            // Set up before the choice: the command's handler returns only when the render is
            // over, so after it there would be nothing left to watch.
            renderStopper.emplace(
                std::vector<DuringEventLoop::Step>{{underWay, [this] {
                                                        // Read before the stop, while the render it
                                                        // describes is still the current one.
                                                        renderSeen = browse->GetRenderKind();
                                                        browse->GetRenderWindow()->GetRenderCallBack()->Stop();
                                                    }}});
            choose();
        };
    }

    // The commands the screen's strips offer now.
    std::set<std::string> Offered() const
    {
        // The title, status and tab strips only. The buttons inside the panels are left out here
        // and are listed panel by panel in BrowsePanelCommands.
        return SkinnedCommands(
            std::vector<wxWindow*>{browse->GetTitleWidget(), browse->GetStatusWidget(), browse->GetButtonFrame()});
    }

    // Builds the table afresh on each call, with pointers to the live controls, so it can be
    // called only after SetUp and its rows must not outlive the test.
    std::vector<CommandRow> Rows();

    // The mode of the real-time view as the rows number it: 1 for walking, 4 to 6 for the fly
    // button's speeds, 8 to 10 for the UFO button's.
    int Navigating() const { return main->GetGLWindow()->GetNavigation()->GetMode(); }

    // Quit asks to save the changed planet; Cancel keeps the program.
    bool AskedToSaveOnQuit(std::size_t before) const
    {
        // Exactly one new dialog counts, so a second question fails too. The enabled frame and the
        // busy count back at its starting level show that the quit was really called off and not
        // left half done.
        return ui.Dialogs().size() == before + 1 && ui.Dialogs().back().info.title == "ALERT!" &&
               main->GetFrame()->CommandsEnabled() && app->GetBusyCount() == busy;
    }

    // The rows whose commands start with one of the prefixes; without
    // prefixes, the rows no group of the suite's tests takes.
    void RunRows(const std::vector<std::string>& prefixes)
    {
        // Works out the union of the groups, then filters the whole table by it. With prefixes a
        // row stays when its command starts with one of them; with an empty list it stays when it
        // starts with none of the groups, so a row in no group is still run by the last test.
        std::vector<std::string> groups = FileMenuRows;
        groups.insert(groups.end(), TitleStripRows.begin(), TitleStripRows.end());
        groups.insert(groups.end(), RenderRows.begin(), RenderRows.end());
        // Compares only as many characters as the prefix has, so a command shorter than the prefix
        // does not match and a longer one does.
        auto starts = [](const std::string& command, const std::vector<std::string>& among) {
            return std::any_of(among.begin(), among.end(), [&command](const std::string& prefix) {
                return command.compare(0, prefix.size(), prefix) == 0;
            });
        };
        // The chosen rows keep the table's order, which pairs such as crop on and crop off rely
        // on.
        std::vector<CommandRow> chosen;
        for (CommandRow& row : Rows())
            if (prefixes.empty() ? !starts(row.command, groups) : starts(row.command, prefixes))
                chosen.push_back(std::move(row));
        // Takes back what a row can leave behind for the next: a render window still open, or the
        // edit mode that file menu entry 103 switches to.
        RunCommandRows(chosen, [this] {
            StopRender();
            BackToBrowse();
        });
    }

    // Declared before scoped, so it is destroyed after it and the recorder outlives the object
    // that was given a reference to it.
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    // Optional, so that the test of a missing browser can take the recording one away and put
    // another in its place.
    std::optional<StandInBrowser> browser;
    std::string planetFile;
    std::unique_ptr<Bitmap> lastRender;
    std::size_t settingCount = 0;
    std::optional<DuringEventLoop> renderStopper;
    // The kind of render the last StoppingRender choice met, or -1 when it met none.
    int renderSeen = -1;
    ScratchFolder scratch;
    // This flag and the next two are handed to ClosingDialog by the rows of the about, planet and
    // preferences dialogs. They are the whole effect those rows check.
    bool aboutShown = false;
    bool planetInfoShown = false;
    bool preferencesShown = false;
    // Taken at the moment of the choice and compared in the same row's effect, so dialogs of
    // earlier rows do not count.
    std::size_t dialogsBefore = 0;
    std::size_t fileDialogsBefore = 0;
    // Null until SetUp has got past the base class. BrowsePanelCommands::TearDown relies on that
    // to tell whether there is anything to put back.
    ApplicationData* data = nullptr;
    std::size_t logCount = 0;
    std::size_t jobCount = 0;
    int settingBefore = -1;
    bool modifiedBefore = false;
    // The busy level at the start. Checks compare with it and not with zero where the level found
    // at the start is what must return.
    int busy = 0;
};
} // namespace

// Each row is a command key, an action that chooses it and a check of its effect. The keys must
// equal those the crawl of the live screen yields, as the first test matches the two sets. The
// order is part of the table: crop goes on before off, the wireframe view before the plain one,
// and pause before the button that ends it, because the later row starts from what the earlier one
// left.
std::vector<CommandRow> BrowseCommands::Rows()
{
    using commandcrawl::ButtonKey;
    using commandcrawl::ListKey;
    using commandcrawl::PopupKey;
    ButtonFrame* tabs = browse->GetButtonFrame();
    // Index and kind are given side by side, so a tab wired to the wrong panel fails even though
    // it lights up.
    auto tab = [this, tabs](int index, MenuPanel::Kind kind) {
        return CommandRow{ButtonKey(tabs->GetTab(index)->GetId()),
                          [tabs, index] { realpointer::ClickOn(tabs->GetTab(index)); },
                          [this, index, kind] { return Current(kind) && TabOn(index); }};
    };
    // The returned action holds copies of the button pointer and the id, so it can run long after
    // this function has returned.
    auto fromMenu = [](VornPopUpButton* button, int id) { return [button, id] { ChooseMenuEntry(button, id); }; };
    VornPopUpButton* render = browse->GetRenderMenuButton();
    VornPopUpButton* file = browse->GetFileMenuButton();
    VornPopUpButton* help = browse->GetHelpMenuButton();
    // The helper fromMenu is captured by reference but called while the row is being built. The
    // finished row holds only copies and does not refer back to these locals.
    auto page = [this, &fromMenu](VornPopUpButton* button, int id, std::string address) {
        return CommandRow{PopupKey(button->GetId(), id), fromMenu(button, id),
                          [this, address] { return browser->LastOpened(address); }};
    };
    // Joins the path to the site's address, so the row for entry 106 expects the page under
    // /store. The whole address is compared through the recording browser, not just the path.
    auto web = [&page, file](int id, const std::string& path) {
        return page(file, id, "https://www.arvelle.example" + path);
    };
    // The planet changed, so the command asks to save it first; Cancel
    // keeps the program and the planet as they were.
    auto asksToSave = [this](std::string command, std::function<void()> choose) {
        // The planet is marked as changed first, since otherwise there would be nothing to ask
        // about. The answer is queued before the choice because the question comes up inside the
        // command; button 2 is Cancel. The effect also wants the change mark still set, so a quiet
        // save in place of the question would fail.
        return CommandRow{std::move(command),
                          [this, choose] {
                              globalCore->SetModified(true);
                              dialogsBefore = ui.Dialogs().size();
                              ui.QueueButton(2);
                              choose();
                          },
                          [this] { return AskedToSaveOnQuit(dialogsBefore) && globalCore->IsModified(); }};
    };
    // The dialog is recognised by its title and by being the only new one. No file is queued as
    // the answer, so the row checks that the dialog is asked for and not what a chosen file would
    // do.
    auto fileDialog = [this, &fromMenu](int id, const char* title) {
        return CommandRow{PopupKey(BUI_FILE_MENU, id),
                          [this, choose = fromMenu(browse->GetFileMenuButton(), id)] {
                              fileDialogsBefore = ui.FileDialogs().size();
                              choose();
                          },
                          [this, title] {
                              return ui.FileDialogs().size() == fileDialogsBefore + 1 &&
                                     ui.FileDialogs().back().info.title == title;
                          }};
    };
    // Entry 101 saves without asking for a name, so its row points the planet at this scratch file
    // first. The planet's own file is not written, and TearDown puts its name back.
    const std::string saved = scratch.File("saved.pkx");
    // A navigation button, then each speed of its list.
    auto speeds = [this](VornNavModeButton* button, int firstMode) {
        // One row for the button and three for its list. With firstMode 4 the button must give
        // mode 4 and the list items 0, 1 and 2 must give 4, 5 and 6; with 8 the same rows expect
        // 8, then 8, 9 and 10.
        std::vector<CommandRow> rows{{ButtonKey(button->GetId()), [button] { realpointer::ClickOn(button); },
                                      [this, firstMode] { return Navigating() == firstMode; }}};
        for (int speed = 0; speed < 3; ++speed)
            rows.push_back({ListKey(button->GetId(), speed), [button, speed] { ChooseListItem(button, speed); },
                            [this, firstMode, speed] { return Navigating() == firstMode + speed; }});
        return rows;
    };

    std::vector<CommandRow> rows{
        tab(0, MenuPanel::Settings),
        tab(1, MenuPanel::Time),
        tab(2, MenuPanel::Log),
        tab(3, MenuPanel::Movie),
        tab(4, MenuPanel::Queue),
        tab(5, MenuPanel::Gauges),
        // The renders, with the quick setting made current.
        {ButtonKey(BUI_RENDER), StoppingRender([this] { realpointer::ClickOn(browse->GetRenderButton()); }),
         [this] { return renderSeen == VornBUIHQ::StillRender; }},
        {PopupKey(BUI_RENDER_MENU, BUI_PANORAMA), StoppingRender(fromMenu(render, BUI_PANORAMA)),
         [this] { return renderSeen == VornBUIHQ::PanoramaRender; }},
        // The render menu: a log entry or a render job of the view, each
        // followed by its panel; a render setting made current.
        {PopupKey(BUI_RENDER_MENU, BUI_LOG_VIEW), fromMenu(render, BUI_LOG_VIEW),
         [this] { return data->LogEntries().size() == logCount + 1 && Current(MenuPanel::Log) && TabOn(2); }},
        {PopupKey(BUI_RENDER_MENU, BUI_QUEUE_VIEW), fromMenu(render, BUI_QUEUE_VIEW),
         [this] { return data->RenderJobs().size() == jobCount + 1 && Current(MenuPanel::Queue) && TabOn(4); }},
        {PopupKey(BUI_RENDER_MENU, 1), fromMenu(render, 1),
         [this] { return app->GetRenderSettingId() == 1 && browse->GetRenderMenuSelection() == 1; }},
        {PopupKey(BUI_RENDER_MENU, 2), fromMenu(render, 2),
         [this] { return app->GetRenderSettingId() == 2 && browse->GetRenderMenuSelection() == 2; }},
        {PopupKey(BUI_RENDER_MENU, 3), fromMenu(render, 3),
         [this] { return app->GetRenderSettingId() == 3 && browse->GetRenderMenuSelection() == 3; }},
        {PopupKey(BUI_RENDER_MENU, 4), fromMenu(render, 4),
         [this] { return app->GetRenderSettingId() == 4 && browse->GetRenderMenuSelection() == 4; }},
        {PopupKey(BUI_RENDER_MENU, 5), fromMenu(render, 5),
         [this] { return app->GetRenderSettingId() == 5 && browse->GetRenderMenuSelection() == 5; }},
        // The file menu.
        fileDialog(100, "Select World File For Loading"),
        asksToSave(PopupKey(BUI_FILE_MENU, 308), fromMenu(file, 308)),
        {PopupKey(BUI_FILE_MENU, 101),
         [this, saved, choose = fromMenu(file, 101)] {
             // The change mark is set so that its clearing proves something; together with the
             // file on disk it shows that the save was carried through.
             app->SetPlanetFileName(saved);
             globalCore->SetModified(true);
             choose();
         },
         [saved] { return !globalCore->IsModified() && wxFileExists(saved); }},
        fileDialog(102, "Select World File For Saving"),
        {PopupKey(BUI_FILE_MENU, 103), fromMenu(file, 103), [this] { return main->GetMode() == AM_MUI; }},
        {PopupKey(BUI_FILE_MENU, 105),
         ClosingDialog<VornInfomationDialog>(
             fromMenu(file, 105), [](VornInfomationDialog* d) -> wxWindow* { return d->GetOkButton(); }, aboutShown),
         [this] { return aboutShown; }},
        web(106, "/store"),
        web(107, ""),
        web(108, "/roamexpro_content_1_2"),
        {PopupKey(BUI_FILE_MENU, 110),
         ClosingDialog<VornPlanetInfoDialog>(
             fromMenu(file, 110), [](VornPlanetInfoDialog* d) -> wxWindow* { return d->GetCancelButton(); },
             planetInfoShown),
         [this] { return planetInfoShown; }},
        {PopupKey(BUI_FILE_MENU, 112),
         ClosingDialog<VornMUIPrefDialog>(
             fromMenu(file, 112), [](VornMUIPrefDialog* d) -> wxWindow* { return d->GetCancelButton(); },
             preferencesShown),
         [this] { return preferencesShown; }},
        web(113, "/community"),
        asksToSave(PopupKey(BUI_FILE_MENU, 104), fromMenu(file, 104)),
        // The help menu.
        page(help, 200, HelpPageAddress(GetRoamexQuickStartTutURL)),
        page(help, 201, HelpPageAddress(GetRoamexQuickRefURL)),
        page(help, 202, "https://www.arvelle.example/roamex_help"),
        // The title and tool strips.
        {ButtonKey(BUI_MINIMISE), [this] { realpointer::ClickOn(browse->GetMinimiseButton()); },
         [this] { return main->GetFrame()->IsIconized() || !WindowManagerRuns(); }},
        asksToSave(ButtonKey(BUI_CLOSE), [this] { realpointer::ClickOn(browse->GetCloseButton()); }),
        {ButtonKey(BUI_CROP) + ": on", [this] { realpointer::ClickOn(browse->GetCropToggle()); },
         [this] { return main->IsCropWindowShown(); }},
        {ButtonKey(BUI_CROP) + ": off", [this] { realpointer::ClickOn(browse->GetCropToggle()); },
         [this] { return !main->IsCropWindowShown(); }},
        {ListKey(BUI_VIEW_MODE, 1), [this] { ChooseListItem(browse->GetViewModeList(), 1); },
         [] { return GlobalAppState.WireframeViewFlag == 1; }},
        {ListKey(BUI_VIEW_MODE, 0), [this] { ChooseListItem(browse->GetViewModeList(), 0); },
         [] { return GlobalAppState.WireframeViewFlag == 0; }},
        // The real-time view held, then started again.
        {ButtonKey(*browse->GetPauseButton()), [this] { realpointer::ClickOn(browse->GetPauseButton()); },
         [this] { return app->IsPaused() && app->GetBusyCount() == busy + 1; }},
        {ButtonKey(*browse->GetJumpButton()), [this] { realpointer::ClickOn(browse->GetJumpButton()); },
         [this] { return !app->IsPaused() && app->GetBusyCount() == 0; }},
    };
    for (VornNavModeButton* button : {browse->GetFlyButton(), browse->GetUFOButton()})
    {
        // The fly speeds start at mode 4 and the UFO speeds at 8, which leaves the two ranges
        // apart, so a click that reaches the wrong button cannot satisfy the row.
        std::vector<CommandRow> more = speeds(button, button == browse->GetFlyButton() ? 4 : 8);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    // After them, so the walk mode is not the one in force already.
    rows.push_back({ButtonKey(BUI_WALK), [this] { realpointer::ClickOn(browse->GetWalkButton()); },
                    [this] { return Navigating() == 1; }});
    return rows;
}

// The rows and the commands the live screen offers match: a command added
// to the screen fails here until its row names its effect.
TEST_F(BrowseCommands, EveryCommandTheScreenOffersHasARow)
{
    // Only keys are compared here and no command is chosen, so the screen is listed as the fixture
    // set it up.
    const std::set<std::string> offered = Offered();
    std::cout << "browse screen: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, Rows());
}

// Loading, saving, quitting, the web entries and the switch to edit mode run in one fixture, with
// RunRows going back to browse mode as needed.
TEST_F(BrowseCommands, TheFileMenusEntriesHaveTheirEffects) { RunRows(FileMenuRows); }

// The minimise row accepts any outcome when no window manager runs, as there is then nobody to
// iconize the window.
TEST_F(BrowseCommands, TheHelpMenuAndTheTitleButtonsHaveTheirEffects) { RunRows(TitleStripRows); }

// The render rows are the slow ones; each render is stopped as soon as its kind has been seen.
TEST_F(BrowseCommands, TheRenderButtonAndMenuHaveTheirEffects) { RunRows(RenderRows); }

// The empty list stands for the rows no group takes, so a new row needs no entry here to be run.
TEST_F(BrowseCommands, TheTabsAndTheToolStripHaveTheirEffects) { RunRows({}); }

// A web entry where the desktop has no browser: the user is told which page
// could not be opened, as for the help pages.
TEST_F(BrowseCommands, AWebEntryWithoutABrowserSaysSo)
{
    browser.reset();
    StandInBrowser none(StandInBrowser::Missing);
    const std::size_t before = ui.Dialogs().size();
    ChooseMenuEntry(browse->GetFileMenuButton(), 113);
    // An ASSERT, because the lines below read the last dialog, which must exist.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, before] { return ui.Dialogs().size() == before + 1; }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs().back().info.title, "Web Browser");
    EXPECT_NE(ui.Dialogs().back().info.message.find("https://www.arvelle.example/community"), std::string::npos);
}

namespace
{
// The shown skinned button of that id in the window's tree, or null.
VornButton* ShownButtonIn(wxWindow* window, int id)
{
    // Searches depth first and returns the first match. A hidden button of the same id does not
    // count, but its children are still searched; being shown on screen also needs its parents to
    // be shown.
    if (auto* button = dynamic_cast<VornButton*>(window);
        button != nullptr && button->IsShownOnScreen() && static_cast<int>(button->GetId()) == id)
        return button;
    for (wxWindow* child : window->GetChildren())
        if (VornButton* found = ShownButtonIn(child, id))
            return found;
    return nullptr;
}

// The panels behind the first three tabs: settings, time and log, each
// opened through its tab with a scene state or log entry of its own shown,
// their buttons listed from the live panel.
class BrowsePanelCommands : public BrowseCommands
{
protected:
    // Extends the base set-up with a scene-state item in the world. The count of states and the
    // time of year are taken first, so TearDown has the values from before the change.
    void SetUp() override
    {
        BrowseCommands::SetUp();
        if (HasFatalFailure())
            return;
        stateCount = data->SceneStates().size();
        yearTime = globalCore->GetBUIYearTime();
        // A world with a scene-state item, so the settings panel's Add and
        // Remove are enabled.
        ASSERT_TRUE(globalCore->AppendSceneState({"Summer", 0, 0.5}));
        // The panel was built before the item was added, so it is refreshed to take it in.
        browse->RefreshPanels();
    }

    // Undoes the panel changes first and calls the base last, the reverse of SetUp. The base then
    // refreshes the panels from the shortened lists and puts back the change mark, which the steps
    // here may have set.
    void TearDown() override
    {
        if (data != nullptr)
        {
            globalCore->RemoveSceneState("Summer");
            data->SceneStates().resize(stateCount);
            globalCore->SetBUIYearTime(yearTime);
            // The light depends on the time of year just put back, so it is brought up to date
            // with it.
            globalCore->UpdateForLightSourceChanges();
        }
        BrowseCommands::TearDown();
    }

    // A tab that is already lit is not clicked again, so the call can be repeated between rows.
    // That is how a panel closed by one row is open for the next.
    void OpenTab(int index)
    {
        if (!TabOn(index))
            realpointer::ClickOn(browse->GetButtonFrame()->GetTab(index));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, index] { return TabOn(index); }, EffectWaitMs));
        // The tab can be lit before the panel has finished laying out; a few more turns of the
        // loop let its buttons settle before one is clicked.
        EmbeddedArvelle::Pump(30);
    }

    void Press(int id)
    {
        // Looked up by id at each press and not kept, so rows need not hold pointers to buttons
        // the panel may replace when its entries change. The ASSERT leaves only Press; the row's
        // effect is then checked all the same and fails on its own.
        VornButton* button = ShownButtonIn(browse->GetMenuPanel()->GetCurrent(), id);
        ASSERT_NE(button, nullptr) << "no shown button " << id;
        realpointer::ClickOn(button);
        EmbeddedArvelle::Pump(50);
    }

    // The panel opened through its tab, with an entry added through its
    // own button when it has one, so the buttons for a shown entry show.
    void Ready(int tab)
    {
        // Only the settings and log panels, tabs 0 and 2, get an entry; the time and gauges panels
        // are just opened. The entry has to be there before the buttons are listed or the rows
        // built.
        OpenTab(tab);
        if (tab == 0)
            Press(VornSettingsPanelWidget::AddId);
        else if (tab == 2)
            Press(VornLogPanelWidget::AddId);
    }

    std::set<std::string> OfferedIn(int tab)
    {
        // Not a plain query: on tabs 0 and 2 it adds an entry through Ready. TearDown cuts the
        // lists back.
        Ready(tab);
        return SkinnedCommands({browse->GetMenuPanel()->GetCurrent()});
    }

    // Call it after Ready, since the rows for scene states are made from the states present at
    // that moment. Tabs 0, 1 and 5 have cases of their own; the default is the log panel, so a
    // further tab needs its own case.
    std::vector<CommandRow> PanelRows(int tab)
    {
        // The effect is the tab going dark. Whatever runs these rows has to open the tab again
        // before the next one, which is why OpenTab is passed along with them.
        auto closes = [this, tab](int id) {
            return CommandRow{commandcrawl::ButtonKey(id) + ": closes the panel", [this, id] { Press(id); },
                              [this, tab] { return !TabOn(tab); }};
        };
        auto* settings = browse->GetSettingsPanel();
        auto* log = browse->GetLogPanel();
        auto* gauges = dynamic_cast<VornGaugesPanelWidget*>(browse->GetMenuPanel()->GetPanel(MenuPanel::Gauges));
        switch (tab)
        {
        case 0:
        {
            // The rows that show a state come before the ones that add and remove, so they click
            // buttons of states that still exist.
            std::vector<CommandRow> rows{closes(VornSettingsPanelWidget::CloseId)};
            // A scene state's own button shows it.
            for (const auto& state : data->SceneStates())
            {
                // The id is copied because the row outlives the loop and the state it came from
                // may be removed by then.
                const int id = state->id;
                rows.push_back({commandcrawl::ButtonKey(id) + ": shows its scene state", [this, id] { Press(id); },
                                [settings, id] {
                                    return settings->GetShownState() != nullptr && settings->GetShownState()->id == id;
                                }});
            }
            rows.insert(rows.end(), {
                {commandcrawl::ButtonKey(VornSettingsPanelWidget::AddId) + ": adds a scene state and shows it",
                 [this] {
                     // Counted at the press and not when the row is built, since the rows before
                     // it may have changed the number.
                     before = data->SceneStates().size();
                     Press(VornSettingsPanelWidget::AddId);
                 },
                 [this, settings] {
                     // The new state must be the last in the list and also the one shown; the
                     // count alone would not tell whether the panel followed.
                     return data->SceneStates().size() == before + 1 &&
                            settings->GetShownState() == data->SceneStates().back().get();
                 }},
                {commandcrawl::ButtonKey(VornSettingsPanelWidget::RemoveId) + ": removes the shown scene state",
                 [this] {
                     // Follows the row that adds, so a shown state is there to remove. The check
                     // adds one to the new count where it could subtract one from the old, which
                     // keeps the unsigned numbers from wrapping at zero.
                     before = data->SceneStates().size();
                     Press(VornSettingsPanelWidget::RemoveId);
                 },
                 [this] { return data->SceneStates().size() + 1 == before; }}});
            return rows;
        }
        case 1:
            return {closes(VornTimePanelWidget::CloseId)};
        case 5:
            return GaugesRows(gauges, closes(VornGaugesPanelWidget::CloseId));
        default:
            // The log panel's rows. The added entry is removed again before the jump, but the one
            // from Ready is still in the list, so there is an entry to go back to.
            return {
                {commandcrawl::ButtonKey(VornLogPanelWidget::AddId) + ": adds a log entry and shows it",
                 [this] {
                     // The same counter as in the settings rows; it holds only from this press to
                     // this row's check.
                     before = data->LogEntries().size();
                     Press(VornLogPanelWidget::AddId);
                 },
                 [this, log] {
                     return data->LogEntries().size() == before + 1 &&
                            log->GetShownEntry() == data->LogEntries().back().get();
                 }},
                {commandcrawl::ButtonKey(VornLogPanelWidget::RemoveId) + ": removes the shown log entry",
                 [this] {
                     before = data->LogEntries().size();
                     Press(VornLogPanelWidget::RemoveId);
                 },
                 [this] { return data->LogEntries().size() + 1 == before; }},
                closes(VornLogPanelWidget::CloseId),
                {commandcrawl::ButtonKey(VornLogPanelWidget::JumpId) + ": takes the planet back to the shown entry",
                 [this] {
                     // Moves the year a quarter away, always towards the middle, so it stays
                     // between 0 and 1: 0.3 becomes 0.55 and 0.7 becomes 0.45. The jump must then
                     // bring back the time of year the fixture noted, to within 0.0001, which the
                     // moved value cannot meet by chance.
                     globalCore->SetBUIYearTime(yearTime < 0.5f ? yearTime + 0.25f : yearTime - 0.25f);
                     globalCore->SetModified(false);
                     Press(VornLogPanelWidget::JumpId);
                 },
                 [this] { return std::abs(globalCore->GetBUIYearTime() - yearTime) < 1e-4f; }},
            };
        }
    }

    // The camera's heading turned since the last look: +1 one way, -1 the
    // other, 0 not at all.
    int HeadingTurned()
    {
        // Gives the direction of the turn since the value in heading, and stores the new one
        // there. A second call without movement therefore gives 0, so a caller has to keep the
        // result if it needs it again.
        const double now = globalCore->GetCurrentCamera()->GetHeading();
        double turned = now - heading;
        // Headings count in whole turns, so this takes the short way round. From 0.98 to 0.02 the
        // plain difference is -0.96; rounding gives -1, and taking that away leaves 0.04, a turn
        // of +1 and not of -1.
        turned -= std::round(turned);
        heading = now;
        // Differences of a millionth of a turn or less count as no turn, so rounding noise is not
        // taken for a step.
        return turned > 1e-6 ? 1 : (turned < -1e-6 ? -1 : 0);
    }

    // The gauges' step buttons turn the camera opposite ways, each shading
    // of the globe's list is taken, its pause toggle holds and frees it.
    std::vector<CommandRow> GaugesRows(VornGaugesPanelWidget* gauges, CommandRow close)
    {
        // One toggle serves two rows. The first must find the globe moving and leave it held, so
        // their order cannot be swapped.
        VornButtonToggle* pause = gauges->GetPauseToggle();
        std::vector<CommandRow> rows{
            {commandcrawl::ButtonKey(VornGaugesPanelWidget::StepLeftId) + ": turns the camera",
             [this, gauges] {
                 // The starting heading is noted right before the click, so that movement from
                 // earlier rows is not counted.
                 heading = globalCore->GetCurrentCamera()->GetHeading();
                 realpointer::ClickOn(gauges->GetStepLeftButton());
             },
             [this] {
                 // Kept in turn because the row for the other button needs the direction, and
                 // HeadingTurned would not give it a second time.
                 turn = HeadingTurned();
                 return turn != 0;
             }},
            {commandcrawl::ButtonKey(VornGaugesPanelWidget::StepRightId) + ": turns it the other way",
             [this, gauges] {
                 // Takes over the direction the left button gave, so this row has to follow that
                 // one. The effect also demands that it is not 0, as otherwise two buttons that do
                 // nothing would pass, 0 being equal to -0.
                 firstTurn = turn;
                 heading = globalCore->GetCurrentCamera()->GetHeading();
                 realpointer::ClickOn(gauges->GetStepRightButton());
             },
             [this] { return firstTurn != 0 && HeadingTurned() == -firstTurn; }},
            {commandcrawl::ButtonKey(*pause) + ": holds the globe", [pause] { realpointer::ClickOn(pause); },
             [gauges] { return gauges->GetGlobe()->IsPaused(); }},
            {commandcrawl::ButtonKey(*pause) + ": frees it", [pause] { realpointer::ClickOn(pause); },
             [gauges] { return !gauges->GetGlobe()->IsPaused(); }},
        };
        // Each shading, the one shown now last, so every choice changes it.
        VornListBox* shadings = gauges->GetShadingList();
        // The list keeps the shading's number in the item's data pointer. It goes through an
        // integer of pointer size first, since a direct cast to a smaller int is not allowed.
        const auto modeOf = [shadings](int item) {
            return static_cast<int>(reinterpret_cast<std::intptr_t>(shadings->GetItemData(item)));
        };
        const int count = shadings->GetCount();
        // Finds the list item of the shading in force; if none matches, the order below simply
        // starts after item 0.
        int shown = 0;
        for (int item = 0; item < count; ++item)
            if (modeOf(item) == gauges->GetGlobe()->GetShadingMode())
                shown = item;
        // Starts one past the shown item and wraps round. With three items and item 1 shown, the
        // order is 2, 0, 1, so no item is left out and the globe ends with the shading it began
        // with. An empty list gives no rows and never reaches the division.
        for (int n = 1; n <= count; ++n)
        {
            const int item = (shown + n) % count;
            // The expected mode is read from the list now, while the rows are built, and compared
            // with the globe's own after the choice.
            rows.push_back({commandcrawl::ListKey(static_cast<int>(shadings->GetId()), item) + ": shades the globe",
                            [shadings, item] { ChooseListItem(shadings, item); },
                            [gauges, mode = modeOf(item)] { return gauges->GetGlobe()->GetShadingMode() == mode; }});
        }
        // Closing comes last, so the other rows work on the panel as it was opened.
        rows.push_back(std::move(close));
        return rows;
    }

    std::size_t stateCount = 0;
    // Shared by the rows that add and remove; each sets it at its own press.
    std::size_t before = 0;
    float yearTime = 0.0f;
    // The heading HeadingTurned measures from. It is overwritten both by the rows before a click
    // and by the function itself.
    double heading = 0.0;
    // The direction the left step button gave, handed on to firstTurn by the row of the right one.
    int turn = 0;
    int firstTurn = 0;
};
} // namespace

// The settings, time, log and gauges panels (the movie and queue panels
// have suites of their own).
constexpr int PanelTabsWithRows[] = {0, 1, 2, 5};

TEST_F(BrowsePanelCommands, EveryButtonOfThePanelsHasARow)
{
    for (const int tab : PanelTabsWithRows)
    {
        // Names the tab in any failure below, as the same checks run for several panels.
        SCOPED_TRACE(tab);
        const std::set<std::string> offered = OfferedIn(tab);
        std::cout << "browse panel " << tab << ": " << offered.size() << " commands offered\n";
        // Without this a panel that failed to open would pass, since an empty set of commands has
        // no row missing.
        EXPECT_FALSE(offered.empty());
        ExpectARowForEach(offered, PanelRows(tab));
    }
}

TEST_F(BrowsePanelCommands, EveryButtonOfThePanelsClickedForRealHasItsEffect)
{
    for (const int tab : PanelTabsWithRows)
    {
        SCOPED_TRACE(tab);
        // Must come before PanelRows, which reads the scene states and the shown shading from the
        // live panel. OpenTab goes along to reopen the panel after a row that closed it.
        Ready(tab);
        RunCommandRows(PanelRows(tab), [this, tab] { OpenTab(tab); });
    }
}

namespace
{
// The buttons browse mode shows only while a render or a batch of queued
// renders is under way, chosen with the real pointer while the render turns
// the event loop: those that act on a render under way during it, the rest
// once it has stopped. What a render or batch offers beyond the idle screen
// must have a row, so a button added to those strips joins the table.
class BrowseRenderCommands : public BrowseCommands
{
protected:
    // Null as soon as the render has stopped, even while its window stays open. The pause checks
    // can therefore hold only while it is really under way.
    VornRenderCallBack* StillCallBack() const
    {
        const RenderImageWindow* window = browse->GetRenderWindow();
        return window != nullptr && window->IsRendering() ? window->GetRenderCallBack() : nullptr;
    }

    // A batch draws in the queue panel's own window, not in the one StillCallBack looks at. The
    // result is null while that window does not exist, so callers test it each time.
    VornRenderCallBack* BatchCallBack() const
    {
        ZoomRenderImageWindow* window = browse->GetQueuePanel()->GetRenderWindow();
        return window != nullptr ? window->GetRenderCallBack() : nullptr;
    }

    // Many samples a pixel, so the render is still going when the pointer
    // arrives.
    void MakeTheRenderSlow()
    {
        // Works on the render setting in force, so call it before the render starts. A missing
        // setting fails the test here, and the ASSERT keeps the null from being used.
        VornRenderEntry* setting = app->FindRenderSetting(app->GetRenderSettingId());
        ASSERT_NE(setting, nullptr);
        setting->GetParam(VornRenderEntry::AntialiasingParam)->Set(8, globalCore->BaseFunContext());
        setting->Update(-1, globalCore->BaseFunContext());
    }

    // The commands offered now that the idle screen does not offer.
    std::set<std::string> OfferedBeyond(const std::set<std::string>& idle) const
    {
        // A set difference by command key. Commands the idle screen also offers are left out, as
        // the general table already answers for them.
        std::set<std::string> beyond;
        for (const std::string& key : Offered())
            if (idle.count(key) == 0)
                beyond.insert(key);
        return beyond;
    }

    // The first list is taken by value, so the caller's own rows stay usable after the join.
    static std::vector<CommandRow> Joined(std::vector<CommandRow> rows, const std::vector<CommandRow>& more)
    {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }

    // Filled in the event loop at the moment the rows may begin, and read after the loop has
    // ended. It stays empty if that moment never comes.
    std::set<std::string> offeredUnderWay;
};
} // namespace

TEST_F(BrowseRenderCommands, EveryButtonShownDuringARenderHasItsEffect)
{
    using commandcrawl::ButtonKey;
    MakeTheRenderSlow();
    // Taken before the render starts, as the measure of what the render adds to the strips.
    const std::set<std::string> idle = Offered();
    // A copy of its own for comparing; the fixture's lastRender is kept for TearDown to hand back.
    std::unique_ptr<Bitmap> lastBefore;
    if (const Bitmap* last = app->GetLastRender())
        lastBefore = std::make_unique<Bitmap>(*last);
    // True when the last render is still the picture from before. If either is missing, both must
    // be.
    const auto lastRenderKept = [this, &lastBefore] {
        const Bitmap* last = app->GetLastRender();
        if (lastBefore == nullptr || last == nullptr)
            return last == nullptr && lastBefore == nullptr;
        const std::size_t bytes = static_cast<std::size_t>(last->GetWidth()) * last->GetHeight() * last->GetNumChannels();
        // The sizes are compared first, and the && stops there when they differ, so the comparison
        // of the bytes does not run past the end of the smaller picture.
        return last->GetWidth() == lastBefore->GetWidth() && last->GetHeight() == lastBefore->GetHeight() &&
               std::equal(last->GetData(), last->GetData() + bytes, lastBefore->GetData());
    };
    VornButtonToggle* pause = browse->GetPauseRenderToggle();
    VornPushButton* close = browse->GetCloseRenderButton();
    // The order carries the meaning: the render is held, let go, then stopped, and after the stop
    // there is nothing left to pause. The clicks do not wait for their effect, since they are made
    // from inside the render's own event loop, which has to go on for the effect to come.
    const std::vector<CommandRow> during{
        {ButtonKey(BUI_PAUSE_RENDER) + ": holds the render", [pause] { ClickWithoutWaiting(pause); },
         [this] { return StillCallBack() != nullptr && StillCallBack()->paused; }},
        {ButtonKey(BUI_PAUSE_RENDER) + ": lets it go on", [pause] { ClickWithoutWaiting(pause); },
         [this] { return StillCallBack() != nullptr && !StillCallBack()->paused; }},
        // Stopped, not finished: the partial picture stays and is not the
        // last render.
        {ButtonKey(BUI_CLOSE_RENDER) + ": stops the render under way", [close] { ClickWithoutWaiting(close); },
         [this, lastRenderKept] {
             // Stopping leaves the window open with the partial picture. That is why the same
             // button has a second row below, where it closes the window.
             return browse->GetRenderWindow() != nullptr && !browse->GetRenderWindow()->IsRendering() &&
                    lastRenderKept();
         }},
    };
    const std::string picture = scratch.File("stopped.png");
    // For the stopped render. The picture is saved before the window is closed, so at the closing
    // nothing is unsaved and no question about it is due.
    const std::vector<CommandRow> after{
        {ButtonKey(BUI_SAVE_RENDER) + ": writes the stopped render's picture",
         [this, picture] {
             // Queued before the click, because the file dialog is asked inside the button's
             // handler.
             ui.QueueFileChoice(picture);
             realpointer::ClickOn(browse->GetSaveRenderButton());
         },
         [this, picture] { return wxFileExists(picture) && !browse->IsRenderUnsaved(); }},
        {ButtonKey(BUI_CLOSE_RENDER) + ": closes the render's window", [close] { realpointer::ClickOn(close); },
         [this] {
             return browse->GetRenderWindow() == nullptr && browse->GetRenderButton()->IsShown() &&
                    app->GetBusyCount() == busy;
         }},
    };
    // Made before the render is started, as the click on the render button sets off the loop these
    // rows run in. It gets the rows, a test for when they may begin and a way to end the render.
    CommandRowsDuringLoop rows(
        during,
        [this, pause, &idle] {
            // The render may be under way before the strip has changed over, so the pause button
            // must be on screen as well before it can be clicked.
            if (StillCallBack() == nullptr || !pause->IsShownOnScreen())
                return false;
            // Listed here and not later, because the rows themselves change and finally end the
            // render whose buttons are wanted.
            offeredUnderWay = OfferedBeyond(idle);
            return true;
        },
        [this] {
            // Does nothing once a row has stopped the render, so it can be called in either case.
            if (StillCallBack() != nullptr)
                StillCallBack()->Stop();
        });
    // A bare click at the button's place. The render runs inside the handler, so a wait for the
    // button to have done its work would last as long as the render.
    realpointer::ClickAt(realpointer::ScreenCentre(browse->GetRenderButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [this, &rows] {
            // The window must still exist here, stopped but not closed, as the rows for afterwards
            // save from it and close it.
            return rows.Over() && browse->GetRenderWindow() != nullptr && !browse->GetRenderWindow()->IsRendering();
        },
        300000));
    rows.ExpectEveryEffect();
    std::cout << "browse screen during a render: " << offeredUnderWay.size() << " commands offered beyond the idle ones\n";
    // Both lists count: a button can be on screen during the render and have its row among those
    // chosen after it.
    ExpectARowForEach(offeredUnderWay, Joined(during, after));
    RunCommandRows(after);
}

TEST_F(BrowseRenderCommands, EveryButtonShownDuringABatchHasItsEffect)
{
    using commandcrawl::ButtonKey;
    // Taken before the queue panel opens. Offered looks at the strips alone, so the panel's own
    // buttons do not turn up as additions of the batch.
    const std::set<std::string> idle = Offered();
    VornProcessPanelWidget* queue = browse->GetQueuePanel();
    browse->ShowProcessPanel();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([queue] { return queue->IsShownOnScreen(); }, EffectWaitMs));
    // Two slow enough to be under way when the pointer arrives, one quick.
    const std::filesystem::path folder = scratch.Path();
    // Two pictures of 1000 by 460 take long enough for the clicks to arrive: the first is paused
    // and then skipped, the second is under way when the batch is cancelled. The third, 48 by 32,
    // would be done quickly, so its missing file shows that the batch did not run on.
    VornUplinkEntry* first = QueueQuickRenderJob(VornUplinkEntry::Still, folder, "first.png", 1000, 460, 8);
    VornUplinkEntry* second = QueueQuickRenderJob(VornUplinkEntry::Still, folder, "second.png", 1000, 460, 8);
    VornUplinkEntry* third = QueueQuickRenderJob(VornUplinkEntry::Still, folder, "third.png", 48, 32);
    // The jobs were queued behind the panel's back, so its list is built again to show them before
    // the start button is clicked.
    queue->RebuildList();
    VornButtonToggle* pause = browse->GetPauseBatchToggle();
    VornPushButton* skip = browse->GetCancelImageButton();
    VornPushButton* stop = browse->GetCancelBatchButton();
    // Skipping needs a first job still under way and cancelling needs the second, so the rows
    // cannot change places.
    const std::vector<CommandRow> during{
        {ButtonKey(BUI_PAUSE_BATCH) + ": holds the job under way", [pause] { ClickWithoutWaiting(pause); },
         [this] { return BatchCallBack() != nullptr && BatchCallBack()->paused; }},
        {ButtonKey(BUI_PAUSE_BATCH) + ": lets it go on", [pause] { ClickWithoutWaiting(pause); },
         [this] { return BatchCallBack() != nullptr && !BatchCallBack()->paused; }},
        {ButtonKey(BUI_CANCEL_IMAGE) + ": skips to the next job, the skipped one left queued",
         [skip] { ClickWithoutWaiting(skip); },
         [queue, first] {
             // Row 1 is the second job, counted from 0, so the queue has moved on. The skipped job
             // must not count as rendered and must still be queued for a later batch.
             return queue->GetSelectedRow() == 1 && queue->GetRenderWindow() != nullptr && !first->IsRendered() &&
                    first->IsQueued();
         }},
        {ButtonKey(BUI_CANCEL_BATCH) + ": stops the batch before the last job", [stop] { ClickWithoutWaiting(stop); },
         [queue, second, third, folder] {
             // The entries' own marks and the disk are both asked: no job after the first may be
             // marked as rendered, and the last must not have left a file.
             return !queue->IsProcessing() && !second->IsRendered() && !third->IsRendered() &&
                    !std::filesystem::exists(folder / "third.png");
         }},
    };
    CommandRowsDuringLoop rows(
        during,
        [this, queue, pause, &idle] {
            // Begins only while the first job, row 0, is under way, because the skip row expects
            // to land on row 1.
            if (BatchCallBack() == nullptr || queue->GetSelectedRow() != 0 || !pause->IsShownOnScreen())
                return false;
            offeredUnderWay = OfferedBeyond(idle);
            return true;
        },
        [queue] { queue->StopQueue(); });
    // The start button belongs to the queue panel, not to the strips, and so has no row in this
    // table.
    wxWindow* start = queue->GetButton(VornProcessPanelWidget::StartButton);
    realpointer::ClickAt(realpointer::ScreenCentre(start));
    // Waits for the rows and for the queue itself: a cancelled batch can need a few more turns of
    // the loop to wind down, and the jobs must not be dropped by TearDown while it does.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&rows, queue] { return rows.Over() && !queue->IsProcessing(); },
                                           300000));
    rows.ExpectEveryEffect();
    std::cout << "browse screen during a batch: " << offeredUnderWay.size() << " commands offered beyond the idle ones\n";
    // Compared with these rows alone, since a batch has none for afterwards. A button a batch adds
    // to the strips needs its row in the list above.
    ExpectARowForEach(offeredUnderWay, during);
}
