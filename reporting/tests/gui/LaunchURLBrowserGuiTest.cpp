// Opening a web page: the desktop's browser is given the address; where no
// browser can be started, the user is told in the program's own message, not
// the GUI library's plain box, and the caller hears that nothing opened.
#include "VornOhNo/PathHelpers.h"

#include "VornTesting/ModalDialogRecorder.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/StandInBrowser.h"
#include "VornTesting/WxTestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/defs.h>
#include <wx/utils.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
TEST(LaunchURLBrowserGui, WithoutABrowserTheUserIsToldAndNothingOpened)
{
    ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
    ModalDialogRecorder plainBoxes(wxID_OK);
    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    services.QueueButton(0);
    bool opened = true;
    {
        StandInBrowser noBrowser(StandInBrowser::Missing);
        opened = LaunchURLBrowser("https://help.example.invalid/browse");
    }
    wxTheApp->ProcessIdle(); // where the GUI library shows its pending log
    EXPECT_FALSE(opened);
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_THAT(services.Dialogs()[0].info.message, HasSubstr("https://help.example.invalid/browse"));
    EXPECT_TRUE(plainBoxes.Dialogs().empty()) << "no plain box with a system error number";
}

TEST(LaunchURLBrowserGui, TheDesktopsBrowserIsGivenTheAddress)
{
    ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    StandInBrowser browser(StandInBrowser::Recording);
    EXPECT_TRUE(LaunchURLBrowser("https://help.example.invalid/edit"));
    for (int wait = 0; wait < 200 && browser.Opened().empty(); ++wait)
        wxMilliSleep(25);
    EXPECT_THAT(browser.Opened(), ElementsAre("https://help.example.invalid/edit"));
    EXPECT_TRUE(services.Dialogs().empty());
}
} // namespace
