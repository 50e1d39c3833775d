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
#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/RenderObject.h"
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
#include "materialeditors/VornMUIMaterialEdit.h"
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
using SideControls = MUIMainWindowCG;
using Menu = MUIMainWindowMenuCG;

// Each row pairs a command's key with the action that chooses it and a check of its effect. SetUp
// notes the counts and settings found at the start, the checks compare against those, and TearDown
// uses the same values to put the application back.
class EditCommands : public EditPanelsTest
{
protected:
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be asked for
        // here. Otherwise the lines below would work through pointers that may never have been
        // set.
        if (HasFatalFailure())
            return;
        // From here until TearDown the recording services answer for the program's dialogs, which
        // is how the rows for file choosers can read what was asked from ui.
        scoped.emplace(ui);
        top = hq->GetTopWindow();
        data = &app->GetApplicationData();
        // The sizes serve twice: a row that adds an entry expects exactly one more than this, and
        // TearDown cuts the lists back to it.
        logCount = data->LogEntries().size();
        jobCount = data->RenderJobs().size();
        busy = app->GetBusyCount();
        // Both values are read before the quick setting is added. The count is then the length
        // without it, and settingBefore is the user's choice rather than the one the test needs.
        settingCount = app->GetSettings().renderSettings.size();
        settingBefore = top->GetSelectedRenderSetting();
        // The renders the rows start are quick; there is a last render to show.
        AddQuickRenderSetting(settingBefore);
        // A copy is needed because the call below replaces the render the application holds. If
        // there was none, lastRender stays null and TearDown hands that null back.
        if (const Bitmap* last = app->GetLastRender())
            lastRender = std::make_unique<Bitmap>(*last);
        app->RestoreLastRender(std::make_unique<Bitmap>(16, 8, 3, 0));
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp failed part way, so the clean-up that goes
        // through hq is skipped if hq was never obtained.
        if (hq != nullptr)
        {
            // Editors and selection are let go before the objects are deleted, since both can
            // still refer to them: an editor shows its object, and the selection is kept in the
            // global state.
            CloseEditors();
            Select(nullptr);
            // This holds just the objects Selections() created. The distant light belongs to the
            // world and is put into the returned copy alone, so it is not deleted here.
            for (Plugged* object : selectable)
                globalCore->Delete(object);
            // Resizing drops what the rows appended at the end and keeps the first logCount and
            // jobCount entries. It relies on new entries being added last.
            data->LogEntries().resize(logCount);
            data->RenderJobs().resize(jobCount);
            renderStopper.reset();
            main->ShowCropWindow(false);
            GlobalAppState.WireframeViewFlag = 0;
            // The added setting is removed first and the old one selected afterwards, so the final
            // selection is made against the list as it was at the start.
            app->GetSettings().renderSettings.resize(settingCount);
            app->RestoreLastRender(std::move(lastRender));
            app->SelectRenderSetting(settingBefore);
            main->SetNavMode(1);
            // The pause row raises the busy count and the jump row brings it down again. If a row
            // between them fails, the count could stay up and disturb the next test.
            app->ResetBusy();
        }
        // The recording services are taken out before the base class tears down, while ui, the
        // object they refer to, is still alive.
        scoped.reset();
        EditPanelsTest::TearDown();
    }

    // Closing may need the event loop to finish, so this pumps until the stow reports no open
    // editors. The wait ends after 3 seconds and its result is not checked, so a stuck editor
    // shows up only in a later check.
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
        // The flag is passed by reference and read by the row's check later, long after this call
        // has returned. Callers must therefore give a variable that outlives the row, such as
        // exportShown or settingsShown of the fixture.
        return ClosingDialog<Dialog>(
            std::move(choose), [](Dialog* d) -> wxWindow* { return d->GetCancelButton(); }, shown);
    }

    // The commands the side window and the top bar offer now.
    std::set<std::string> Offered() const { return SkinnedCommands(std::vector<wxWindow*>{top, side}); }

    // The three builders make fresh rows on each call. Their lambdas capture this, so the rows
    // must not outlive the fixture.
    std::vector<CommandRow> SideWindowRows();
    std::vector<CommandRow> TopBarRows();
    std::vector<CommandRow> SelectionRows();

    // The objects whose selection shows a group of its own in the side
    // window: a sphere, a point light, the distant light, a marker and a
    // Scatterfall area.
    std::vector<Plugged*> Selections()
    {
        // The objects are created on the first call and reused after that. Rows built later
        // therefore refer to the same objects that OfferedWithEachSelection() selected, and the
        // world does not fill with copies.
        if (selectable.empty())
            for (const unsigned plugin : {0x20001u, 0x20020u, 0x2001eu, SquareScatterfall::ID})
                selectable.push_back(globalCore->Create(plugin));
        std::vector<Plugged*> selections = selectable;
        // The four created objects are sphere, point light, marker and area. Inserting at index 2
        // gives sphere, point light, distant light, marker, area, and SelectionRows() reads them
        // by these positions.
        selections.insert(selections.begin() + 2, globalCore->Lights().GetAt(0));
        return selections;
    }

    // The commands the screen offers with nothing selected and with each
    // selection.
    std::set<std::string> OfferedWithEachSelection()
    {
        // The first set is taken before anything is selected here, so callers should start with an
        // empty selection. Commands seen under several selections are merged by the set and count
        // once.
        std::set<std::string> offered = Offered();
        for (Plugged* object : Selections())
        {
            Select(object);
            const std::set<std::string> more = Offered();
            offered.insert(more.begin(), more.end());
        }
        // The selection is cleared again so that what follows starts from the same state as before
        // the loop.
        Select(nullptr);
        return offered;
    }

    // The movement rows compare this number: 1 for button 445, 2 for 448, 4 to 6 for 446 and 8 to
    // 10 for 447.
    int Navigating() const { return main->GetGLWindow()->GetNavigation()->GetMode(); }

    // The top bar's rows of its render pop-up, or its other rows.
    void RunTopBarRows(bool popUp)
    {
        std::vector<CommandRow> rows = TopBarRows();
        // The first six characters of a pop-up key mark a row as belonging to the pop-up. The ids
        // 0 and 0 are arbitrary, so this works only while those six characters do not depend on
        // the ids and no other key starts with them.
        const std::string prefix = commandcrawl::PopupKey(0, 0).substr(0, 6);
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const CommandRow& row) {
                                      // The row is removed when its kind differs from the one
                                      // asked for. With popUp true, a pop-up row gives true !=
                                      // true and stays, while a list row gives false != true and
                                      // goes; with popUp false it is the reverse.
                                      return (row.command.compare(0, prefix.size(), prefix) == 0) != popUp;
                                  }),
                   rows.end());
        RunCommandRows(rows, [this] {
            // The watcher is dropped before the editors close, because its condition looks into
            // the render window that closing takes away.
            renderStopper.reset();
            CloseEditors();
        });
    }

    // The choice starts a render, which runs inside the command's handler:
    // it is seen under way and stopped at once.
    std::function<void()> StoppingRender(std::function<void()> choose)
    {
        // The watcher has to be in place before choose() is called: the render occupies the
        // handler, so code after the choice would run too late to stop it.
        return [this, choose] {
            // Cleared at each run, so a render seen by an earlier row cannot satisfy this one.
            renderSeen = false;
            auto underWay = [this] {
                // The window, its image window and the callback are tested in that order, each
                // before it is used. Stop() needs the whole chain, so a render that has begun but
                // has no callback yet does not count as under way.
                const VornMUIRenderWindow* window = top->IsRendering() ? top->GetRenderWindow() : nullptr;
                return window != nullptr && window->GetImageWindow() != nullptr &&
                       window->GetImageWindow()->GetRenderCallBack() != nullptr;
            };
            renderStopper.emplace(std::vector<DuringEventLoop::Step>{
                {underWay, [this] {
                     // The flag records that the render really started. The row's check wants it
                     // together with IsRendering() being false, so neither a render that never
                     // began nor one that would not stop passes.
                     renderSeen = true;
                     top->GetRenderWindow()->GetImageWindow()->GetRenderCallBack()->Stop();
                 }}});
            choose();
        };
    }

    // Declared before scoped, so it is destroyed after it; members go in reverse order and scoped
    // refers to this object.
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::optional<DuringEventLoop> renderStopper;
    bool renderSeen = false;
    std::unique_ptr<Bitmap> lastRender;
    std::vector<Plugged*> selectable;
    std::size_t settingCount = 0;
    int busy = 0;
    bool exportShown = false;
    bool settingsShown = false;
    // Number of file dialogs recorded just before a row makes its choice. The check expects
    // exactly one more, so dialogs from earlier rows do not matter.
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
    // The inner lambda holds the id by value because it runs after this function has returned. The
    // button itself is looked up only when the row is run.
    auto click = [this](unsigned id) { return [this, id] { realpointer::ClickOn(side->GetButton(id)); }; };
    // Captures click by reference, which is fine because click(id) is called at once and the row
    // keeps its own copy of the result.
    auto opens = [this, &click](unsigned id, int editor) {
        return CommandRow{ButtonKey(static_cast<int>(id)), click(id), [this, editor] { return EditorOpen(editor); }};
    };
    // For buttons whose editor is not named by a fixed number. The check accepts whatever editor
    // is open, so it means something only if the editors of the row before have been closed.
    auto opensAny = [this, &click](unsigned id) {
        return CommandRow{ButtonKey(static_cast<int>(id)), click(id),
                          [this] { return !stow->GetOpenEditors().empty(); }};
    };
    return {
        opens(SideControls::TimeButton, 101),
        opens(SideControls::ObjectListButton, 103),
        {ButtonKey(SideControls::GlobalButton),
         [this, choose = click(SideControls::GlobalButton)] {
             // The light group is shown first so that the global group is not already up. Without
             // this the check could pass though the button did nothing.
             side->ShowLightGroup();
             choose();
         },
         [this] { return side->GetGroupWindow(VornMUISideWindow::GlobalGroup)->IsShown(); }},
        opens(SideControls::SkyButton, 110),
        opens(SideControls::WaterButton, 112),
        opensAny(SideControls::WaterMaterialButton),
        opens(SideControls::LandButton, 111),
        opensAny(SideControls::LandMaterialButton),
        opensAny(SideControls::LandTextureButton),
        opens(SideControls::StarsButton, 115),
        opens(SideControls::SunButton, 102),
        opens(SideControls::MoonButton, 104),
    };
}

// Each selection's group: its kind button opens the editor of the selected
// object, its material button an editor of the object's material.
std::vector<CommandRow> EditCommands::SelectionRows()
{
    const std::vector<Plugged*> objects = Selections();
    Plugged* sphere = objects[0];
    Plugged* light = objects[1];
    Plugged* sun = objects[2];
    Plugged* marker = objects[3];
    Plugged* area = objects[4];
    // The object is selected inside the row's action, not when the table is built, since each row
    // needs its own selection and the group's button belongs to it.
    auto withSelected = [this](Plugged* object, unsigned id) {
        return [this, object, id] {
            Select(object);
            realpointer::ClickOn(side->GetButton(id));
        };
    };
    // Compares the object an editor shows rather than an editor number, so an editor of the right
    // kind that is open on another object does not pass.
    auto editsIt = [this, &withSelected](unsigned id, Plugged* object) {
        return CommandRow{commandcrawl::ButtonKey(static_cast<int>(id)) + ": opens the editor of the selection",
                          withSelected(object, id), [this, object] {
                              const std::vector<VornMUIBaseEditPanel*> open = stow->GetOpenEditors();
                              return std::any_of(open.begin(), open.end(), [object](VornMUIBaseEditPanel* editor) {
                                  return ShownBy(editor) == object;
                              });
                          }};
    };
    // The material editor of the object's material (of the land or the
    // sea for a Scatterfall area's buttons).
    auto editsMaterial = [this, &withSelected](unsigned id, Plugged* selected, Plugged* object, const char* whose) {
        // The selected object and the one whose material is edited are separate arguments. For the
        // sphere they are the same; for SFWaterMaterialButton the area is selected but the editor
        // must show the ocean object.
        return CommandRow{commandcrawl::ButtonKey(static_cast<int>(id)) + ": opens the material editor of " + whose,
                          withSelected(selected, id), [this, object] {
                              const std::vector<VornMUIBaseEditPanel*> open = stow->GetOpenEditors();
                              return std::any_of(open.begin(), open.end(), [object](VornMUIBaseEditPanel* editor) {
                                  // Editors of another kind give null from the cast and are passed
                                  // over, so only a material editor on the expected object
                                  // satisfies the check.
                                  const auto* materials = dynamic_cast<VornMUIMaterialEdit*>(editor);
                                  return materials != nullptr && materials->GetRenderObject() == object;
                              });
                          }};
    };
    // The group's captions are skinned buttons that act on nothing.
    auto labelOnly = [this, &withSelected](unsigned id, Plugged* selected) {
        return CommandRow{commandcrawl::ButtonKey(static_cast<int>(id)) + ": a caption, it does nothing",
                          withSelected(selected, id), [this, selected] {
                              // A check that nothing happens would be true at once. Pumping for
                              // 100 ms gives a wrong effect time to appear before the open
                              // editors, the current object and the group are looked at.
                              EmbeddedArvelle::Pump(100);
                              return stow->GetOpenEditors().empty() && GlobalAppState.currentObject == selected &&
                                     side->GetGroupWindow(VornMUISideWindow::SFGroup)->IsShown();
                          }};
    };
    return {
        editsIt(SideControls::PrimitiveKindButton, sphere),
        editsMaterial(SideControls::PrimitiveMaterialButton, sphere, sphere, "the selection"),
        editsIt(SideControls::LightKindButton, light),
        editsIt(SideControls::GenericKindButton, sun),
        editsIt(SideControls::GenericRenderKindButton, marker),
        editsMaterial(SideControls::GenericRenderMaterialButton, marker, marker, "the selection"),
        editsIt(SideControls::SFKindButton, area),
        {commandcrawl::ButtonKey(SideControls::SFSkyButton) + ": opens the sky editor", withSelected(area, SideControls::SFSkyButton),
         [this] { return EditorOpen(113); }},
        editsMaterial(SideControls::SFWaterMaterialButton, area, globalCore->OceanObject(), "the sea"),
        editsMaterial(SideControls::SFLandMaterialButton, area, globalCore->PlanetObject(), "the land"),
        {commandcrawl::ButtonKey(SideControls::SFLandTextureButton) + ": opens an editor of the land's texture",
         withSelected(area, SideControls::SFLandTextureButton), [this] { return !stow->GetOpenEditors().empty(); }},
        labelOnly(SideControls::SFWaterLabel, area),
        labelOnly(SideControls::SFLandLabel, area),
    };
}

// The order of the rows matters, as some undo the one before: crop on then off, list item 1 then
// 0, pause then jump. Reordering them can make a check fail or pass without an effect.
std::vector<CommandRow> EditCommands::TopBarRows()
{
    using commandcrawl::ButtonKey;
    using commandcrawl::ListKey;
    using commandcrawl::PopupKey;
    auto topClick = [this](unsigned id) { return [this, id] { realpointer::ClickOn(top->GetControl(id)); }; };
    // The id of the button that opens the pop-up is part of each entry's key, along with the id of
    // the entry itself.
    const int menu = top->GetRenderMenuButton()->GetId();
    auto fromMenu = [this](int id) { return [this, id] { ChooseMenuEntry(top->GetRenderMenuButton(), id); }; };
    auto list = [this](unsigned id) { return dynamic_cast<VornListButton*>(top->GetControl(id)); };
    std::vector<CommandRow> rows{
        {ButtonKey(SideControls::CameraButton), topClick(SideControls::CameraButton), [this] { return EditorOpen(105); }},
        {ButtonKey(SideControls::CropToggle) + ": on", topClick(SideControls::CropToggle),
         [this] { return main->IsCropWindowShown(); }},
        {ButtonKey(SideControls::CropToggle) + ": off", topClick(SideControls::CropToggle),
         [this] { return !main->IsCropWindowShown(); }},
        {ListKey(SideControls::RealTimeList, 1),
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideControls::RealTimeList)), 1); },
         [] { return GlobalAppState.WireframeViewFlag == 1; }},
        {ListKey(SideControls::RealTimeList, 0),
         [this] { ChooseListItem(dynamic_cast<VornListBox*>(top->GetControl(SideControls::RealTimeList)), 0); },
         [] { return GlobalAppState.WireframeViewFlag == 0; }},
        // The current camera chosen again stays current.
        {ListKey(SideControls::CameraList, 0), [this] { ChooseListItem(top->GetCameraList(), 0); },
         [this] {
             // The first half holds even before the choice if this camera was already current. The
             // second half adds that the list's drop-down has gone again after the item was
             // chosen.
             return top->GetCameraList()->GetItemData(0) == globalCore->GetCurrentCamera() &&
                    top->GetCameraList()->GetDropDown() == nullptr;
         }},
        // The renders, with the quick setting.
        {ButtonKey(SideControls::RenderButton), StoppingRender(topClick(SideControls::RenderButton)),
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
             // The expected title is taken from the application's own dialog description, so the
             // row follows a change of wording and still tells this chooser from another.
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
    // The menu id of these entries is also the index of the render setting: choosing entry 3 must
    // leave GetSelectedRenderSetting() at 3.
    for (int setting = 1; setting <= 5; ++setting)
        rows.push_back({PopupKey(menu, setting), fromMenu(setting),
                        [this, setting] { return top->GetSelectedRenderSetting() == setting; }});
    // Each button has three speeds in consecutive modes, counted from firstMode. Button 446 gives
    // 4, 5 and 6; button 447 gives 8, 9 and 10, so its speed 2 expects 8 + 2 = 10.
    for (const auto& [button, firstMode] : {std::pair<unsigned, int>{446, 4}, {447, 8}})
    {
        // The name is captured with an initialiser because C++17 does not let a lambda capture a
        // structured binding directly. The copy also keeps the value after the loop has moved on.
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
    // This runs first and creates the selectable objects; SelectionRows() below then gets the same
    // ones. The rows are only compared by command here, none of them is carried out.
    const std::set<std::string> offered = OfferedWithEachSelection();
    std::cout << "edit screen: " << offered.size() << " commands offered, with each selection\n";
    std::vector<CommandRow> rows = SideWindowRows();
    const std::vector<CommandRow> topRows = TopBarRows();
    rows.insert(rows.end(), topRows.begin(), topRows.end());
    const std::vector<CommandRow> selectionRows = SelectionRows();
    rows.insert(rows.end(), selectionRows.begin(), selectionRows.end());
    ExpectARowForEach(offered, rows);
}

TEST_F(EditCommands, EverySideWindowButtonClickedForRealHasItsEffect)
{
    RunCommandRows(SideWindowRows(), [this] { CloseEditors(); });
    // With the rows done and their editors closed, a count above zero would mean that a command
    // took a busy level and did not give it back.
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(EditCommands, EverySelectionGroupButtonClickedForRealHasItsEffect)
{
    RunCommandRows(SelectionRows(), [this] { CloseEditors(); });
}

// This and the next test split one table with the same filter, so each top bar row runs in exactly
// one of them.
TEST_F(EditCommands, EveryTopBarControlChosenForRealHasItsEffect) { RunTopBarRows(false); }

TEST_F(EditCommands, EveryRenderPopUpEntryChosenForRealHasItsEffect) { RunTopBarRows(true); }
