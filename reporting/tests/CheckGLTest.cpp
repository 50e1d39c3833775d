#include "VornOhNo/CheckGL.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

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
    EXPECT_EQ(CheckGLMessage(0x1234u).rfind("Error 1: ", 0), 0u);
}

TEST(CheckGL, WithoutCurrentContextBothFormsReturn)
{
    CheckGL();
    CheckGL("no context", __FILE__, __LINE__);
    SUCCEED();
}
} // namespace
