/*
 * Checks that the fixture supplies a working OpenGL context by clearing the canvas to a known
 * colour and reading its middle pixel back.
 */
#include "VornTesting/GLContextFixture.h"

#include <gtest/gtest.h>
#include <wx/glcanvas.h>

#include <GL/gl.h>

#include <array>

namespace
{
using GLContextFixtureTest = GLContextFixture;

TEST_F(GLContextFixtureTest, DrawsIntoTheCanvas)
{
    const wxSize size = Canvas()->GetClientSize();
    ASSERT_EQ(size, CanvasSize());
    glViewport(0, 0, size.x, size.y);
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();

    std::array<unsigned char, 4> pixel{};
    glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel[0], 255);
    // Half of 255 is 127.5, so the stored value may be 127 or 128 depending on rounding.
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
} // namespace
