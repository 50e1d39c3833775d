/*
 * Checks the wording of OpenGL error reports, then CheckGL itself without a context, with nothing
 * wrong in one, and after a provoked error. The wording tests need no context. The quiet cases
 * install recording services to see that no dialog was asked for; the death tests install none and
 * look for the report on standard error.
 */
#include "VornOhNo/CheckGL.h"

#include "VornTesting/HeadlessGLContext.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <memory>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
TEST(CheckGL, PlainMessageIsOneLineWithTheGluText)
{
    EXPECT_EQ(CheckGLMessage(GL_INVALID_ENUM), "Error 1: invalid enumerant\n");
    EXPECT_EQ(CheckGLMessage(GL_OUT_OF_MEMORY), "Error 1: out of memory\n");
}

TEST(CheckGL, PlacedMessageNamesTextFileAndLine)
{
    EXPECT_EQ(CheckGLMessage(GL_INVALID_VALUE, nullptr, "canvas", 42),
              "Error: '(NULL)'\n"
              "File: 'canvas'\n"
              "Line no: '42'\n"
              "\n"
              "Error 1: invalid value\n"
              "File = canvas,  Line = 42\n");
    EXPECT_EQ(CheckGLMessage(GL_INVALID_OPERATION, "after draw", nullptr, -3),
              "Error: 'after draw'\n"
              "File: '(NULL)'\n"
              "Line no: '-3'\n"
              "\n"
              "Error 1: invalid operation\n"
              "File = (NULL),  Line = -3\n");
}

TEST(CheckGL, UnknownCodeStillGivesAReport)
{
    // rfind from position 0 is a "starts with" test; the words after the prefix are left open for
    // a code GLU may not know.
    EXPECT_EQ(CheckGLMessage(0x1234u).rfind("Error 1: ", 0), 0u);
}

TEST(CheckGL, WithoutCurrentContextBothFormsReturnWithoutAReport)
{
    // A report would also end the process after the dialog, so an unwanted one stops the whole
    // test program here.
    RecordingUIServices services;
    ScopedGlobalUIServices installed(services);
    CheckGL();
    CheckGL("no context", __FILE__, __LINE__);
    EXPECT_TRUE(services.Dialogs().empty());
}

// A real context (software, no display), with a real error provoked in it.
class CheckGLContext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Death tests re-run the test in a fresh process, which makes its own
        // context rather than sharing the parent's after fork().
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        context = std::make_unique<HeadlessGLContext>();
        // A fatal failure in SetUp keeps the test body from running without a context.
        ASSERT_TRUE(context->Made()) << context->Error();
    }

    std::unique_ptr<HeadlessGLContext> context;
};

using CheckGLContextDeathTest = CheckGLContext;

TEST_F(CheckGLContext, NoPendingErrorReturnsWithoutAReport)
{
    RecordingUIServices services;
    ScopedGlobalUIServices installed(services);
    glEnable(GL_BLEND);
    CheckGL();
    CheckGL("blend", "canvas", 7);
    EXPECT_TRUE(services.Dialogs().empty());
    // Shows that the checks left no error pending for later code.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

void ProvokeAndCheck(bool placed)
{
    // glEnable rejects this value with GL_INVALID_ENUM, the error both death tests expect.
    glEnable(0x7fff);
    if (placed)
        CheckGL("after enable", "canvas", 42);
    else
        CheckGL();
    // Reached only if CheckGL returns, so its absence from the output proves the process ended
    // inside the call.
    std::fputs("survived\n", stderr);
}

TEST_F(CheckGLContextDeathTest, AProvokedErrorIsReportedAndEndsTheProcess)
{
    // The process ends with exit(-1), of which the parent sees the low eight bits, 255.
    EXPECT_EXIT(ProvokeAndCheck(false), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("OpenGL Error Occurred (VornUI::CheckGL)\nError 1: invalid enumerant\n"),
                      Not(HasSubstr("survived"))));
    EXPECT_EXIT(ProvokeAndCheck(true), ::testing::ExitedWithCode(255),
                AllOf(HasSubstr("Error: 'after enable'\nFile: 'canvas'\nLine no: '42'\n\n"
                                "Error 1: invalid enumerant\nFile = canvas,  Line = 42\n"),
                      Not(HasSubstr("survived"))));
}
} // namespace
