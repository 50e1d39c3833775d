// Every command of the edit screen's side window, top bar and render pop-up
// chosen through its real control, as a user chooses it, as the screen's
// live windows list them. Each row names the command, how it is chosen and
// the effect it must have; the editors a row opens are closed before the
// next. The renders are checked in full by their own suites (TopWindow,
// EditRenderWindow); here that they start.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "DuringEventLoop.h"
#include "EditPanelsTest.h"
#include "QuickRenderJob.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "browse/VornLogEntry.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "edit/panels/VornMUITopWindow.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "terraindialogs/VornMUIPlanetExport.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
using SideWindow = MUIMainWindowCG;
using Menu = MUIMainWindowMenuCG;

class EditCommands : public EditPanelsTest
{
protected:
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        if (HasFatalFailure())
            return;
        scoped.emplace(ui);
        top = hq->GetTopWindow();
        data = &app->GetApplicationData();
        logCount = data->LogEntries().size();
        jobCount = data->RenderJobs().size();
        busy = app->GetBusyCount();
        settingCount = app->GetSettings().renderSettings.size();
        settingBefore = top->GetSelectedRenderSetting();
        // The renders the rows start are quick; there is a last render to show.
        AddQuickRenderSetting(settingBefore);
        if (const Bitmap* last = app->GetLastRender())
            lastRender = std::make_unique<Bitmap>(*last);
        app->RestoreLastRender(std::make_unique<Bitmap>(16, 8, 3, 0));
    }

    void TearDown() override
    {
        if (hq != nullptr)
        {
            CloseEditors();
            data->LogEntries().resize(logCount);
            data->RenderJobs().resize(jobCount);
            renderStopper.reset();
            main->ShowCropWindow(false);
            GlobalAppState.WireframeViewFlag = 0;
            app->GetSettings().renderSettings.resize(settingCount);
            app->RestoreLastRender(std::move(lastRender));
            app->SelectRenderSetting(settingBefore);
            main->SetNavMode(1);
            app->ResetBusy();
        }
        scoped.reset();
        EditPanelsTest::TearDown();
    }

    void CloseEditors()
    {
        hq->CloseAllEditors();
        EmbeddedArvelle::PumpUntil([this] { return stow->GetOpenEditors().empty(); }, 3000);
    }

    bool EditorOpen(int id) const { return hq->FindEditor(id) != nullptr; }

    // A skinned dialog of that class shown by the choice, cancelled with its
    // own button.
    template <class Dialog> static std::function<void()> CancelledDialog(std::function<void()> choose, bool& shown)
    {
        return ClosingDialog<Dialog>(
            std::move(choose), [](Dialog* d) -> wxWindow* { return d->GetCancelButton(); }, shown);
    }

    // The commands the side window and the top bar offer now.
    std::set<std::string> Offered() const { return SkinnedCommands(std::vector<wxWindow*>{top, side}); }

    std::vector<CommandRow> SideWindowRows();
    std::vector<CommandRow> TopBarRows();

    int Navigating() const { return main->GetGLWindow()->GetNavigation()->GetMode(); }

    // The top bar's rows of its render pop-up, or its other rows.
    void RunTopBarRows(bool popUp)
    {
        std::vector<CommandRow> rows = TopBarRows();
        const std::string prefix = commandcrawl::PopupKey(0, 0).substr(0, 6);
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const CommandRow& row) {
                                      return (row.command.compare(0, prefix.size(), prefix) == 0) != popUp;
                                  }),
                   rows.end());
        RunCommandRows(rows, [this] {
            renderStopper.reset();
            CloseEditors();
        });
    }

    // The choice starts a render, which runs inside the command's handler:
    // it is seen under way and stopped at once.
    std::function<void()> StoppingRender(std::function<void()> choose)
    {
        return [this, choose] {
            renderSeen = false;
            auto underWay = [this] {
                const VornMUIRenderWindow* window = top->IsRendering() ? top->GetRenderWindow() : nullptr;
                return window != nullptr && window->GetImageWindow() != nullptr &&
                       window->GetImageWindow()->GetRenderCallBack() != nullptr;
            };
            renderStopper.emplace(std::vector<DuringEventLoop::Step>{
                {underWay, [this] {
                     renderSeen = true;
                     top->GetRenderWindow()->GetImageWindow()->GetRenderCallBack()->Stop();
                 }}});
            choose();
        };
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::optional<DuringEventLoop> renderStopper;
    bool renderSeen = false;
    std::unique_ptr<Bitmap> lastRender;
    std::size_t settingCount = 0;
    int busy = 0;
    bool exportShown = false;
    bool settingsShown = false;
    std::size_t fileDialogs = 0;
    VornMUITopWindow* top = nullptr;
    ApplicationData* data = nullptr;
    std::size_t logCount = 0;
    std::size_t jobCount = 0;
    int settingBefore = -1;
};
std::vector<CommandRow> EditCommands::SideWindowRows()
{
    using commandcrawl::ButtonKey;
    auto click = [this](unsigned id) { return [this, id] { realpointer::ClickOn(side->GetButton(id)); }; };
    auto opens = [this, &click](unsigned id, int editor) {
        return CommandRow{ButtonKey(static_cast<int>(id)), click(id), [this, editor] { return EditorOpen(editor); }};
    };
    auto opensAny = [this, &click](unsigned id) {
        return CommandRow{ButtonKey(static_cast<int>(id)), click(id),
                          [this] { return !stow->GetOpenEditors().empty(); }};
    };
    return {
        opens(SideWindow::TimeButton, 101),
        opens(SideWindow::ObjectListButton, 103),
        {ButtonKey(SideWindow::GlobalButton),
         [this, choose = click(SideWindow::GlobalButton)] {
             side->ShowLightGroup();
             choose();
         },
         [this] { return side->GetGroupWindow(VornMUISideWindow::GlobalGroup)->IsShown(); }},
        opens(SideWindow::SkyButton, 110),
        opens(SideWindow::WaterButton, 112),
        opensAny(SideWindow::WaterMaterialButton),
        opens(SideWindow::LandButton, 111),
        opensAny(SideWindow::LandMaterialButton),
        opensAny(SideWindow::LandTextureButton),
        opens(SideWindow::StarsButton, 115),
        opens(SideWindow::SunButton, 102),
        opens(SideWindow::MoonButton, 104),
    };
}

std::vector<CommandRow> EditCommands::TopBarRows()
{
    using commandcrawl::ButtonKey;
    using commandcrawl::ListKey;
    using commandcrawl::PopupKey;
    auto topClick = [this](unsigned id) { return [this, id] { realpointer::ClickOn(top->GetControl(id)); }; };
    const int menu = top->GetRenderMenuButton()->GetId();
    auto fromMenu = [this](int id) { return [this, id] { ChooseMenuEntry(top->GetRenderMenuButton(), id); }; };
    auto list = [this](unsigned id) { return dynamic_cast<VornListButton*>(top->GetControl(id)); };
    std::vector<CommandRow> rows{
        {ButtonKey(SideWindow::CameraButton), topClick(SideWindow::CameraButton), [this] { return EditorOpen(105); }},
        {ButtonKey(SideWindow::CropToggle) + ": on", topClick(SideWindow::CropToggle),
         [this] { return main->IsCropWindowShown(); }},
        {ButtonKey(SideWindow::CropToggle) + ": off", topClick(SideWindow::CropToggle),
         [this] { return !main->IsCropWindowShown(); }},
        {ListKey(SideWindow::RealTimeList, 1),
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideWindow::RealTimeList)), 1); },
         [] { return GlobalAppState.WireframeViewFlag == 1; }},
        {ListKey(SideWindow::RealTimeList, 0),
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideWindow::RealTimeList)), 0); },
         [] { return GlobalAppState.WireframeViewFlag == 0; }},
        // The current camera chosen again stays current.
        {ListKey(SideWindow::CameraList, 0), [this] { ChooseListItem(top->GetCameraList(), 0); },
         [this] {
             return top->GetCameraList()->GetItemData(0) == globalCore->GetCurrentCamera() &&
                    top->GetCameraList()->GetDropDown() == nullptr;
         }},
        // The renders, with the quick setting.
        {ButtonKey(SideWindow::RenderButton), StoppingRender(topClick(SideWindow::RenderButton)),
         [this] { return renderSeen && !top->IsRendering(); }},
        // The last render shown in a render window of its own.
        {PopupKey(menu, Menu::ShowLastRenderItem), fromMenu(Menu::ShowLastRenderItem),
         [this] {
             const std::vector<VornMUIBaseEditPanel*> open = stow->GetOpenEditors();
             return std::any_of(open.begin(), open.end(), [](VornMUIBaseEditPanel* editor) {
                 return dynamic_cast<VornMUIRenderWindow*>(editor) != nullptr;
             });
         }},
        // A panorama asks first where its faces go; the chooser is cancelled.
        {PopupKey(menu, Menu::PanoramaItem),
         [this, choose = fromMenu(Menu::PanoramaItem)] {
             fileDialogs = ui.FileDialogs().size();
             choose();
         },
         [this] {
             return ui.FileDialogs().size() == fileDialogs + 1 &&
                    ui.FileDialogs().back().info.title == app->GetPanoramaSaveDialogInfo(false).title;
         }},
        // The render pop-up.
        {PopupKey(menu, Menu::LogEntryItem), fromMenu(Menu::LogEntryItem),
         [this] { return data->LogEntries().size() == logCount + 1 && EditorOpen(106); }},
        {PopupKey(menu, Menu::UplinkEntryItem), fromMenu(Menu::UplinkEntryItem),
         [this] { return data->RenderJobs().size() == jobCount + 1 && EditorOpen(109); }},
        {PopupKey(menu, Menu::LoadImageItem),
         [this, choose = fromMenu(Menu::LoadImageItem)] {
             fileDialogs = ui.FileDialogs().size();
             choose();
         },
         [this] {
             return ui.FileDialogs().size() == fileDialogs + 1 && ui.FileDialogs().back().info.title == "Select Image";
         }},
        {PopupKey(menu, Menu::PlanetExportItem),
         CancelledDialog<VornMUIPlanetExport>(fromMenu(Menu::PlanetExportItem), exportShown),
         [this] { return exportShown; }},
        {PopupKey(menu, Menu::RenderSettingsItem),
         CancelledDialog<VornMUIRenderDialog>(fromMenu(Menu::RenderSettingsItem), settingsShown),
         [this] { return settingsShown; }},
        // The movement tools.
        {ButtonKey(448), topClick(448), [this] { return Navigating() == 2; }},
        // The real-time view held, then started again.
        {ButtonKey(*top->GetPauseButton()), [this] { realpointer::ClickOn(top->GetPauseButton()); },
         [this] { return app->IsPaused() && app->GetBusyCount() == busy + 1; }},
        {ButtonKey(*top->GetJumpButton()), [this] { realpointer::ClickOn(top->GetJumpButton()); },
         [this] { return !app->IsPaused() && app->GetBusyCount() == 0; }},
    };
    for (int setting = 1; setting <= 5; ++setting)
        rows.push_back({PopupKey(menu, setting), fromMenu(setting),
                        [this, setting] { return top->GetSelectedRenderSetting() == setting; }});
    for (const auto& [button, firstMode] : {std::pair<unsigned, int>{446, 4}, {447, 8}})
    {
        rows.push_back({ButtonKey(static_cast<int>(button)), topClick(button),
                        [this, firstMode = firstMode] { return Navigating() == firstMode; }});
        for (int speed = 0; speed < 3; ++speed)
            rows.push_back({ListKey(static_cast<int>(button), speed),
                            [list, button = button, speed] { ChooseListItem(list(button), speed); },
                            [this, firstMode = firstMode, speed] { return Navigating() == firstMode + speed; }});
    }
    // After the others, so the walk mode is not the one in force already.
    rows.push_back({ButtonKey(445), topClick(445), [this] { return Navigating() == 1; }});
    return rows;
}
} // namespace

// The rows and the commands the live screen offers match: a command added
// to the screen fails here until its row names its effect.
TEST_F(EditCommands, EveryCommandTheScreenOffersHasARow)
{
    const std::set<std::string> offered = Offered();
    std::cout << "edit screen: " << offered.size() << " commands offered\n";
    std::vector<CommandRow> rows = SideWindowRows();
    const std::vector<CommandRow> topRows = TopBarRows();
    rows.insert(rows.end(), topRows.begin(), topRows.end());
    ExpectARowForEach(offered, rows);
}

TEST_F(EditCommands, EverySideWindowButtonClickedForRealHasItsEffect)
{
    RunCommandRows(SideWindowRows(), [this] { CloseEditors(); });
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(EditCommands, EveryTopBarControlChosenForRealHasItsEffect) { RunTopBarRows(false); }

TEST_F(EditCommands, EveryRenderPopUpEntryChosenForRealHasItsEffect) { RunTopBarRows(true); }
