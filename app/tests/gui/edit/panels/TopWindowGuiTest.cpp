// The edit-mode top window in the running program under Xvfb, used with the
// real pointer: the render pop-up and its render settings, the drawing
// mode, the crop toggle, the camera list, the layout on resizing, and the
// render commands into render windows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "FrameRectKept.h"
#include "DuringEventLoop.h"
#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/MUIRenderMenuRadioCG.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUITopWindow.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/SettingsFile.h"

namespace
{
namespace fs = std::filesystem;
using CG = MUIMainWindowCG;
using MenuCG = MUIMainWindowMenuCG;

void ClickCentreOf(const wxWindow* window) { realpointer::ClickAt(realpointer::ScreenCentre(window)); }

bool NonUniform(const Bitmap& image)
{
    const std::size_t bytes =
        static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * image.GetNumChannels();
    const unsigned char* data = image.GetData();
    return bytes > 0 && std::any_of(data, data + bytes, [data](unsigned char c) { return c != data[0]; });
}

class TopWindow : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        top = hq->GetTopWindow();
        ASSERT_NE(top, nullptr);
        scoped.emplace(ui);
        userCount = app->GetSettings().renderSettings.size();
        settingBefore = app->GetRenderSettingId();
        busy = app->GetBusyCount();
        if (const Bitmap* last = app->GetLastRender())
            lastRenderBefore = std::make_unique<Bitmap>(*last);
        camera = globalCore->GetCurrentCamera();
        folder = fs::temp_directory_path() / ("arvelle-top-window-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        main->GetFrame()->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return top->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        if (top != nullptr)
        {
            hq->CloseEditorsExcept(nullptr);
            app->ShowCropWindow(false);
            GlobalAppState.WireframeViewFlag = 0;
            for (Plugged* object : made)
                if (globalCore->IsWorldObject(object))
                    globalCore->Delete(object);
            globalCore->SetCurrentCamera(camera);
            app->GetSettings().renderSettings.resize(userCount);
            top->RebuildRenderMenu(true);
            app->SelectRenderSetting(settingBefore);
            EXPECT_EQ(app->GetBusyCount(), busy);
            EXPECT_FALSE(top->IsRendering());
            app->RestoreLastRender(std::move(lastRenderBefore));
            fs::remove_all(folder);
        }
        scoped.reset();
        EditModeTest::TearDown();
    }

    // A user setting of the quickest quality under that id and name.
    VornRenderEntry* UserSetting(int id, const std::string& name)
    {
        auto entry = std::make_unique<VornRenderEntry>();
        entry->SetName(name);
        entry->SetId(id);
        FunContext* ctx = globalCore->BaseFunContext();
        entry->GetParam(VornRenderEntry::AntialiasingParam)->Set(1, ctx);
        entry->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
        entry->Update(-1, ctx);
        app->GetSettings().renderSettings.push_back(std::move(entry));
        return app->GetSettings().renderSettings.back().get();
    }

    // A quick user setting, chosen in the pop-up's radio group.
    void ChooseQuickSetting()
    {
        UserSetting(901, "Quick");
        top->RebuildRenderMenu(true);
        top->GetRenderRadioGroup()->SetOnControl(901, true, nullptr);
    }

    VornMenu* Menu() const { return top->GetRenderMenuButton()->GetMenu(); }

    // The texts of the pop-up's entries, "-" for a line break.
    std::vector<std::string> MenuTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Menu()->GetCount(); ++i)
        {
            const VornMenuItem* entry = Menu()->GetEntry(i);
            texts.push_back(entry->GetText().empty() ? "-" : entry->GetText().utf8_string());
        }
        return texts;
    }

    // Render windows open over the top window; a user puts them aside
    // before reaching for its buttons.
    void ClearTheBar() const
    {
        hq->GetEditStowPanel()->StowAllEditors();
        EmbeddedArvelle::Pump(30);
    }

    // Opens the render pop-up with the pointer and clicks the entry of the id.
    void ChooseInMenu(int id)
    {
        ClearTheBar();
        ClickCentreOf(top->GetRenderMenuButton());
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Menu()->IsShownOnScreen(); }, EffectWaitMs));
        const VornMenuItem* entry = Menu()->GetEntry(Menu()->FindItem(id));
        ASSERT_NE(entry, nullptr) << id;
        realpointer::ClickAt(Menu()->ClientToScreen(
            wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2)));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Menu()->IsShown(); }, EffectWaitMs));
    }

    // Chooses the item of that text in the list's drop-down with the pointer.
    static void ChooseInList(VornListBox* list, const std::string& text)
    {
        ClickCentreOf(list);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
        ExpandedVornListBox* drop = list->GetDropDown();
        int item = -1;
        int y = drop->GetScrollOffset();
        for (int i = 0; i < list->GetCount() && item < 0; ++i)
        {
            if (list->GetItemData(i) != nullptr && list->GetItemText(i) == text)
                item = i;
            else
                y += list->Items()[static_cast<std::size_t>(i)]->GetHeight();
        }
        ASSERT_GE(item, 0) << text;
        y += list->Items()[static_cast<std::size_t>(item)]->GetHeight() / 2;
        realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, y));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([drop, item] { return drop->GetHighlighted() == item; }, EffectWaitMs));
        wxUIActionSimulator().MouseClick();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
    }

    std::vector<VornMUIRenderWindow*> RenderWindows() const
    {
        std::vector<VornMUIRenderWindow*> windows;
        for (VornMUIBaseEditPanel* frame : hq->GetEditStowPanel()->GetOpenEditors())
            if (auto* window = dynamic_cast<VornMUIRenderWindow*>(frame))
                windows.push_back(window);
        return windows;
    }

    // The render button, then the wait for the render to be stamped.
    VornMUIRenderWindow* RenderWithButton()
    {
        const int stamp = VornMUITopWindow::GetRenderCounter();
        ClearTheBar();
        ClickCentreOf(top->GetControl(CG::RenderButton));
        if (!EmbeddedArvelle::PumpUntil([stamp] { return VornMUITopWindow::GetRenderCounter() != stamp; }, 120000))
            return nullptr;
        for (VornMUIRenderWindow* window : RenderWindows())
            if (window->GetRenderSettingId() == VornMUITopWindow::GetRenderCounter())
                return window;
        return nullptr;
    }

    std::vector<std::string> Items(VornListBox* box) const
    {
        std::vector<std::string> items;
        for (int i = 0; i < box->GetCount(); ++i)
            items.push_back(box->GetItemData(i) == nullptr ? "-" : box->GetItemText(i));
        return items;
    }

    VornMUITopWindow* top = nullptr;
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::size_t userCount = 0;
    int settingBefore = -1;
    int busy = 0;
    std::unique_ptr<Bitmap> lastRenderBefore;
    Camera* camera = nullptr;
    std::vector<Plugged*> made;
    fs::path folder;
};
} // namespace

// The pop-up shows the file's commands, then the user settings, a line
// break and the presets; rebuilding does not repeat them. When the selected setting is gone, the
// first user setting becomes selected and current.
TEST_F(TopWindow, RenderMenuListsCommandsThenUserSettingsThenPresets)
{
    for (const int offered : {MenuCG::LogEntryItem, MenuCG::UplinkEntryItem, MenuCG::PanoramaItem,
                              MenuCG::ShowLastRenderItem, MenuCG::LoadImageItem, MenuCG::PlanetExportItem,
                              MenuCG::RenderSettingsItem})
    {
        EXPECT_GE(Menu()->FindItem(offered), 0) << offered;
        EXPECT_LT(Menu()->FindItem(offered), top->GetFixedItemCount()) << offered;
    }
    UserSetting(901, "A");
    UserSetting(902, "B");
    top->RebuildRenderMenu(true);
    top->RebuildRenderMenu(true);
    std::vector<std::string> expected;
    const std::vector<std::string> all = MenuTexts();
    expected.assign(all.begin(), all.begin() + top->GetFixedItemCount());
    expected.insert(expected.end(), {"A", "B", "-"});
    for (const auto& preset : app->GetRenderPresets())
        expected.push_back(preset->Name());
    EXPECT_EQ(MenuTexts(), expected);
    EXPECT_EQ(app->GetRenderPresets().size(), 5u);

    top->GetRenderRadioGroup()->SetOnControl(902, true, nullptr);
    app->GetSettings().renderSettings.pop_back();
    top->RebuildRenderMenu(false);
    EXPECT_EQ(top->GetSelectedRenderSetting(), 901);
    EXPECT_EQ(app->GetRenderSettingId(), 901);
    const VornMenuItem* a = Menu()->GetEntry(Menu()->FindItem(901));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetOn());
    EXPECT_LT(Menu()->FindItem(902), 0);
}

// Without user settings the presets follow the line that closes the
// commands, with no second line under it.
TEST_F(TopWindow, WithoutUserSettingsThePresetsFollowTheCommandsLine)
{
    auto& user = app->GetSettings().renderSettings;
    auto kept = std::move(user);
    user.clear();
    top->RebuildRenderMenu(true);
    const std::vector<std::string> texts = MenuTexts();
    user = std::move(kept);
    const std::size_t fixed = static_cast<std::size_t>(top->GetFixedItemCount());
    ASSERT_GT(texts.size(), fixed);
    EXPECT_EQ(texts[fixed - 1], "-");
    EXPECT_EQ(texts[fixed], app->GetRenderPresets().front()->Name());
}

// A radio item chosen with the pointer closes the pop-up and becomes the
// current render setting, also when it was already the selected one.
TEST_F(TopWindow, ChoosingARenderSettingMakesItCurrent)
{
    ChooseInMenu(4);
    EXPECT_FALSE(Menu()->IsShown());
    EXPECT_EQ(app->GetRenderSettingId(), 4);
    EXPECT_EQ(top->GetSelectedRenderSetting(), 4);
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(Menu()->GetEntry(Menu()->FindItem(id))->GetOn(), id == 4) << id;

    app->SelectRenderSetting(1);
    ChooseInMenu(4);
    EXPECT_EQ(app->GetRenderSettingId(), 4);
}

// "Wireframe" switches the view to lines and changes what it draws;
// "Textured" switches back.
TEST_F(TopWindow, DrawingModeSwitchesTheViewBetweenTexturedAndWireframe)
{
    auto grab = [this] {
        Bitmap shot(200, 200, 3, 0);
        main->GrabView(&shot);
        return shot;
    };
    auto* list = dynamic_cast<VornListBox*>(top->GetControl(CG::RealTimeList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Textured", "Wireframe"}));
    const Bitmap textured = grab();
    ChooseInList(list, "Wireframe");
    EXPECT_EQ(GlobalAppState.WireframeViewFlag, 1);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            const Bitmap lines = grab();
            return !std::equal(lines.GetData(), lines.GetData() + 200 * 200 * 3, textured.GetData());
        },
        EffectWaitMs))
        << "the view draws differently";
    ChooseInList(list, "Textured");
    EXPECT_EQ(GlobalAppState.WireframeViewFlag, 0);
}

// The crop toggle shows the crop window; turned off it hides it and clears
// the message line.
TEST_F(TopWindow, CropToggleOffHidesTheCropWindowAndClearsTheMessage)
{
    auto* toggle = dynamic_cast<VornButtonToggle*>(top->GetControl(CG::CropToggle));
    ASSERT_NE(toggle, nullptr);
    ClickCentreOf(toggle);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->IsCropWindowShown(); }, EffectWaitMs));
    hq->SetMessageText("Drag the crop frame");
    ClickCentreOf(toggle);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !main->IsCropWindowShown(); }, EffectWaitMs));
    EXPECT_EQ(hq->GetMessageText(), "");
}

// One camera shows alone; with another a separator follows the current
// one. Choosing a camera in the list makes it current.
TEST_F(TopWindow, CameraListSeparatesOnlyWhenThereAreOthersAndChoosingMakesCurrent)
{
    VornListBox* list = top->GetCameraList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(camera, nullptr);
    if (globalCore->Cameras().Count() == 1)
    {
        top->RefreshCameraList();
        EXPECT_EQ(Items(list), std::vector<std::string>{camera->Name()});
    }
    auto* other = dynamic_cast<Camera*>(globalCore->Create(Camera::ID));
    ASSERT_NE(other, nullptr);
    made.push_back(other);
    other->SetName("Second view");
    top->RefreshCameraList();
    const std::vector<std::string> items = Items(list);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], camera->Name());
    EXPECT_EQ(items[1], "-");
    EXPECT_NE(std::find(items.begin(), items.end(), "Second view"), items.end());

    ChooseInList(list, "Second view");
    EXPECT_EQ(globalCore->GetCurrentCamera(), other);
    top->RefreshCameraList();
    EXPECT_EQ(Items(list)[0], "Second view");
}

// Resizing the frame keeps the middle group at 10/17 of the bar and the
// right group 10 pixels from its right edge.
TEST_F(TopWindow, ResizingKeepsTheMiddleAndRightGroupsInPlace)
{
    const FrameRectKept kept(main);
    const wxSize frame = main->GetFrame()->GetSize();
    const wxSize client = main->GetFrameClientSize();
    for (const int width : {1024, 1280, 1100})
    {
        main->SetFrameRect(0, 0, frame.x - client.x + width, frame.y - client.y + 768);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return top->GetSize().x == width - 132; }, EffectWaitMs)) << width;
        const int w = top->GetSize().x;
        const VornMUIGroupWindow* middle = top->GetGroupWindow(VornMUITopWindow::MiddleGroup);
        const VornMUIGroupWindow* right = top->GetGroupWindow(VornMUITopWindow::RightGroup);
        ASSERT_TRUE(middle->HasImage() && right->HasImage());
        EXPECT_EQ(middle->GetPosition(), wxPoint(w * 10 / 17 - middle->GetSize().x / 2, 1)) << width;
        EXPECT_EQ(right->GetPosition(), wxPoint(w - right->GetSize().x - 10, 1)) << width;
    }
}

// The render button renders the view into a render window; the picture
// becomes the last render, status text goes to that window while it
// renders. After a second render, show-last-render brings the second
// window back instead of opening a third.
TEST_F(TopWindow, RenderButtonRendersIntoARenderWindowAndLastRenderRaisesIt)
{
    ChooseQuickSetting();
    hq->SetMessageText("before");
    VornMUIRenderWindow* first = RenderWithButton();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(top->IsRendering());
    ZoomRenderImageWindow* image = first->GetImageWindow();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetBuffer(), nullptr);
    EXPECT_TRUE(NonUniform(*image->GetBuffer()));
    ASSERT_NE(app->GetLastRender(), nullptr);
    EXPECT_EQ(app->GetLastRender()->GetWidth(), image->GetBuffer()->GetWidth());
    EXPECT_EQ(hq->GetMessageText(), "before") << "render status goes to the render window";
    EXPECT_FALSE(first->GetStatusText().empty());
    EXPECT_TRUE(main->GetFrame()->IsEnabled());

    VornMUIRenderWindow* second = RenderWithButton();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    ASSERT_EQ(RenderWindows().size(), 2u);
    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    ChooseInMenu(MenuCG::ShowLastRenderItem);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !stow->IsEditorStowed(second); }, EffectWaitMs))
        << "the menu is chosen with both windows stowed";
    EXPECT_TRUE(stow->IsEditorStowed(first));
    EXPECT_EQ(RenderWindows().size(), 2u);
}

// A panorama saved under ".mov" goes to the six-face writer; a name of no
// known format asks, and Cancel writes nothing. The camera looks where it
// did before.
TEST_F(TopWindow, PanoramaUnderMovUsesTheSixFaceWriter)
{
    ChooseQuickSetting();
    const Vec3d eye = camera->Position();
    const Vec3d direction = camera->GetDirection();
    ui.QueueFileChoice((folder / "cube.mov").string());
    ChooseInMenu(MenuCG::PanoramaItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !top->IsRendering() && app->GetBusyCount() == busy; },
                                           300000));
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
    EXPECT_EQ(camera->Position(), eye);
    EXPECT_LT((camera->GetDirection() - direction).Length(), 1e-12);
    EXPECT_TRUE(main->GetFrame()->IsEnabled());

    fs::remove_all(folder);
    fs::create_directories(folder);
    ui.QueueFileChoice((folder / "odd.xyz").string());
    ui.QueueEscape();
    const std::size_t windows = RenderWindows().size();
    ChooseInMenu(MenuCG::PanoramaItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.Dialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Format Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Couldn't identify format \"xyz\". Saving to PNG format instead");
    EmbeddedArvelle::Pump(50);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(RenderWindows().size(), windows);
    EXPECT_FALSE(top->IsRendering());
    EXPECT_TRUE(main->GetFrame()->IsEnabled());
}

// An image file opens in a render window titled with its path; a file that
// cannot be read is reported and opens nothing.
TEST_F(TopWindow, LoadImageOpensAWindowOrReportsTheFile)
{
    const std::string good = (folder / "picture.png").string();
    wxImage picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 6), static_cast<unsigned char>(y * 8), 90);
    ASSERT_TRUE(picture.SaveFile(good, wxBITMAP_TYPE_PNG));
    ui.QueueFileChoice(good);
    ChooseInMenu(MenuCG::LoadImageItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return RenderWindows().size() == 1; }, EffectWaitMs));
    VornMUIRenderWindow* window = RenderWindows()[0];
    EXPECT_EQ(window->GetTitleText(), "Image Window - [ " + good + " ]");
    EXPECT_TRUE(window->HasImage());
    ASSERT_NE(window->GetShownBitmap(), nullptr);
    EXPECT_EQ(window->GetShownBitmap()->GetWidth(), 40);
    EXPECT_EQ(window->GetShownBitmap()->GetHeight(), 30);
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].info.title, "Select Image");

    const std::string bad = (folder / "broken.png").string();
    std::ofstream(bad) << "not a picture";
    ui.QueueFileChoice(bad);
    ChooseInMenu(MenuCG::LoadImageItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.Dialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Load Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Could not load File [ " + bad + " ]");
    EXPECT_EQ(RenderWindows().size(), 1u);
}

// The render settings dialog runs from the pop-up; after OK the pop-up
// lists what the dialog left, and when the selected setting was deleted
// there the first user setting becomes selected and current.
TEST_F(TopWindow, RenderSettingsDialogOkRebuildsThePopUp)
{
    UserSetting(901, "A");
    UserSetting(902, "B");
    top->RebuildRenderMenu(true);
    top->GetRenderRadioGroup()->SetOnControl(901, true, nullptr);
    VornMUIRenderDialog* dialog = nullptr;
    auto find = [&dialog] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* shown = dynamic_cast<VornMUIRenderDialog*>(window); shown != nullptr && shown->IsShownOnScreen())
                dialog = shown;
        return dialog != nullptr;
    };
    DuringEventLoop user({
        {find, [&dialog] { dialog->OnMenuCommand(VornMUIRenderDialog::DeleteCommand); }},
        {[&dialog] { return dialog->GetCurrentEntry() != nullptr && dialog->GetCurrentEntry()->Name() == "B"; },
         [&dialog] { ClickWithoutWaiting(dialog->GetOkButton()); }},
    });
    ChooseInMenu(MenuCG::RenderSettingsItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&user] { return user.Done(); }, EffectWaitMs));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetSettings().renderSettings.size() == userCount + 1; },
                                           EffectWaitMs));
    EXPECT_LT(Menu()->FindItem(901), 0);
    EXPECT_GE(Menu()->FindItem(902), 0);
    EXPECT_EQ(top->GetSelectedRenderSetting(), 902);
    EXPECT_EQ(app->GetRenderSettingId(), 902);
}
