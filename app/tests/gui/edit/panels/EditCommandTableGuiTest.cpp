// Every command of the edit screen's side window, top bar and render pop-up
// chosen through its real control, as a user chooses it. Each row names the
// control, how it is chosen and the effect it must have; the editors a row
// opens are closed before the next. The render commands that render have
// their own suites (EditRenderWindow).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTable.h"
#include "DialogDriving.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "browse/VornLogEntry.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/VornMUITopWindow.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terraindialogs/VornMUIPlanetExport.h"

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
    }

    void TearDown() override
    {
        if (hq != nullptr)
        {
            CloseEditors();
            data->LogEntries().resize(logCount);
            data->RenderJobs().resize(jobCount);
            main->ShowCropWindow(false);
            GlobalAppState.WireframeViewFlag = 0;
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
    template <class Dialog>
    static std::function<void()> CancelledDialog(std::function<void()> choose, bool& shown)
    {
        return ClosingDialog<Dialog>(
            std::move(choose), [](Dialog* d) -> wxWindow* { return d->GetCancelButton(); }, shown);
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    VornMUITopWindow* top = nullptr;
    ApplicationData* data = nullptr;
    std::size_t logCount = 0;
    std::size_t jobCount = 0;
};
} // namespace

TEST_F(EditCommands, EveryControlChosenForRealHasItsEffect)
{
    auto click = [this](unsigned id) { return [this, id] { realpointer::ClickOn(side->GetButton(id)); }; };
    auto opens = [this, &click](unsigned id, int editor) {
        return CommandRow{"side button " + std::to_string(id), click(id),
                          [this, editor] { return EditorOpen(editor); }};
    };
    auto opensAny = [this, &click](unsigned id) {
        return CommandRow{"side button " + std::to_string(id), click(id),
                          [this] { return !stow->GetOpenEditors().empty(); }};
    };
    auto topClick = [this](unsigned id) { return [this, id] { realpointer::ClickOn(top->GetControl(id)); }; };
    auto fromMenu = [this](int id) { return [this, id] { ChooseMenuEntry(top->GetRenderMenuButton(), id); }; };
    bool exportShown = false;
    bool settingsShown = false;
    std::size_t fileDialogs = 0;

    const std::vector<CommandRow> rows{
        opens(SideWindow::TimeButton, 101),
        opens(SideWindow::ObjectListButton, 103),
        {"side button 2",
         [this, &click] {
             side->ShowLightGroup();
             click(SideWindow::GlobalButton)();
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
        {"camera button", topClick(SideWindow::CameraButton), [this] { return EditorOpen(105); }},
        {"crop toggle on", topClick(SideWindow::CropToggle), [this] { return main->IsCropWindowShown(); }},
        {"crop toggle off", topClick(SideWindow::CropToggle), [this] { return !main->IsCropWindowShown(); }},
        {"real-time list Wireframe",
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideWindow::RealTimeList)), 1); },
         [] { return GlobalAppState.WireframeViewFlag == 1; }},
        {"real-time list Textured",
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideWindow::RealTimeList)), 0); },
         [] { return GlobalAppState.WireframeViewFlag == 0; }},
        // The render pop-up.
        {"log entry", fromMenu(Menu::LogEntryItem),
         [this] { return data->LogEntries().size() == logCount + 1 && EditorOpen(106); }},
        {"render queue entry", fromMenu(Menu::UplinkEntryItem),
         [this] { return data->RenderJobs().size() == jobCount + 1 && EditorOpen(109); }},
        {"load image",
         [this, &fromMenu, &fileDialogs] {
             fileDialogs = ui.FileDialogs().size();
             fromMenu(Menu::LoadImageItem)();
         },
         [this, &fileDialogs] {
             return ui.FileDialogs().size() == fileDialogs + 1 && ui.FileDialogs().back().info.title == "Select Image";
         }},
        {"planet export", CancelledDialog<VornMUIPlanetExport>(fromMenu(Menu::PlanetExportItem), exportShown),
         [&exportShown] { return exportShown; }},
        {"render settings", CancelledDialog<VornMUIRenderDialog>(fromMenu(Menu::RenderSettingsItem), settingsShown),
         [&settingsShown] { return settingsShown; }},
    };
    RunCommandRows(rows, [this] { CloseEditors(); });
    EXPECT_EQ(app->GetBusyCount(), 0);
}
