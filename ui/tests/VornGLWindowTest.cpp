/*
 * Checks the size, position and capture state of VornGLWindow through a subclass whose Paint does
 * nothing, so Draw can run without a GL context. SetSize applies the minimum, and Draw stores the
 * position from which the right and bottom edges follow.
 */
#include "VornUI/VornGLWindow.h"

#include <gtest/gtest.h>

namespace
{
// Geometry without OpenGL: painting is switched off.
class Unpainted : public VornGLWindow
{
protected:
    void Paint() override {}
};
} // namespace

TEST(VornGLWindowTest, SizeRespectsTheMinimum)
{
    Unpainted window;
    int w = 0, h = 0;
    window.GetSize(w, h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    // The minimum is 5 x 5 at first, so both 2 and 3 are raised to 5.
    window.SetSize(2, 3);
    window.GetSize(w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 5);
    window.SetSize(20, 30);
    window.GetSize(w, h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 30);

    int minW = 50, minH = 50;
    window.SetMinSize(minW, minH);
    window.GetSize(w, h);
    EXPECT_EQ(w, 20); // until the next SetSize
    window.SetSize(20, 30);
    window.GetSize(w, h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
}

TEST(VornGLWindowTest, DrawComputesTheCoveredPixels)
{
    Unpainted window;
    window.Draw(100, 40);
    // The edges are the last covered pixels: 100 + 10 - 1 = 109 and 40 + 10 - 1 = 49.
    EXPECT_EQ(window.GetRight(), 109);
    EXPECT_EQ(window.GetBottom(), 49);
    int x = 0, y = 0;
    window.GetLastPosition(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 40);

    int zero = 0;
    window.SetMinSize(zero, zero);
    // Even with a minimum of zero the size does not drop below 1, so the right edge equals the x
    // position: 3 + 1 - 1 = 3.
    window.SetSize(0, -4);
    window.Draw(3, 4);
    int w = 0, h = 0;
    window.GetSize(w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(window.GetRight(), 3);
}

TEST(VornGLWindowTest, CaptureIsOnlyAFlag)
{
    struct Capturing : Unpainted
    {
        void Grab() { CaptureMouse(); }
        void Drop() { ReleaseMouse(); }
    } window;
    EXPECT_FALSE(window.IsCaptured());
    window.Grab();
    EXPECT_TRUE(window.IsCaptured());
    // The copy takes the capture flag over from its source.
    Capturing copy(window);
    EXPECT_TRUE(copy.IsCaptured());
    window.Drop();
    EXPECT_FALSE(window.IsCaptured());
}
