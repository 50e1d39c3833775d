// The program under a window manager that runs before its frame is made, as
// users have it. The suite runs in a CTest entry of its own that starts one
// (VORN_TEST_WINDOW_MANAGER); elsewhere it is skipped.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "VornTesting/ImagePixels.h"
#include "VornTesting/WxTestApp.h"
#include "shell/ArvelleSplashScreen.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashBase.h"
#include "shell/ToolkitCall.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// True when a window manager has named itself on the root window.
bool WindowManagerRuns()
{
    using Screen = void* (*)();
    using Name = const char* (*)(void*);
    const auto screen = ToolkitCall<Screen>("gdk_screen_get_default");
    const auto name = ToolkitCall<Name>("gdk_x11_screen_get_window_manager_name");
    if (screen == nullptr || name == nullptr || screen() == nullptr)
        return false;
    const char* const manager = name(screen());
    return manager != nullptr && std::string(manager) != "unknown";
}

// Share of a grid of points in the window's screen area that show the
// picture (each channel within 24).
double ShareShowing(const wxWindow& window, const wxImage& picture)
{
    const wxRect area = window.GetScreenRect();
    const wxImage shown = imagepixels::ScreenImage(area);
    int points = 0;
    int showing = 0;
    for (int y = 8; y < std::min(area.height, picture.GetHeight()); y += 16)
        for (int x = 8; x < std::min(area.width, picture.GetWidth()); x += 16)
        {
            ++points;
            showing += std::abs(shown.GetRed(x, y) - picture.GetRed(x, y)) <= 24 &&
                       std::abs(shown.GetGreen(x, y) - picture.GetGreen(x, y)) <= 24 &&
                       std::abs(shown.GetBlue(x, y) - picture.GetBlue(x, y)) <= 24;
        }
    return points == 0 ? 0.0 : static_cast<double>(showing) / points;
}

class UnderWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        app = EmbeddedArvelle::Start();
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        if (!WindowManagerRuns())
            GTEST_SKIP() << "no window manager runs on this display";
        main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
    }

    VornApp* app = nullptr;
    MainWindow* main = nullptr;
};
} // namespace

TEST_F(UnderWindowManager, BrowseModeKeepsItsLayoutSize)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    // The window manager answers the frame's size limits in its own time.
    EmbeddedArvelle::PumpUntil([this] { return main->GetFrameClientSize() == wxSize(1024, 768); }, 2000);
    EXPECT_EQ(main->GetFrameClientSize(), wxSize(1024, 768));
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(0, 16, 1024, 465));
}

TEST_F(UnderWindowManager, SplashStaysAboveTheMainFrame)
{
    // At start-up the window manager takes on the main frame only after the
    // splash is up, and puts it on top.
    main->Show(false);
    EmbeddedArvelle::Pump(200);
    ArvelleSplashScreen* splash = main->GetSplashScreen();
    ASSERT_NE(splash, nullptr);
    splash->Show(true);
    splash->Refresh(false);
    EmbeddedArvelle::Pump(200);
    main->Show(true);
    EmbeddedArvelle::Pump(300);
    const wxImage picture = splash->GetSplash()->GetBitmap()->ConvertToImage();
    EmbeddedArvelle::PumpUntil([&] { return ShareShowing(*splash, picture) > 0.9; }, 2000);
    EXPECT_GT(ShareShowing(*splash, picture), 0.9) << "the splash is hidden behind the main frame";
    main->CloseModeUI(AM_STARTUP);
    EmbeddedArvelle::Pump(100);
}
