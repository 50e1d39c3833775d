// Opening a web page where no browser can be started: the user is told in
// the program's own message, not the GUI library's plain box, and the caller
// hears that nothing opened.
#include "VornOhNo/PathHelpers.h"

#include "VornTesting/ModalDialogRecorder.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/WxTestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/defs.h>

#include <cstdlib>
#include <string>

using ::testing::HasSubstr;

namespace
{
// The environment of a desktop without any browser: nothing on the PATH.
class NoBrowserEnvironment
{
public:
    explicit NoBrowserEnvironment(const std::string& emptyFolder)
    {
        if (const char* path = std::getenv("PATH"))
            savedPath = path;
        if (const char* browser = std::getenv("BROWSER"))
            savedBrowser = browser;
        setenv("PATH", emptyFolder.c_str(), 1);
        unsetenv("BROWSER");
    }
    ~NoBrowserEnvironment()
    {
        setenv("PATH", savedPath.c_str(), 1);
        if (!savedBrowser.empty())
            setenv("BROWSER", savedBrowser.c_str(), 1);
    }
    NoBrowserEnvironment(const NoBrowserEnvironment&) = delete;
    NoBrowserEnvironment& operator=(const NoBrowserEnvironment&) = delete;

private:
    std::string savedPath;
    std::string savedBrowser;
};

TEST(LaunchURLBrowserGui, WithoutABrowserTheUserIsToldAndNothingOpened)
{
    ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
    ScratchFolder empty;
    ModalDialogRecorder plainBoxes(wxID_OK);
    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    services.QueueButton(0);
    bool opened = true;
    {
        NoBrowserEnvironment noBrowser(empty.Path());
        opened = LaunchURLBrowser("https://help.example.invalid/browse");
    }
    wxTheApp->ProcessIdle(); // where the GUI library shows its pending log
    EXPECT_FALSE(opened);
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_THAT(services.Dialogs()[0].info.message, HasSubstr("https://help.example.invalid/browse"));
    EXPECT_TRUE(plainBoxes.Dialogs().empty()) << "no plain box with a system error number";
}
} // namespace
