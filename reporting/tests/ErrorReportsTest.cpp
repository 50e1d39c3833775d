/*
 * Checks where reports go and whether control comes back: a warning returns to its caller, an
 * error ends the process. The error cases are death tests, whose child process leaves marks on
 * standard error for the parent to match. The warning cases run in the test process itself and
 * read the recorded dialogs or the captured error stream.
 */
#include "VornOhNo/ErrorReports.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdio.h> // the C library's dprintf(int, const char*, ...) must coexist

#include <cstdio>
#include <cstdlib>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Tells the death-test parent which branch the report took.
class EchoingUIServices : public RecordingUIServices
{
public:
    int ShowDialog(UIDialogInfo info, bool stableState, std::string key) override
    {
        // The base class records the call in the child's memory, which the parent cannot read, so
        // this line carries the facts across. It must come before info is moved from.
        std::fprintf(stderr, "services dialog [%s] [%s] %zu button(s)\n", info.title.c_str(),
                     info.message.c_str(), info.buttons.size());
        return RecordingUIServices::ShowDialog(std::move(info), stableState, std::move(key));
    }
};

// Handlers run on std::exit but not on abort or _exit, so this text shows which way the process
// ended.
void SayAtExit()
{
    std::fputs("atexit handler ran\n", stderr);
}

// Reports without a GUI application: they go to standard error.
void ReportAndContinue(void (*report)(const std::string&, const std::string&))
{
    // Registered first, because an error report does not return.
    std::atexit(SayAtExit);
    report("Heights", "Cannot read the file");
    std::fputs("still running\n", stderr);
}

TEST(ErrorReportsDeathTest, ErrorMessageWithoutGuiWritesToStandardErrorAndExits)
{
    // A lambda without captures converts to the plain function pointer that ReportAndContinue
    // takes.
    EXPECT_EXIT(ReportAndContinue([](const std::string& t, const std::string& m) { ErrorMessage(t, m); }),
                ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("Heights\nCannot read the file\n"), HasSubstr("atexit handler ran"),
                      Not(HasSubstr("still running"))));
}

TEST(ErrorReportsDeathTest, FatalErrorIsErrorMessage)
{
    // The same expectations as for ErrorMessage, so a change to only one of the two shows up.
    EXPECT_EXIT(ReportAndContinue([](const std::string& t, const std::string& m) { FatalError(t, m); }),
                ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("Heights\nCannot read the file\n"), HasSubstr("atexit handler ran"),
                      Not(HasSubstr("still running"))));
}

TEST(ErrorReportsDeathTest, ErrorMessageUsesTheInstalledServicesThenExits)
{
    EchoingUIServices services;
    // Installed before EXPECT_EXIT, so the child has it too, whether it is forked here or runs the
    // test again from its start.
    ScopedGlobalUIServices install(services);
    EXPECT_EXIT(ReportAndContinue([](const std::string& t, const std::string& m) { ErrorMessage(t, m); }),
                ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("services dialog [Heights] [Cannot read the file] 1 button(s)"),
                      Not(HasSubstr("still running"))));
}

TEST(ErrorReports, WarningShowsOneOkBoxThroughTheServicesAndReturns)
{
    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    // One answer is queued for two warnings; WarningMessage ignores the index that ShowDialog
    // returns.
    services.QueueButton(0);

    WarningMessage("Render", "Out of disk space");
    // Empty texts must still give a box and must arrive empty, not as the defaults of
    // UIDialogInfo.
    WarningMessage("", "");

    ASSERT_EQ(services.Dialogs().size(), 2u);
    const RecordingUIServices::DialogCall& call = services.Dialogs()[0];
    EXPECT_EQ(call.info.title, "Render");
    EXPECT_EQ(call.info.message, "Out of disk space");
    EXPECT_EQ(call.info.buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(call.info.kind, 1);
    EXPECT_EQ(call.info.placement, 0);
    EXPECT_EQ(call.info.defaultButton, 0);
    EXPECT_EQ(call.info.cancelButton, 0);
    EXPECT_FALSE(call.stableState);
    EXPECT_EQ(call.key, "");
    EXPECT_EQ(services.Dialogs()[1].info.title, "");
    EXPECT_EQ(services.Dialogs()[1].info.message, "");
}

TEST(ErrorReports, WarningWithoutGuiGoesToStandardErrorAndReturns)
{
    ::testing::internal::CaptureStderr();
    // With neither services nor a GUI application, title and message each go on a line of their
    // own.
    WarningMessage("Render", "Out of disk space");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Render\nOut of disk space\n");
}

TEST(ErrorReports, DprintfIsOursBesideTheCLibrarysAndSilent)
{
    // The pointer's type selects the overload that starts with the format; the C library's starts
    // with a file descriptor.
    int (*hook)(const char*, ...) = &dprintf;
    EXPECT_NE(hook, nullptr);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The arguments are ignored, so the trace calls in CheckGL and ErrorMessage print nothing.
    EXPECT_EQ(dprintf("GL ERROR: %s\n", "invalid enumerant"), 0);
    EXPECT_EQ(dprintf("plain text\n"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(InMacOSX());
}
} // namespace
