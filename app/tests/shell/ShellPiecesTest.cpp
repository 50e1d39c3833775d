/*
 * Checks small pieces of the shell and view through plain values and return codes. Each test
 * builds its own objects, so no state passes from one test to the next. The light checks feed
 * fixed positions and colours through LightGLValues into plain float arrays, and the crop checks
 * set a size, call CalcBounds and then ask about single points.
 */
#include <gtest/gtest.h>

#include "VornCore/Light.h"
#include "services/App.h"
#include "shell/WindowLayout.h"
#include "view/CropWindow.h"
#include "view/LightGL.h"
#include "view/OpenGLWarning.h"

namespace
{
class FixedLight : public Light
{
public:
    FixedLight(const Vec4d& p, const Color& c) : position(p), colour(c) {}
    Vec4d HomogeneousPosition() const override { return position; }
    Color LightColor() const override { return colour; }

private:
    Vec4d position;
    Color colour;
};
} // namespace

TEST(AppRecord, ResetClearsEverything)
{
    App app;
    int dummy = 0;
    // The address belongs to an int, so it serves only as a non-null value. The test depends on
    // Reset clearing these pointers without following them.
    app.pendingObject = reinterpret_cast<Plugged*>(&dummy);
    app.selectedObject = app.currentObject = app.grabbedFarObject = app.movedObject = app.pendingObject;
    app.pendingMade = {app.pendingObject};
    app.meshFilePath = "x.obj";
    app.pendingCreation = 1;
    app.WireframeViewFlag = 1;
    EXPECT_TRUE(app.Reset());
    EXPECT_EQ(app.pendingObject, nullptr);
    EXPECT_TRUE(app.pendingMade.empty());
    EXPECT_EQ(app.selectedObject, nullptr);
    EXPECT_EQ(app.currentObject, nullptr);
    EXPECT_EQ(app.grabbedFarObject, nullptr);
    EXPECT_EQ(app.movedObject, nullptr);
    EXPECT_TRUE(app.meshFilePath.empty());
    EXPECT_EQ(app.pendingCreation, 0);
    EXPECT_EQ(app.WireframeViewFlag, 0);
}

TEST(WindowLayout, DiffersIgnoresMaximized)
{
    WindowLayout a, b;
    a.frameWidth = b.frameWidth = 1024;
    b.maximized = true;
    EXPECT_FALSE(WindowLayoutDiffers(a, b));
    b.viewHeight = 3;
    EXPECT_TRUE(WindowLayoutDiffers(a, b));
}

TEST(LightGL, LightsBecomeOpenGLPositionsAndColours)
{
    float position[4], colour[4];
    FixedLight distant(Vec4d(0.0, 0.0, -1.0, 0.0), Color(0.8, 0.8, 0.9));
    // The direction (0, 0, -1) comes out with z = 1. The reference point (5, 5, 5) must not shift
    // it, because w = 0 marks a direction, not a place.
    EXPECT_FALSE(LightGLValues(distant, Vec3d(5.0, 5.0, 5.0), position, colour));
    // OpenGL wants the direction towards the light.
    EXPECT_FLOAT_EQ(position[2], 1.0f);
    EXPECT_FLOAT_EQ(position[3], 0.0f);
    EXPECT_FLOAT_EQ(colour[2], 0.9f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);

    FixedLight point(Vec4d(10.0, 20.0, 30.0, 1.0), Color(1.0, 1.0, 1.0));
    // A point light is given relative to the second argument: 10 - 10 = 0 in x and 20 - 0 = 20 in
    // y, with w still 1.
    LightGLValues(point, Vec3d(10.0, 0.0, 0.0), position, colour);
    EXPECT_FLOAT_EQ(position[0], 0.0f);
    EXPECT_FLOAT_EQ(position[1], 20.0f);
    EXPECT_FLOAT_EQ(position[3], 1.0f);

    FixedLight ambient(Vec4d(0.0, 0.0, 0.0, 0.0), Color(0.2, 0.2, 0.3));
    EXPECT_TRUE(LightGLValues(ambient, Vec3d(0.0, 0.0, 0.0), position, colour));
}

TEST(OpenGLWarning, SoftwareDriversAreRecognised)
{
    EXPECT_TRUE(IsSoftwareOpenGL("Microsoft Corporation", "GDI Generic"));
    EXPECT_TRUE(IsSoftwareOpenGL("Apple", "x"));
    EXPECT_TRUE(IsSoftwareOpenGL("Mesa", "Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareOpenGL("Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)"));
    const std::string text = SoftwareOpenGLMessage("V", "1.4", "R");
    EXPECT_NE(text.find("OpenGL Vendor : V\n"), std::string::npos);
    EXPECT_NE(text.find("OpenGL Renderer : R\n"), std::string::npos);
}

TEST(CropWindow, RegionsAndHandles)
{
    CropWindow crop;
    crop.SetSize(200, 100);
    crop.CalcBounds();
    EXPECT_TRUE(crop.Contains(0, 0));
    EXPECT_TRUE(crop.Contains(199, 99));
    EXPECT_FALSE(crop.Contains(200, 50));
    EXPECT_TRUE(crop.InTitleBar(100, 19));
    EXPECT_FALSE(crop.InTitleBar(100, 20));
    // The handle anchors lie at (2, 2) and (197, 97), and each reaches 16 pixels inwards: 2 + 16 =
    // 18 and 197 - 16 = 181, so 180 is outside.
    EXPECT_TRUE(crop.InTopLeftHandle(2, 2));
    EXPECT_TRUE(crop.InTopLeftHandle(18, 18));
    EXPECT_TRUE(crop.InBottomRightHandle(197, 97));
    EXPECT_TRUE(crop.InBottomRightHandle(181, 81));
    EXPECT_FALSE(crop.InBottomRightHandle(180, 81));

    // Overlapping handles: a press half-way between the anchors is the top-left's.
    crop.SetSize(21, 21);
    // At 21 pixels the anchors are 2 and 18. Point 10 is 8 away from both, while 11 is 7 from the
    // second and 9 from the first.
    crop.CalcBounds();
    EXPECT_TRUE(crop.InTopLeftHandle(10, 10));
    EXPECT_FALSE(crop.InBottomRightHandle(10, 10));
    EXPECT_TRUE(crop.InBottomRightHandle(11, 11));
    EXPECT_FALSE(crop.InTopLeftHandle(11, 11));

    // Never smaller than 12 x 12.
    crop.SetSize(3, 3);
    int w = 0, h = 0;
    crop.GetSize(w, h);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 12);
}
