// The program under a window manager that runs before its frame is made, as
// users have it. The suite runs in a CTest entry of its own that starts one
// (VORN_TEST_WINDOW_MANAGER); elsewhere it is skipped.
#include <string>

#include <gtest/gtest.h>

#include "VornTesting/WxTestApp.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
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
