// The program's real main window under Xvfb: its start-up, the 3-D view read
// back with GrabView, the busy counter and mode rules, and quitting with
// Ctrl+Q. The tests share one running program; the quit test comes last.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/cursor.h>
#include <wx/log.h>

#include "CountingPreview.h"
#include "ProgramTest.h"
#include "QuitWithCtrlQ.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/MessageReceiver.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/UserFileFolder.h"
#include "shell/AppHints.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
struct Stats
{
    double r = 0.0, g = 0.0, b = 0.0;
    double spread = 0.0; // standard deviation of the brightness
};

// Mean colour and brightness spread of rows [top, bottom) of an RGB bitmap.
Stats Region(const Bitmap& image, int top, int bottom)
{
    Stats s;
    std::vector<double> light;
    const unsigned char* data = image.GetData();
    const int w = image.GetWidth();
    const int c = image.GetNumChannels();
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * c;
            s.r += p[0];
            s.g += p[1];
            s.b += p[2];
            light.push_back((p[0] + p[1] + p[2]) / 3.0);
        }
    const double n = static_cast<double>(light.size());
    s.r /= n;
    s.g /= n;
    s.b /= n;
    double mean = 0.0;
    for (double v : light)
        mean += v;
    mean /= n;
    for (double v : light)
        s.spread += (v - mean) * (v - mean);
    s.spread = std::sqrt(s.spread / n);
    return s;
}

class ArvelleWindow : public ProgramTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        EmbeddedArvelle::Pump(100);
    }

    MainGLWindow* view = nullptr;
};

class HintCounter : public MessageReceiver
{
public:
    void OnUpdate(unsigned, VornControl*, VornControlHint* hint) override
    {
        pauses += dynamic_cast<PauseTextHint*>(hint) != nullptr;
        resumes += dynamic_cast<UnPauseTextHint*>(hint) != nullptr;
    }
    int pauses = 0;
    int resumes = 0;
};
} // namespace

TEST_F(ArvelleWindow, StartsInBrowseModeShowingTheView)
{
    EXPECT_EQ(main->GetMode(), AM_BUI);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(main->GetFrame()->IdleConnections(), 1);
    EXPECT_TRUE(main->GetFrame()->IsShown());
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(view->IsInitialised());
    EXPECT_EQ(view->GetRect(), wxRect(0, 16, 1024, 465)) << "the browse layout's view";
    EXPECT_EQ(globalCore->StableState(), 1);
    EXPECT_FALSE(globalCore->IsModified());
    // The idle steps keep drawing.
    const long before = view->FramesDrawn();
    EmbeddedArvelle::Pump(300);
    EXPECT_GT(view->FramesDrawn(), before);
}

TEST_F(ArvelleWindow, GrabViewShowsSkyAboveALitVariedPlanet)
{
    // Let the mesh's detail arrive.
    EmbeddedArvelle::PumpUntil([] { return globalCore->PlanetObject()->UpdateForCamera(
                                           globalCore->GetCurrentCamera(), globalCore->BaseFunContext()) != 0; },
                               20000);
    // A square grab keeps the view's shape between black bands: the browse
    // layout's 1024 x 465 view fills rows 81 to 218 of 300.
    Bitmap image(300, 300, 3, 0);
    ASSERT_TRUE(main->GrabView(&image));
    ASSERT_EQ(image.GetWidth(), 300);
    ASSERT_EQ(image.GetHeight(), 300);
    const Stats sky = Region(image, 85, 105);
    EXPECT_GT(sky.b, sky.r + 40.0) << "sky is bluish";
    EXPECT_GT(sky.b, sky.g);
    const Stats ground = Region(image, 175, 215);
    EXPECT_GT((ground.r + ground.g + ground.b) / 3.0, 40.0) << "the planet is lit";
    EXPECT_GT(ground.spread, 6.0) << "terrain, not a flat colour";
}

TEST_F(ArvelleWindow, GrabViewRefusesABitmapWithoutPixels)
{
    Bitmap empty;
    EXPECT_FALSE(main->GrabView(&empty));
    EXPECT_FALSE(main->GrabView(nullptr));
}

TEST_F(ArvelleWindow, ResizingKeepsTheAspect)
{
    Camera* camera = globalCore->GetCurrentCamera();
    const wxSize original = view->GetClientSize();
    // Put back where it was: a view left at the corner covers the browse menus later tests click.
    const wxRect placed = view->GetRect();
    main->SetGLWindowRect(0, 0, 800, 400);
    EmbeddedArvelle::Pump(200);
    EXPECT_EQ(view->GetClientSize(), wxSize(800, 400));
    EXPECT_DOUBLE_EQ(camera->GetAspect(), 2.0);
    EXPECT_EQ(camera->imageWidth, 800);
    Bitmap image(200, 200, 3, 0);
    EXPECT_TRUE(main->GrabView(&image));
    // A view of no height keeps the last aspect rather than dividing by zero.
    main->SetGLWindowRect(0, 0, 800, 0);
    EmbeddedArvelle::Pump(100);
    view->Paint();
    EXPECT_DOUBLE_EQ(camera->GetAspect(), 2.0);
    EXPECT_TRUE(std::isfinite(camera->fy));
    main->SetGLWindowRect(placed.x, placed.y, placed.width, placed.height);
    EmbeddedArvelle::Pump(200);
    EXPECT_DOUBLE_EQ(camera->GetAspect(), static_cast<double>(original.x) / original.y);
}

TEST_F(ArvelleWindow, BusyCounterBracketsFreezingAndIdle)
{
    MainAppWindow* frame = main->GetFrame();
    const std::size_t freezes = globalCore->FrozenCalls().size();
    EXPECT_EQ(app->BeginBusy(), 1);
    EXPECT_EQ(globalCore->IsFrozen(), 1);
    EXPECT_EQ(frame->IdleConnections(), 0);
    EXPECT_TRUE(view->IsNavigationPaused());
    EXPECT_EQ(app->BeginBusy(), 2);
    EXPECT_EQ(app->EndBusy(), 1);
    EXPECT_EQ(globalCore->IsFrozen(), 1);
    EXPECT_EQ(app->EndBusy(), 0);
    EXPECT_EQ(globalCore->IsFrozen(), 0);
    EXPECT_EQ(frame->IdleConnections(), 1);
    EXPECT_FALSE(view->IsNavigationPaused());
    EXPECT_EQ(globalCore->FrozenCalls().size(), freezes + 2);
    // An extra EndBusy thaws again and keeps a single idle connection.
    EXPECT_EQ(app->EndBusy(), 0);
    EXPECT_EQ(frame->IdleConnections(), 1);
    EXPECT_EQ(frame->DisconnectIdle(), 1);
    frame->ConnectIdle();
    frame->ConnectIdle();
    EXPECT_EQ(frame->IdleConnections(), 1);
}

TEST_F(ArvelleWindow, PausingBroadcastsOnceAndResetBusyResumes)
{
    HintCounter counter;
    app->GetControlGroup().Register(&counter);
    app->SetPaused(true);
    app->SetPaused(true);
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_TRUE(view->GetShowPaused());
    app->ResetBusy();
    EXPECT_EQ(counter.resumes, 1);
    EXPECT_FALSE(view->GetShowPaused());
    EXPECT_EQ(app->GetBusyCount(), 0);
    app->GetControlGroup().DeRegister(&counter);
}

TEST_F(ArvelleWindow, PausedViewShowsItsLastFrameWithoutRedrawing)
{
    app->BeginBusy();
    view->Paint(); // keeps this frame
    const long drawn = view->FramesDrawn();
    for (int k = 0; k < 5; ++k)
        view->Paint();
    EXPECT_LE(view->FramesDrawn(), drawn);
    app->EndBusy();
    view->Paint();
    EXPECT_GT(view->FramesDrawn(), drawn);
}

TEST_F(ArvelleWindow, ModeRules)
{
    EXPECT_FALSE(main->SetMode(AM_NONE));
    EXPECT_FALSE(main->SetMode(0));
    EXPECT_FALSE(main->SetMode(7));
    EXPECT_EQ(main->GetMode(), AM_BUI);
    EXPECT_FALSE(main->CreateModeUI(AM_BUI)) << "built once";
    EXPECT_FALSE(main->CreateModeUI(AM_STARTUP));
    EXPECT_FALSE(main->CreateModeUI(AM_NONE));

    // The render room runs busy; leaving it for browse mode ends that.
    ASSERT_TRUE(main->SetMode(AM_RENDERROOM));
    EXPECT_EQ(app->GetBusyCount(), 1);
    EXPECT_EQ(main->GetFrame()->IdleConnections(), 0);
    ASSERT_TRUE(main->SetMode(AM_MUI));
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(view->IsRenderFrameWanted()) << "edit mode shows the render-frame guides";
    ASSERT_TRUE(main->SetMode(AM_PLANETWIZARD));
    EXPECT_EQ(app->GetBusyCount(), 1);
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_FALSE(view->IsRenderFrameWanted());
    EXPECT_EQ(main->GetNavMode(), 1);
}

TEST_F(ArvelleWindow, BrowseCommandInBrowseModeChangesNothing)
{
    const std::size_t freezes = globalCore->FrozenCalls().size();
    main->PostCommand(108);
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(globalCore->FrozenCalls().size(), freezes);
    EXPECT_EQ(main->GetMode(), AM_BUI);
}

TEST_F(ArvelleWindow, AboutTextNamesTheMachine)
{
    const std::string text = app->AboutText();
    EXPECT_EQ(text.rfind("Build : Arvelle : v2.0\n", 0), 0u);
    EXPECT_NE(text.find("OpenGL Renderer : "), std::string::npos);
}

// The view's scene and overlays drawn into the back buffer and read back;
// At gives a pixel counted from the view's top-left.
class ViewPixels
{
public:
    explicit ViewPixels(MainGLWindow* view) : width(view->GetClientSize().x), height(view->GetClientSize().y)
    {
        view->MakeCurrent();
        view->RedrawNodes();
        view->Prepare2D();
        view->DrawGLWindows();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    std::array<int, 3> At(int x, int y) const
    {
        const unsigned char* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }

private:
    int width;
    int height;
    std::vector<unsigned char> pixels;
};

TEST_F(ArvelleWindow, OverlayPicturesAndTheCropWindowAreDrawn)
{
    // The pictures load with the first paint; while the window still
    // settles its size, a frame read back can come out black.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return view->IsInitialised() && ViewPixels(view).At(5, 5)[2] > 0; }, EffectWaitMs));
    const int w = view->GetClientSize().x;
    app->BeginBusy(); // no navigation or new detail between the readings
    view->SetShowPaused(false);
    view->SetShowRecording(false);
    view->ShowCropWindow(false);
    const ViewPixels scene(view);
    view->SetShowPaused(true);
    view->SetShowRecording(true);
    view->ShowCropWindow(true);
    view->SetShowFrameRates(true);
    const ViewPixels shown(view);
    int x, y, cw, ch;
    view->GetCropRect(x, y, cw, ch);
    view->ShowCropWindow(false);
    view->SetShowPaused(false);
    view->SetShowRecording(false);
    view->SetShowFrameRates(false);
    app->EndBusy();

    // The paused badge's amber bar and the recording badge's red lamp.
    const auto bar = shown.At(20 + 11, 20 + 14);
    EXPECT_GT(bar[0], 180);
    EXPECT_GT(bar[0], bar[1] + 40);
    EXPECT_GT(bar[1], bar[2] + 40);
    const auto lamp = shown.At(w - 120 + 14, 20 + 12);
    EXPECT_GT(lamp[0], 150);
    EXPECT_GT(lamp[0], 2 * lamp[1]);
    // The crop window: its handle in the top-left corner, its title tab's
    // dark plate at the top centre, and its blue tint added inside.
    const auto arm = shown.At(x + 2 + 8, y + 2 + 2);
    const auto rim = shown.At(x + 2 + 8, y + 2 + 4);
    EXPECT_GT(arm[0] + arm[1] + arm[2], 3 * 130);
    EXPECT_LT(rim[0] + rim[1] + rim[2], 3 * 70) << "dark rim, with the tint added";
    const auto tab = shown.At(x + cw / 2 - 30, y + 2 + 14);
    EXPECT_LT(tab[0] + tab[1] + tab[2], 3 * 60);
    const auto under = scene.At(x + cw / 2, y + ch / 2);
    const auto tinted = shown.At(x + cw / 2, y + ch / 2);
    // The tint adds, so over bright sky a channel stops at full.
    EXPECT_NEAR(tinted[2], std::min(under[2] + 37, 255), 3) << "blue rises by the tint";
    EXPECT_NEAR(tinted[0], std::min(under[0] + 14, 255), 3);
    // The frame rates are white letters, not white boxes.
    const int h = view->GetClientSize().y;
    int white = 0;
    for (int ty = h - 150; ty < h - 150 + 80; ++ty)
        for (int tx = w - 200; tx < w - 200 + 91; ++tx)
        {
            const auto p = shown.At(tx, ty);
            white += p[0] > 240 && p[1] > 240 && p[2] > 240;
        }
    EXPECT_GT(white, 91 * 80 / 50);
    EXPECT_LT(white, 91 * 80 * 2 / 5);
}

TEST_F(ArvelleWindow, EditCursorsLoad)
{
    wxLogNull quiet;
    for (const char* name : {"mui_vorn_scale.cur", "mui_vorn_trans.cur", "mui_vorn_create.cur", "mui_vorn_expand.cur",
                             "mui_vorn_rotate.cur"})
    {
        const wxCursor cursor(wxString::FromUTF8(GetApplicationPath() + "/vorndata/" + name), wxBITMAP_TYPE_CUR, 0, 0);
        EXPECT_TRUE(cursor.IsOk()) << name;
    }
}

namespace
{
// When the file was last written; the epoch when it is missing.
std::filesystem::file_time_type WrittenAt(const std::string& path)
{
    std::error_code missing;
    const auto time = std::filesystem::last_write_time(path, missing);
    return missing ? std::filesystem::file_time_type() : time;
}
} // namespace

TEST_F(ArvelleWindow, CtrlQQuitsCleanly)
{
    // Every suite after it in the process would find no program.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "quits the program, so it runs alone";
    // The files quitting writes go to the process's own folder, never to
    // the shared program folder.
    const std::string programPreferences = GetApplicationPath() + "/Preferences.txt";
    const std::string programSettings = GetApplicationPath() + "/Arvelle.ini";
    const auto preferencesBefore = WrittenAt(programPreferences);
    const auto settingsBefore = WrittenAt(programSettings);

    // Quitting from the wizard keeps the mode the program started in.
    app->SetStartupMode(AM_MUI);
    ASSERT_TRUE(main->SetMode(AM_PLANETWIZARD));
    main->GetFrame()->Raise();
    view->SetFocus();
    EmbeddedArvelle::Pump(100);
    PreviewCalls preview;
    auto previewObject = std::make_unique<CountingPreview>(0x7e5b3, preview, 1);
    ASSERT_TRUE(globalCore->Add(previewObject.get()));
    previewObject.release(); // the world owns it now
    // It stands for the preview objects an opened planet comes with, which
    // the load's clearing of the changed mark covers: no save question.
    globalCore->SetModified(false);
    EXPECT_TRUE(QuitWithCtrlQ()) << "Ctrl+Q did not reach the frame";
    EXPECT_TRUE(app->HasQuit());
    EXPECT_EQ(preview.releases, 1) << "the preview objects let go of their resources";
    EXPECT_EQ(app->GetMainWindow(), nullptr);
    EXPECT_EQ(globalCore, nullptr);
    EXPECT_EQ(app->GetStartupMode(), AM_MUI);
    AppSettings stored;
    LastWorkingDirHolder directories;
    stored.directories = &directories;
    EXPECT_TRUE(SettingsFile(UserFileFolder::ForProgram()).Load(stored, 0));
    EXPECT_EQ(stored.startupMode, AM_MUI);
    EXPECT_TRUE(FileExist(UserFileFolder::ForProgram().ReadPath("Preferences.txt")));
    EXPECT_EQ(WrittenAt(programPreferences), preferencesBefore);
    EXPECT_EQ(WrittenAt(programSettings), settingsBefore);
}
