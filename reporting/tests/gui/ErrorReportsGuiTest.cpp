/*
 * Checks where warnings and errors are displayed: in a plain message box while no global services
 * are installed, and through the services once they are. Errors also end the process, so that test
 * runs in a child process and inspects its exit code and error output.
 */
#include "VornOhNo/ErrorReports.h"

#include "VornTesting/ModalDialogRecorder.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/WxTestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/defs.h>

#include <cstdio>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class ErrorReportsGui : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be set before the death test starts its child, which then runs the test afresh
        // instead of continuing from a fork.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // A fatal failure here keeps the test body from running without a display.
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
    }
};

using ErrorReportsGuiDeathTest = ErrorReportsGui;

TEST_F(ErrorReportsGui, WarningBeforeInstallationShowsAPlainMessageBox)
{
    ModalDialogRecorder dialogs(wxID_OK);
    // The percent signs must arrive unchanged, which shows that the text is not used as a format
    // string.
    WarningMessage("Heights", "Cannot read \"%s\" 100%");
    WarningMessage("", "");

    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    const ModalDialogRecorder::Shown& box = dialogs.Dialogs()[0];
    EXPECT_TRUE(box.isMessageBox);
    EXPECT_EQ(box.title, "Heights");
    EXPECT_EQ(box.message, "Cannot read \"%s\" 100%");
    EXPECT_FALSE(box.hasParent);
    // The mask keeps only the button bits, so this proves that OK is the sole button whatever
    // other style bits are set.
    EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_TRUE(box.style & wxCENTRE);
    EXPECT_EQ(dialogs.Dialogs()[1].title, "");
    EXPECT_EQ(dialogs.Dialogs()[1].message, "");
}

TEST_F(ErrorReportsGui, WarningAfterInstallationUsesTheServicesOnly)
{
    ModalDialogRecorder dialogs(wxID_OK);
    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    services.QueueButton(0);

    WarningMessage("Heights", "Cannot read the file");

    // The recorder would have caught a plain box, so an empty list means the services alone
    // handled the warning.
    EXPECT_TRUE(dialogs.Dialogs().empty());
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.buttons, std::vector<std::string>{"Ok"});
}

// Runs in the child process. The last line is reached only if ErrorMessage returns, and the test
// requires its text to be absent.
void ReportError()
{
    ModalDialogRecorder dialogs(wxID_OK, true);
    ErrorMessage("Start-up", "No OpenGL");
    std::fputs("survived\n", stderr);
}

TEST_F(ErrorReportsGuiDeathTest, ErrorMessageShowsThePlainBoxThenExits)
{
    EXPECT_EXIT(ReportError(), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("[modal] Start-up\nNo OpenGL\n"), Not(HasSubstr("survived"))));
}
} // namespace
