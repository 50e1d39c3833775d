#include "VornOhNo/CheckGL.h"

#include "VornTesting/GLContextFixture.h"
#include "VornTesting/ModalDialogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class CheckGLGui : public GLContextFixture
{
protected:
    void SetUp() override
    {
        // The child re-runs the test in a fresh process with its own display
        // connection instead of sharing the parent's after fork().
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        GLContextFixture::SetUp();
    }
};

using CheckGLGuiDeathTest = CheckGLGui;

TEST_F(CheckGLGui, NoPendingErrorReturnsFromBothForms)
{
    ModalDialogRecorder dialogs(wxID_OK);
    glClear(GL_COLOR_BUFFER_BIT);
    CheckGL();
    CheckGL("clear", "canvas", 42);
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

// Leaves an invalid-enumerant error pending, reports it, and says so if the
// process survived.
void ReportPendingError(bool placed)
{
    ModalDialogRecorder dialogs(wxID_OK, true);
    glEnable(0x7fff);
    if (placed)
        CheckGL(nullptr, "canvas", 42);
    else
        CheckGL();
    std::fputs("survived\n", stderr);
}

TEST_F(CheckGLGuiDeathTest, PendingErrorIsReportedAndEndsTheProcess)
{
    EXPECT_EXIT(ReportPendingError(false), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("[modal] OpenGL Error Occurred (VornUI::CheckGL)\n"
                                "Error 1: invalid enumerant\n"),
                      Not(HasSubstr("survived"))));
}

TEST_F(CheckGLGuiDeathTest, PlacedFormReportsThePlace)
{
    EXPECT_EXIT(ReportPendingError(true), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("[modal] OpenGL Error Occurred (VornUI::CheckGL)\n"
                                "Error: '(NULL)'\nFile: 'canvas'\nLine no: '42'\n\n"
                                "Error 1: invalid enumerant\nFile = canvas,  Line = 42\n"),
                      Not(HasSubstr("survived"))));
}
} // namespace
