// Browse mode's render commands in the running program under Xvfb, driven
// by the real pointer on the real buttons: the render button renders the
// view into a window over it and holds the controls in the rendering state
// until the window is closed; save writes the image through the writer of
// the chosen extension (or, after asking, PNG); close asks about an unsaved
// image; the pause toggle holds the render; the panorama entry renders six
// square faces in the cube's order. Dialogs are answered by a script.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

#include "BrowseModeTest.h"
#include "DuringEventLoop.h"
#include "QuickRenderJob.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/Matrix.h"
#include "browse/BUIRenderMenuRadioCG.h"
#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
namespace fs = std::filesystem;

// The key under which the question about closing an unsaved image is recorded. Setting its
// don't-show-again flag lets a close go through without asking; TearDown clears the flag again for
// later tests.
const char* const UnsavedKey = "roamex_stillrenderingwarning";

// Exact comparison, byte for byte with no tolerance. The sizes and channel counts are tested
// first, so std::equal runs only when b holds as many bytes as were counted from a.
bool SameImage(const Bitmap& a, const Bitmap& b)
{
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * a.GetNumChannels();
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           a.GetNumChannels() == b.GetNumChannels() && std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// Looks at every byte of every channel, so one non-zero byte anywhere, alpha included, makes it
// false. An image without pixels counts as black.
bool AllBlack(const Bitmap& image)
{
    const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * image.GetNumChannels();
    return std::all_of(image.GetData(), image.GetData() + bytes, [](unsigned char c) { return c == 0; });
}

class BrowseRender : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before main, browse and app are used.
        if (HasFatalFailure())
            return;
        scoped.emplace(ui);
        main->ShowCropWindow(false);
        // Counted before the quick setting is added below, so that cutting the list back to this
        // length in TearDown removes what the test added.
        userCount = app->GetSettings().renderSettings.size();
        busy = app->GetBusyCount();
        // The modified flag and the last render belong to the whole program. They are noted before
        // any render can change them, the bitmap as a copy of its own; without a last render the
        // pointer stays null.
        modifiedBefore = globalCore->IsModified();
        if (const Bitmap* last = app->GetLastRender())
            lastRenderBefore = std::make_unique<Bitmap>(*last);
        // The process id keeps two test processes running at once out of each other's folder.
        // Anything left under the same name is removed first, because the panorama test counts the
        // files it finds here.
        folder = fs::temp_directory_path() / ("arvelle-browse-render-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A user setting under the chosen id wins over the preset: the
        // quickest quality, so the view-sized render is fast.
        chosen = AddQuickRenderSetting(browse->GetRenderMenuSelection(), 1);
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp failed, and without the main window there is
        // nothing to put back.
        if (main == nullptr)
            return;
        if (RenderImageWindow* window = browse->GetRenderWindow())
        {
            // A test that failed half way can leave its render running. It has to be stopped and
            // have ended before CloseRender, since a close during a render only stops it and
            // leaves the window open, as the pause test shows.
            if (window->IsRendering() && window->GetRenderCallBack() != nullptr)
                window->GetRenderCallBack()->Stop();
            EmbeddedArvelle::PumpUntil([this] { return !browse->GetRenderWindow()->IsRendering(); }, 20000);
            // With the flag set, closing an unsaved image here needs no scripted answer.
            ui.SetDontShowAgain(UnsavedKey, true);
            browse->CloseRender();
        }
        // Cuts off the settings added during the test, including the second one the pause test
        // adds.
        app->GetSettings().renderSettings.resize(userCount);
        ui.SetDontShowAgain(UnsavedKey, false);
        // Checked only after the window is closed, because an open render window holds one busy
        // level of its own.
        EXPECT_EQ(app->GetBusyCount(), busy);
        // The suites after this one in the process see the program as it was.
        app->RestoreLastRender(std::move(lastRenderBefore));
        globalCore->SetModified(modifiedBefore);
        // Kept until after CloseRender, so that anything asked during the clean-up still reaches
        // the recording services.
        scoped.reset();
        fs::remove_all(folder);
        EmbeddedArvelle::Pump(30);
    }

    static void ClickOn(wxWindow* window) { realpointer::ClickAt(realpointer::ScreenCentre(window)); }

    // The render button, then the wait for the finished image.
    void RenderWithButton()
    {
        // A failed ASSERT in this helper leaves only the helper and the test goes on, so tests
        // check the render window again before they use it.
        ClickOn(browse->GetRenderButton());
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Finished(); }, 120000));
    }

    // True once the window exists, its render has ended and Save is usable. A render that was
    // stopped early counts as finished too, which the pause test relies on.
    bool Finished() const
    {
        const RenderImageWindow* window = browse->GetRenderWindow();
        return window != nullptr && !window->IsRendering() && browse->GetSaveRenderButton()->GetEnabled();
    }

    // For commands that are done within a short, fixed time. A render takes longer and is waited
    // for with PumpUntil and Finished instead.
    void ClickAndPump(wxWindow* window)
    {
        ClickOn(window);
        EmbeddedArvelle::Pump(100);
    }

    // Normal state: tools shown, render buttons hidden, menus usable.
    void ExpectNormalState()
    {
        EXPECT_EQ(browse->GetRenderWindow(), nullptr);
        EXPECT_TRUE(browse->GetRenderButton()->IsShown());
        EXPECT_FALSE(browse->GetSaveRenderButton()->IsShown());
        EXPECT_FALSE(browse->GetCloseRenderButton()->IsShown());
        EXPECT_TRUE(browse->GetFileMenuButton()->GetEnabled());
        EXPECT_TRUE(main->GetFrame()->CommandsEnabled());
        // Compared with the level found in SetUp rather than with zero, so busy levels held
        // elsewhere in the program don't matter.
        EXPECT_EQ(app->GetBusyCount(), busy);
        EXPECT_TRUE(browse->GetFaceImages().empty());
    }

    RecordingUIServices ui;
    // Declared after ui, so it is destroyed first and never outlives the services it was given,
    // even when TearDown returns early.
    std::optional<ScopedGlobalUIServices> scoped;
    std::size_t userCount = 0;
    int busy = 0;
    bool modifiedBefore = false;
    std::unique_ptr<Bitmap> lastRenderBefore;
    fs::path folder;
    // The setting the menu's selection stands for during the test. It is not deleted here; the
    // pause test points it at a slower one.
    VornRenderEntry* chosen = nullptr;
};
} // namespace

TEST_F(BrowseRender, RenderButtonRendersTheViewIntoAWindowOverItUntilClosed)
{
    RenderWithButton();
    RenderImageWindow* window = browse->GetRenderWindow();
    ASSERT_NE(window, nullptr);
    const wxSize view = main->GetGLWindowSize();
    EXPECT_EQ(window->GetParent(), main->GetGLWindow());
    // The position is relative to the GL window, the parent, so (0, 0) with the view's size means
    // the image covers the view exactly.
    EXPECT_EQ(window->GetRect(), wxRect(wxPoint(0, 0), view));
    EXPECT_TRUE(window->IsShownOnScreen());
    const Bitmap* buffer = window->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(wxSize(buffer->GetWidth(), buffer->GetHeight()), view);
    // A buffer of the right size could still be one that nothing was drawn into.
    EXPECT_FALSE(AllBlack(*buffer));
    ASSERT_NE(app->GetLastRender(), nullptr);
    EXPECT_TRUE(SameImage(*app->GetLastRender(), *buffer));

    // Rendering state: one busy level, the tools and menus out of reach.
    EXPECT_EQ(app->GetBusyCount(), busy + 1);
    EXPECT_FALSE(browse->GetRenderButton()->IsShown());
    EXPECT_FALSE(browse->GetCloseButton()->IsShown());
    EXPECT_TRUE(browse->GetMinimiseButton()->IsShown());
    EXPECT_TRUE(browse->GetSaveRenderButton()->IsShown());
    EXPECT_TRUE(browse->GetCloseRenderButton()->IsShown());
    // The toggle is on screen only while a render is running; the pause test waits for it to
    // appear.
    EXPECT_FALSE(browse->GetPauseRenderToggle()->IsShown());
    EXPECT_FALSE(browse->GetFileMenuButton()->GetEnabled());
    EXPECT_FALSE(browse->GetHelpMenuButton()->GetEnabled());
    EXPECT_FALSE(main->GetFrame()->CommandsEnabled());
    EXPECT_TRUE(browse->IsRenderUnsaved());
    // The view's own size, whatever the setting's.
    EXPECT_EQ(chosen->GetWidth(), 96);

    // The answer must be queued before the click, because the question comes up while the click is
    // handled. Button 0 goes on with the close; button 1, used in the next test, keeps the window.
    ui.QueueButton(0);
    ClickAndPump(browse->GetCloseRenderButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "ALERT!");
    EXPECT_EQ(ui.Dialogs()[0].info.message,
              "You haven't saved this image. Are you sure you want to close the window?");
    EXPECT_EQ(ui.Dialogs()[0].key, UnsavedKey);
    ExpectNormalState();
}

TEST_F(BrowseRender, CloseAsksAboutAnUnsavedImageUnlessTheUserSaidNotTo)
{
    RenderWithButton();
    ui.QueueButton(1);
    ClickAndPump(browse->GetCloseRenderButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_NE(browse->GetRenderWindow(), nullptr) << "No keeps the window";
    EXPECT_EQ(app->GetBusyCount(), busy + 1);

    ui.SetDontShowAgain(UnsavedKey, true);
    ClickAndPump(browse->GetCloseRenderButton());
    // Still the one question from the first click: with the flag set, the second close asks
    // nothing.
    EXPECT_EQ(ui.Dialogs().size(), 1u);
    ExpectNormalState();
}

TEST_F(BrowseRender, SaveWritesThroughTheChosenWriterOrAfterAskingPng)
{
    RenderWithButton();
    const std::string still = (folder / "view.png").string();
    // The path the next file dialog will return, so it has to be queued before Save is clicked.
    ui.QueueFileChoice(still);
    ClickAndPump(browse->GetSaveRenderButton());
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_TRUE(fs::exists(still));
    EXPECT_FALSE(browse->IsRenderUnsaved());
    EXPECT_EQ(browse->GetLastSavePath(), still);
    // Saving does not end the rendering state. The busy level is given back only when the window
    // is closed.
    EXPECT_EQ(app->GetBusyCount(), busy + 1);

    RenderImageWindow* window = browse->GetRenderWindow();
    ASSERT_NE(window, nullptr);
    ClickAndPump(browse->GetCloseRenderButton());
    EXPECT_TRUE(ui.Dialogs().empty()) << "a saved image closes without a question";
    ExpectNormalState();

    // An extension no writer knows: Cancel writes nothing and the image stays
    // unsaved.
    RenderWithButton();
    ui.QueueFileChoice((folder / "odd.xyz").string());
    ui.QueueButton(1);
    ClickAndPump(browse->GetSaveRenderButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Format Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Couldn't identify format \"xyz\". Save to PNG format instead?");
    // Neither the name that was chosen nor the PNG name offered in its place may appear after
    // Cancel.
    EXPECT_FALSE(fs::exists(folder / "odd.png"));
    EXPECT_FALSE(fs::exists(folder / "odd.xyz"));
    EXPECT_TRUE(browse->IsRenderUnsaved());
    // pathIn is the path the dialog opened with. It comes from the first save, so it has outlived
    // closing that window and rendering again.
    EXPECT_EQ(ui.FileDialogs().back().pathIn, still) << "the last save path is offered";

    // OK saves a PNG under the name without its extension.
    ui.QueueFileChoice((folder / "odd.xyz").string());
    ui.QueueButton(0);
    ClickAndPump(browse->GetSaveRenderButton());
    // The recorder's count runs on through the test: one for Cancel, two for OK, and three for the
    // write error below. The closes in between add none, as their images were saved.
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_TRUE(fs::exists(folder / "odd.png"));
    EXPECT_FALSE(browse->IsRenderUnsaved());

    // A file that cannot be written is reported; the attempt still counts.
    RenderImageWindow* window2 = browse->GetRenderWindow();
    ASSERT_NE(window2, nullptr);
    ClickAndPump(browse->GetCloseRenderButton());
    RenderWithButton();
    // The folder in this path does not exist, so the writer cannot create the file.
    ui.QueueFileChoice((folder / "no-such-folder" / "lost.png").string());
    ClickAndPump(browse->GetSaveRenderButton());
    ASSERT_EQ(ui.Dialogs().size(), 3u);
    EXPECT_EQ(ui.Dialogs()[2].info.title, "Error writing file");
    // rfind from position 0 tests only how the message begins; the rest of its text is left open.
    EXPECT_EQ(ui.Dialogs()[2].info.message.rfind("Error writing file", 0), 0u);
    EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
    EXPECT_FALSE(browse->IsRenderUnsaved());
}

TEST_F(BrowseRender, PauseToggleHoldsTheRenderAndCloseThenStopsIt)
{
    // Many samples a pixel, so the render is still going when the pointer
    // arrives.
    chosen = AddQuickRenderSetting(browse->GetRenderMenuSelection(), 8);
    // The steps below note what they see while the render is running, and the test checks these
    // flags once it has ended.
    bool pausedSeen = false;
    bool closeGreyedWhilePaused = false;
    bool resumed = false;
    // Looks the window up afresh on each call, since there is none until the render button has
    // been handled. The result can be null, so each condition tests it before use.
    const auto callback = [this] {
        RenderImageWindow* window = browse->GetRenderWindow();
        return window != nullptr ? window->GetRenderCallBack() : nullptr;
    };
    // Pairs of a condition and an action, set up before the click that starts the render. Each
    // condition waits for what the action before it brings about: the toggle shown, paused set,
    // paused cleared. The order matters, because "not paused" is already true before the first
    // click.
    DuringEventLoop steps({
        {[&] { return callback() != nullptr && browse->GetPauseRenderToggle()->IsShownOnScreen(); },
         [&] { ClickWithoutWaiting(browse->GetPauseRenderToggle()); }},
        {[&] { return callback() != nullptr && callback()->paused; },
         [&] {
             pausedSeen = true;
             closeGreyedWhilePaused = !browse->GetCloseRenderButton()->GetEnabled();
             ClickWithoutWaiting(browse->GetPauseRenderToggle());
         }},
        {[&] { return callback() != nullptr && !callback()->paused; },
         [&] {
             resumed = browse->GetCloseRenderButton()->GetEnabled();
             ClickWithoutWaiting(browse->GetCloseRenderButton());
         }},
    });
    // Copied before the render starts, so the comparison at the end does not depend on the program
    // keeping the same bitmap.
    const Bitmap* before = app->GetLastRender();
    const std::unique_ptr<Bitmap> lastBefore = before != nullptr ? std::make_unique<Bitmap>(*before) : nullptr;
    ClickOn(browse->GetRenderButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Finished(); }, 300000));
    // False if the render ended before the steps got through; the flags below then tell how far
    // they came.
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(pausedSeen);
    EXPECT_TRUE(closeGreyedWhilePaused);
    EXPECT_TRUE(resumed);
    // Close during the render only stopped it: the partial image stays,
    // unsaved, and is not the last render.
    ASSERT_NE(browse->GetRenderWindow(), nullptr);
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_TRUE(browse->IsRenderUnsaved());
    // An earlier test in the process may have left a last render. If so it must be unchanged, and
    // if there was none there must still be none.
    if (lastBefore != nullptr)
        EXPECT_TRUE(SameImage(*lastBefore, *app->GetLastRender()));
    else
        EXPECT_EQ(app->GetLastRender(), nullptr);
}

TEST_F(BrowseRender, ARenderSettingThatIsGoneLeavesTheControlsAsTheyWere)
{
    // An id the menu once chose whose setting has since gone.
    browse->GetRenderMenuGroup()->SetOnControl(77, true, nullptr);
    // The test depends on this id having no setting; with one, the click would start a real
    // render.
    ASSERT_EQ(app->FindRenderSetting(browse->GetRenderMenuSelection()), nullptr);
    ClickAndPump(browse->GetRenderButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Render");
    ExpectNormalState();
    browse->RefreshPanels();
}

TEST_F(BrowseRender, PanoramaRendersSixSquareFacesInTheCubesOrder)
{
    Camera* camera = globalCore->GetCurrentCamera();
    FunContext* ctx = globalCore->BaseFunContext();
    // The camera is shared by the whole program, and the loop at the end turns and resizes it, so
    // what it changes is noted here and put back afterwards.
    const Vec3d eye = camera->Position();
    const Vec3d direction = camera->GetDirection();
    const Quaternion rotation = camera->GetRotation();
    const double fieldOfView = camera->GetFieldOfView(ctx);
    const double aspect = camera->GetAspect();
    const wxSize imageSize(camera->imageWidth, camera->imageHeight);

    VornPopUpButton* menuButton = browse->GetRenderMenuButton();
    VornMenu* menu = menuButton->GetMenu();
    ClickOn(menuButton);
    // The entry's place on screen is worked out from the menu's, so the menu has to be open first.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    const VornMenuItem* entry = menu->GetEntry(menu->FindItem(BUI_PANORAMA));
    ASSERT_NE(entry, nullptr);
    // The entry's position is relative to the menu: half its width and height are added to reach
    // its centre, and the result is turned into screen coordinates for the pointer.
    realpointer::ClickAt(menu->ClientToScreen(
        wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Finished(); }, 300000));

    const wxSize view = main->GetGLWindowSize();
    RenderImageWindow* window = browse->GetRenderWindow();
    // The faces are squares as high as the view, centred across it. A view of 800 by 600 gives x =
    // (800 - 600) / 2 = 100 and a window of 600 by 600.
    EXPECT_EQ(window->GetRect(), wxRect((view.x - view.y) / 2, 0, view.y, view.y));
    EXPECT_EQ(browse->GetRenderKind(), VornBUIHQ::PanoramaRender);
    EXPECT_EQ(chosen->GetWidth(), 96);
    EXPECT_EQ(chosen->GetHeight(), 96) << "the setting itself becomes square";
    EXPECT_TRUE(browse->IsRenderUnsaved());
    ASSERT_EQ(browse->GetFaceImages().size(), 6u);
    for (const auto& face : browse->GetFaceImages())
        EXPECT_EQ(wxSize(face->GetWidth(), face->GetHeight()), wxSize(view.y, view.y));
    // All the faces are drawn into the one window, so its buffer ends up holding the sixth.
    EXPECT_TRUE(SameImage(*browse->GetFaceImages().back(), *window->GetBuffer()));
    // Saved under ".mov", the faces go to the six-face writer.
    ui.QueueFileChoice((folder / "cube.mov").string());
    ClickAndPump(browse->GetSaveRenderButton());
    EXPECT_TRUE(ui.Dialogs().empty());
    // The folder was empty until this save, so six entries mean one file for each face.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
    EXPECT_FALSE(browse->IsRenderUnsaved());

    // The view is back where it looked.
    EXPECT_EQ(camera->Position(), eye);
    // The direction may differ by rounding, while the position has to be exactly the same.
    EXPECT_LT((camera->GetDirection() - direction).Length(), 1e-12);

    // Each face is what the camera sees along its row of the cube: rows 3,
    // 2, 1, 0 around the horizon (-y, -x, +y, +x of the eye's planet
    // space), then up and down.
    const Vec3d directions[6] = {{0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // The up vector belonging to each direction above. Around the horizon it is z, but looking
    // along z needs another axis, so the last two faces use +y and -y.
    const Vec3d ups[6] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}};
    // A copy, so that fitting the size to the view leaves the chosen setting alone.
    VornRenderEntry faceSetting(*chosen);
    faceSetting.ApplySizeLimits();
    faceSetting.SetSize(view.y, view.y, true);
    // A separate window for the comparison renders, so the browse window and its stored faces are
    // not drawn over.
    const std::unique_ptr<RenderImageWindow> reference(main->CreateRenderImageWindow(0, 0, view.y, view.y));
    reference->SetBufferSize(view.y, view.y);
    // Worked out once, because the loop turns the camera but never moves it from the eye.
    // Multiplying by it takes the vectors above out of planet space.
    const Matrix space = globalCore->PlanetSpace(eye);
    for (int face = 0; face < 6; ++face)
    {
        camera->SetDirection(directions[face] * space, ups[face] * space);
        camera->SetAspect(1.0, ctx);
        camera->imageWidth = view.y;
        camera->imageHeight = view.y;
        // A quarter turn in radians, 90 degrees. With an aspect of 1, six such views fill the
        // whole sphere and meet at their edges.
        camera->SetFieldOfView(1.5707963267948966, ctx);
        // Update follows the changes to the camera, and only then is the camera handed over for
        // rendering. The restore after the loop keeps the same order.
        camera->Update(-1, ctx);
        main->SetRenderCamera(camera);
        ASSERT_TRUE(main->RenderStill(&faceSetting, reference.get(), nullptr, face, true, false));
        // The match must be exact, so both renders need the same size, camera and setting. The
        // face number is printed when one differs.
        EXPECT_TRUE(SameImage(*reference->GetBuffer(), *browse->GetFaceImages()[face])) << face;
    }
    // The rotation is put back rather than the direction, because a direction alone would not say
    // which way was up.
    camera->SetRotation(rotation);
    camera->SetAspect(aspect, ctx);
    camera->SetFieldOfView(fieldOfView, ctx);
    camera->imageWidth = imageSize.x;
    camera->imageHeight = imageSize.y;
    camera->Update(-1, ctx);
    main->SetRenderCamera(camera);
}
