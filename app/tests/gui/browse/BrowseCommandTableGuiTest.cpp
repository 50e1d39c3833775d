// Every command of the browse screen chosen through its real control, as a
// user chooses it: the panel tabs, the render, file and help pop-up menus
// and the tool strip. Each row names the entry, how it is chosen and the
// effect it must have. Commands posted to the main frame are caught there,
// so the dialogs, pages and mode switches behind them are not run here.
// The render commands have their own suite (BrowseRender).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>

#include "BrowseModeTest.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornLogEntry.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "edit/panels/VornNavModeButton.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/App.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornPlanetInfoDialog.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
// The menu commands posted to the main frame, caught before it acts on them.
class PostedCommands : public wxEventFilter
{
public:
    PostedCommands() { wxEvtHandler::AddFilter(this); }
    ~PostedCommands() override { wxEvtHandler::RemoveFilter(this); }
    PostedCommands(const PostedCommands&) = delete;
    PostedCommands& operator=(const PostedCommands&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MENU)
            return Event_Skip;
        ids.push_back(event.GetId());
        return Event_Processed;
    }
    std::vector<int> ids;
};

class BrowseCommands : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        scoped.emplace(ui);
        data = &app->GetApplicationData();
        logCount = data->LogEntries().size();
        jobCount = data->RenderJobs().size();
        settingBefore = app->GetRenderSettingId();
        modifiedBefore = globalCore->IsModified();
        busy = app->GetBusyCount();
        posted.emplace();
    }

    void TearDown() override
    {
        if (main == nullptr)
            return;
        posted.reset();
        data->LogEntries().resize(logCount);
        data->RenderJobs().resize(jobCount);
        app->SelectRenderSetting(settingBefore);
        browse->GetFlyButton()->SetSelected(0, false);
        browse->GetUFOButton()->SetSelected(0, false);
        main->SetNavMode(1);
        main->ShowCropWindow(false);
        GlobalAppState.WireframeViewFlag = 0;
        browse->RefreshPanels();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        globalCore->SetModified(modifiedBefore);
        scoped.reset();
        app->ResetBusy();
    }

    bool Current(MenuPanel::Kind kind) const
    {
        const MenuPanel* panels = browse->GetMenuPanel();
        return panels->GetCurrent() == panels->GetPanel(kind);
    }

    bool TabOn(int index) const { return browse->GetButtonFrame()->GetTab(index)->GetOn(); }

    bool Posted(int command) const { return !posted->ids.empty() && posted->ids.back() == command; }

    int Navigating() const { return main->GetGLWindow()->GetNavigation()->GetMode(); }

    // Quit asks to save the changed planet; Cancel keeps the program.
    bool AskedToSaveOnQuit(std::size_t dialogsBefore) const
    {
        return ui.Dialogs().size() == dialogsBefore + 1 && ui.Dialogs().back().info.title == "ALERT!" &&
               main->GetFrame()->CommandsEnabled() && app->GetBusyCount() == busy;
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::optional<PostedCommands> posted;
    ApplicationData* data = nullptr;
    std::size_t logCount = 0;
    std::size_t jobCount = 0;
    int settingBefore = -1;
    bool modifiedBefore = false;
    int busy = 0;
};
} // namespace

TEST_F(BrowseCommands, EveryEntryChosenThroughItsControlHasItsEffect)
{
    ButtonFrame* tabs = browse->GetButtonFrame();
    auto tab = [this, tabs](int index, MenuPanel::Kind kind) {
        return CommandRow{"tab " + std::to_string(101 + index),
                          [tabs, index] { realpointer::ClickOn(tabs->GetTab(index)); },
                          [this, index, kind] { return Current(kind) && TabOn(index); }};
    };
    auto fromMenu = [](VornPopUpButton* button, int id) { return [button, id] { ChooseMenuEntry(button, id); }; };
    VornPopUpButton* render = browse->GetRenderMenuButton();
    VornPopUpButton* file = browse->GetFileMenuButton();
    VornPopUpButton* help = browse->GetHelpMenuButton();
    auto posts = [this, &fromMenu](VornPopUpButton* button, int id, int command) {
        return CommandRow{"menu entry " + std::to_string(id), fromMenu(button, id),
                          [this, command] { return Posted(command); }};
    };
    std::size_t dialogsBefore = 0;
    auto quitRow = [this, &dialogsBefore](std::string command, std::function<void()> choose) {
        return CommandRow{std::move(command),
                          [this, &dialogsBefore, choose] {
                              globalCore->SetModified(true);
                              dialogsBefore = ui.Dialogs().size();
                              ui.QueueButton(2);
                              choose();
                          },
                          [this, &dialogsBefore] { return AskedToSaveOnQuit(dialogsBefore); }};
    };
    bool infoShown = false;

    const std::vector<CommandRow> rows{
        tab(0, MenuPanel::Settings),
        tab(1, MenuPanel::Time),
        tab(2, MenuPanel::Log),
        tab(3, MenuPanel::Movie),
        tab(4, MenuPanel::Queue),
        tab(5, MenuPanel::Gauges),
        // The render menu: a log entry or a render job of the view, each
        // followed by its panel; a render setting made current.
        {"Add to Log....", fromMenu(render, 105),
         [this] { return data->LogEntries().size() == logCount + 1 && Current(MenuPanel::Log) && TabOn(2); }},
        {"Process Later....", fromMenu(render, 106),
         [this] { return data->RenderJobs().size() == jobCount + 1 && Current(MenuPanel::Queue) && TabOn(4); }},
        {"render setting 4", fromMenu(render, 4),
         [this] { return app->GetRenderSettingId() == 4 && browse->GetRenderMenuSelection() == 4; }},
        posts(file, 100, 101),
        posts(file, 308, 102),
        posts(file, 101, 103),
        posts(file, 102, 104),
        posts(file, 103, 109),
        posts(file, 105, 106),
        posts(file, 106, 123),
        posts(file, 107, 122),
        posts(file, 108, 121),
        posts(file, 112, 132),
        posts(file, 113, 135),
        posts(help, 200, 137),
        posts(help, 201, 138),
        posts(help, 202, 136),
        {"menu entry 110",
         ClosingDialog<VornPlanetInfoDialog>(
             fromMenu(file, 110), [](VornPlanetInfoDialog* d) -> wxWindow* { return d->GetCancelButton(); }, infoShown),
         [&infoShown] { return infoShown; }},
        quitRow("menu entry 104", fromMenu(file, 104)),
        // The tool strip.
        {"crop toggle on", [this] { realpointer::ClickOn(browse->GetCropToggle()); },
         [this] { return main->IsCropWindowShown(); }},
        {"crop toggle off", [this] { realpointer::ClickOn(browse->GetCropToggle()); },
         [this] { return !main->IsCropWindowShown(); }},
        {"view mode Wireframe", [this] { ChooseListItem(browse->GetViewModeList(), 1); },
         [] { return GlobalAppState.WireframeViewFlag == 1; }},
        {"view mode Textured", [this] { ChooseListItem(browse->GetViewModeList(), 0); },
         [] { return GlobalAppState.WireframeViewFlag == 0; }},
        {"fly button", [this] { realpointer::ClickOn(browse->GetFlyButton()); }, [this] { return Navigating() == 4; }},
        {"fly Extreme", [this] { ChooseListItem(browse->GetFlyButton(), 2); }, [this] { return Navigating() == 6; }},
        {"UFO button", [this] { realpointer::ClickOn(browse->GetUFOButton()); }, [this] { return Navigating() == 8; }},
        {"UFO Intermediate", [this] { ChooseListItem(browse->GetUFOButton(), 1); },
         [this] { return Navigating() == 9; }},
        {"walk button", [this] { realpointer::ClickOn(browse->GetWalkButton()); },
         [this] { return Navigating() == 1; }},
        quitRow("close button", [this] { realpointer::ClickOn(browse->GetCloseButton()); }),
    };
    RunCommandRows(rows);
}
