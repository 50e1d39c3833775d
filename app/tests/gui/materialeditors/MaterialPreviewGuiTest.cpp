// The material preview inside the running program under Xvfb: its worker
// paints the picture the shading and texture formulas give at the preview's
// context, stale passes are dropped, pausing holds the refinement, and the
// panel shows on screen what it holds.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "BoxText.h"
#include "ProgramTest.h"
#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MaterialPreviewTable.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
// Samples and pixels share one row-major index, x + Side * y. The tests write 149 for the last
// column and 150 for the divisor as plain numbers, so a different side means changing those too.
constexpr int MaterialPreviewSide = MUIMaterialPreview::Side;

struct Point
{
    int x, y;
};
// Block centres, block corners and the picture's edges.
const Point Sampled[] = {{0, 0}, {2, 2}, {77, 31}, {149, 149}, {148, 3}, {60, 120}, {4, 146}, {133, 72}};

// Clamps first and then truncates instead of rounding: 0.5 gives 127.5 and so 127, while 1.2 gives
// 255. ExpectPixel compares bytes exactly, so rounding here would put many expected values off by
// one.
unsigned char Byte(double component)
{
    return static_cast<unsigned char>(std::clamp(component, 0.0, 1.0) * 255.0);
}

// Holds one preview in its own frame, plus the lights and objects needed to compute each expected
// pixel independently on the test's side. Tests set an object, wait with Finished, then compare
// the picture with the same formulas evaluated through At.
class MaterialPreview : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before app is used.
        if (HasFatalFailure())
            return;
        ASSERT_NE(app->GetMaterialPreview(), nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(40, 40), wxSize(200, 260));
        preview = new MUIMaterialPreview(frame, wxPoint(0, 0), nullptr);
        frame->Show();
        EmbeddedArvelle::PumpUntil([this] { return preview->IsShownOnScreen(); }, 3000);
        MakeLights();
    }

    void TearDown() override
    {
        // The frame is still null when SetUp stopped early.
        if (frame != nullptr)
            frame->Destroy();
        // wxWidgets deletes a destroyed top-level window later, from the event loop. Pumping here
        // lets the preview go before the objects it may still be showing are deleted below.
        EmbeddedArvelle::Pump(30);
        for (Plugged* object : made)
            globalCore->Delete(object);
    }

    // The preview's two lights as the preview is to make them.
    void MakeLights()
    {
        FunContext* base = globalCore->BaseFunContext();
        // The lights come straight from the registry and belong to the unique_ptrs. They are not
        // put in made, so TearDown does not hand them to the core as well.
        distant.reset(dynamic_cast<Light*>(globalCore->Registry().Create(DistantLightID)));
        ambient.reset(dynamic_cast<Light*>(globalCore->Registry().Create(AmbientLightID)));
        ASSERT_TRUE(distant && ambient);
        // A unit vector: 2 * 0.2045 + 0.5910 = 1. Its positive z is what lights the ground from
        // above.
        distant->GetParam(0)->Set(Vec3d(-0.4522156316461346, -0.4522156316461346, 0.7687665737984288), base);
        distant->GetParam(1)->Set(Color(0.9, 0.9, 0.8), base);
        ambient->GetParam(0)->Set(Color(0.1, 0.1, 0.3), base);
        lights.Add(distant.get());
        lights.Add(ambient.get());
    }

    // Creates an object through the core and queues it for TearDown. A failure is recorded but not
    // fatal, and null comes back, so callers must check before use. Each object goes to the front
    // of made, so deletion runs from newest to oldest.
    template <class T>
    T* Made(unsigned id)
    {
        auto* object = dynamic_cast<T*>(globalCore->Create(id));
        EXPECT_NE(object, nullptr);
        if (object != nullptr)
            made.insert(made.begin(), object);
        return object;
    }

    // The specular colour and power are the same for each material, so two materials from here
    // differ in their base colour alone. Returns null when creation failed.
    StandardMaterial* Material(const Color& colour)
    {
        auto* material = Made<StandardMaterial>(StandardMaterial::ID);
        if (material == nullptr)
            return nullptr;
        FunContext* base = globalCore->BaseFunContext();
        material->GetParam(StandardMaterial::ColourIndex)->Set(colour, base);
        material->GetParam(StandardMaterial::SpecularColourIndex)->Set(Color(0.3, 0.3, 0.25), base);
        material->GetParam(StandardMaterial::SpecularPowerIndex)->Set(12.0, base);
        return material;
    }

    // A texture tree with its first (procedural) leaf.
    MUITexture* Texture(bool colour)
    {
        auto* texture = Made<MUITexture>(MUITexture::ID);
        if (texture == nullptr)
            return nullptr;
        texture->SetIsColor(colour);
        texture->AddFirstTexture();
        // The leaf is queued after its texture and therefore deleted before it.
        if (MUITextureFunction* leaf = texture->GetLeaf(0))
            made.insert(made.begin(), leaf);
        return texture;
    }

    // The evaluation context of sample point (x, y) as the preview defines it.
    FunContext At(int x, int y, double zoom)
    {
        const MaterialPreviewTable& table = *app->GetMaterialPreview();
        // Three floats are stored per sample, so (2, 2) is sample 302 and its coordinates start at
        // float 906.
        const int i = x + MaterialPreviewSide * y;
        const float* p = &table.GetPoints()[3 * i];
        const float* n = &table.GetNormals()[3 * i];
        const auto z = static_cast<float>(zoom);
        FunContext c = *globalCore->BaseFunContext();
        // The position is scaled in float, while the altitude below is scaled in double. Pixels
        // are compared exactly, so the precision of each step matters.
        c.position = Vec3d(p[0] * z, p[1] * z, p[2] * z);
        c.normal = Vec3d(n[0], n[1], n[2]);
        c.direction = Vec3d(0.0, 0.0, -1.0);
        c.altitude = p[2] * zoom;
        c.verticalNormal = Vec3d(0.0, 0.0, 1.0);
        // y runs down the picture but up in screen coordinates: row 0 gives 1.0 and row 149 gives
        // about 0.007. In the centred form pixel (75, 75) is (0, 0).
        c.screen = Vec2d(x / 150.0, 1.0 - y / 150.0);
        c.centredScreen = Vec2d(2.0 * x / 150.0 - 1.0, 1.0 - 2.0 * y / 150.0);
        c.surfacePoint = c.position;
        // The spacing of neighbouring samples on the ground: a side of 100000 at zoom 1 gives
        // about 666.7, and half that at zoom 0.5.
        c.dP = table.GetSide() * zoom / 150.0;
        c.stateWord = 0;
        // Points into the fixture, so a context must not outlive the test that made it.
        c.lights = &lights;
        return c;
    }

    // Waits for both conditions: a finished picture alone does not say that the worker has
    // stopped. Returns false on timeout, so callers assert it before reading pixels.
    bool Finished()
    {
        return EmbeddedArvelle::PumpUntil(
            [this] { return preview->GetPicture().IsFinished() && preview->IsWorkerIdle(); }, EffectWaitMs);
    }

    void ExpectPixel(int x, int y, const Color& colour)
    {
        const unsigned char* pixel = preview->GetPicture().Pixel(x, y);
        EXPECT_EQ(pixel[0], Byte(colour.r)) << "at " << x << ", " << y;
        EXPECT_EQ(pixel[1], Byte(colour.g)) << "at " << x << ", " << y;
        EXPECT_EQ(pixel[2], Byte(colour.b)) << "at " << x << ", " << y;
    }

    void ExpectShaded(StandardMaterial* material)
    {
        for (const Point& at : Sampled)
        {
            // Each point gets a fresh context, because ShadePoint takes it by non-const pointer.
            // The zoom is read from the preview, so the same check serves before and after
            // zooming.
            FunContext c = At(at.x, at.y, preview->GetZoom());
            Color shaded(0.0, 0.0, 0.0);
            material->ShadePoint(shaded, &c, 0);
            ExpectPixel(at.x, at.y, shaded);
        }
    }

    // What the X server shows of the picture at (x, y).
    wxColour OnScreen(int x, int y)
    {
        // The picture begins PictureTop pixels below the window's top edge, so a picture
        // coordinate needs that offset as well as the window's screen position.
        const wxPoint origin = preview->GetScreenPosition();
        const wxImage shown = imagepixels::ScreenImage(wxRect(origin.x + x, origin.y + MUIMaterialPreview::PictureTop + y, 1, 1));
        return imagepixels::PixelOf(shown, 0, 0);
    }

    wxFrame* frame = nullptr;
    // A child window of frame, which destroys it; nothing here deletes it.
    MUIMaterialPreview* preview = nullptr;
    std::unique_ptr<Light> distant;
    std::unique_ptr<Light> ambient;
    TList<Light*> lights;
    // Objects for TearDown to delete through the core, newest first. A test that deletes one
    // itself must take it out of this list.
    std::vector<Plugged*> made;
};

TEST_F(MaterialPreview, FinishedMaterialPixelsAreTheShadingAtThePreviewContext)
{
    StandardMaterial* material = Material(Color(0.8, 0.55, 0.3));
    ASSERT_NE(material, nullptr);
    preview->SetMaterial(material);
    ASSERT_TRUE(Finished());
    ExpectShaded(material);
    // Lit from above: the sun, not only the dim blue ambient light, shows.
    const unsigned char* centre = preview->GetPicture().Pixel(75, 75);
    // The ambient light has a red of only 0.1, whereas 120 of 255 is about 0.47, so the distant
    // light has to contribute.
    EXPECT_GT(centre[0], 120) << "the distant light reaches the ground";
    EXPECT_GT(centre[0], centre[2]);

    // Zoomed in, the points are half as far out.
    preview->ZoomIn();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(preview->GetZoom(), 0.5);
    ExpectShaded(material);

    // The window shows what the preview holds.
    EmbeddedArvelle::Pump(100);
    for (const Point& at : {Point{10, 10}, Point{120, 90}})
    {
        const unsigned char* pixel = preview->GetPicture().Pixel(at.x, at.y);
        // A distance of up to 3 is allowed here, unlike the exact comparison in ExpectPixel,
        // because this colour has been through the display.
        EXPECT_LE(imagepixels::ColourDistance(OnScreen(at.x, at.y), wxColour(pixel[0], pixel[1], pixel[2])), 3);
    }
}

TEST_F(MaterialPreview, ColourTextureShowsItsClampedColour)
{
    StandardMaterial* material = Material(Color(0.5, 0.5, 0.5));
    MUITexture* texture = Texture(true);
    ASSERT_TRUE(material != nullptr && texture != nullptr);
    // The link has to exist before SetTexture: the preview takes its colour flag from what the
    // texture drives, and a texture that drives nothing leaves the flag as it was.
    ASSERT_EQ(material->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture), 1);
    preview->SetTexture(texture);
    EXPECT_TRUE(preview->IsColour());
    ASSERT_TRUE(Finished());
    for (const Point& at : Sampled)
    {
        FunContext c = At(at.x, at.y, 1.0);
        Color colour(0.0, 0.0, 0.0);
        // Components may fall outside 0 to 1; Byte clamps them in ExpectPixel.
        texture->Eval(colour, &c);
        ExpectPixel(at.x, at.y, colour);
    }
}

TEST_F(MaterialPreview, ValueTextureGreyFollowsTheCoarseRange)
{
    MUITexture* texture = Texture(false);
    ASSERT_NE(texture, nullptr);
    // Held, the coarse picture stays as the coarse pass left it.
    preview->SetPaused(true);
    preview->ShowRange(true);
    preview->SetTexture(texture);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return preview->GetPicture().coarse; }, EffectWaitMs));
    // Gives a refinement that ignores the pause time to show itself; the strip count must still be
    // zero afterwards.
    EmbeddedArvelle::Pump(200);
    const PreviewPicture& coarse = preview->GetPicture();
    EXPECT_EQ(coarse.strips, 0);

    std::vector<double> centres;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 30; ++column)
        {
            // The coarse pass takes one sample per block of 5 by 5 pixels, at its centre: block
            // (13, 7) covers x 65 to 69 and y 35 to 39 and is sampled at (67, 37).
            FunContext c = At(5 * column + 2, 5 * row + 2, 1.0);
            double value = 0.0;
            texture->Eval(value, &c);
            centres.push_back(value);
        }
    const double low = *std::min_element(centres.begin(), centres.end());
    const double high = *std::max_element(centres.begin(), centres.end());
    // Fatal on purpose, since high - low is the divisor below.
    ASSERT_GT(high, low) << "the leaf's fractal should vary over the patch";
    EXPECT_DOUBLE_EQ(coarse.coarseMinimum, low);
    EXPECT_DOUBLE_EQ(coarse.coarseMaximum, high);
    for (const Point& block : {Point{0, 0}, Point{13, 7}, Point{29, 29}, Point{4, 22}})
    {
        const double value = centres[block.y * 30 + block.x];
        const double norm = (value - low) / (high - low);
        const auto grey = static_cast<unsigned char>(norm * 255.0);
        // A corner, the opposite corner and an inner pixel of the block must all carry the value
        // of its centre.
        for (const Point& inside : {Point{0, 0}, Point{4, 4}, Point{2, 1}})
        {
            const int x = 5 * block.x + inside.x;
            const int y = 5 * block.y + inside.y;
            EXPECT_EQ(coarse.Pixel(x, y)[0], grey) << "at " << x << ", " << y;
            // The stored value is rebuilt from the normalised one, so it may differ from the
            // evaluated value by rounding; hence the float comparison.
            EXPECT_FLOAT_EQ(coarse.pixelValues[x + MaterialPreviewSide * y], static_cast<float>((high - low) * norm + low));
        }
    }
    // Adding 0.5 before truncating rounds a positive height to the nearest metre: 12.6 shows as 13
    // and 12.4 as 12.
    EXPECT_EQ(Text(preview->GetMaxLabel()), "Max: " + std::to_string(static_cast<int>(std::trunc(high + 0.5))) + "m");

    // Let go, the refinement runs to the end and only widens the range.
    preview->SetPaused(false);
    ASSERT_TRUE(Finished());
    const PreviewPicture& done = preview->GetPicture();
    EXPECT_LE(done.shownMinimum, low);
    EXPECT_GE(done.shownMaximum, high);
    for (const Point& at : Sampled)
    {
        FunContext c = At(at.x, at.y, 1.0);
        double value = 0.0;
        texture->Eval(value, &c);
        // Greys keep the range of the coarse pass even when refinement finds values beyond it.
        // With a range of 10 to 20, a value of 21 normalises to 1.1 and is clamped to 255, while
        // pixelValues keeps the 21.
        const double norm = std::clamp((value - low) / (high - low), 0.0, 1.0);
        EXPECT_EQ(done.Pixel(at.x, at.y)[1], static_cast<unsigned char>(norm * 255.0)) << at.x << ", " << at.y;
        EXPECT_FLOAT_EQ(done.pixelValues[at.x + MaterialPreviewSide * at.y], static_cast<float>(value));
    }
}

TEST_F(MaterialPreview, FlatTextureIsHalfGreyWithAFlatRelief)
{
    MUITexture* texture = Texture(false);
    ASSERT_NE(texture, nullptr);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    // Without its fractal the leaf gives one value everywhere, so the range has no width and
    // cannot be divided by. The preview then uses the middle grey, 0.5 * 255 cut to 127.
    leaf->ClearFractal();
    preview->SetTexture(texture);
    ASSERT_TRUE(Finished());
    const PreviewPicture& picture = preview->GetPicture();
    EXPECT_EQ(picture.coarseMinimum, picture.coarseMaximum);
    for (const Point& at : Sampled)
        EXPECT_EQ(picture.Pixel(at.x, at.y)[0], 127);

    // Seen from above, every column is the lit grey of a flat ground.
    preview->SetStyle3D(true);
    preview->Render3D();
    const std::vector<unsigned char>& relief = preview->GetImage3D();
    int lit = 0;
    // Steps through the red bytes only; zero counts as background around the relief.
    for (std::size_t i = 0; i < relief.size(); i += 3)
        if (relief[i] != 0)
        {
            EXPECT_EQ(relief[i], 216);
            ++lit;
        }
    // Keeps the loop from passing on an empty image, in which no pixel would have been compared.
    EXPECT_GT(lit, 1000);
}

TEST_F(MaterialPreview, ANewObjectWhileTheWorkerPaintsDropsTheOldPicture)
{
    StandardMaterial* first = Material(Color(0.9, 0.1, 0.1));
    StandardMaterial* second = Material(Color(0.1, 0.2, 0.9));
    ASSERT_TRUE(first != nullptr && second != nullptr);
    for (int i = 0; i < 5; ++i)
    {
        // No events are pumped between these calls, so the second material arrives while a pass
        // for the first may still be under way. Five rounds give that overlap several chances.
        preview->SetMaterial(first);
        preview->Recalculate();
        preview->SetMaterial(second);
    }
    ASSERT_TRUE(Finished());
    ExpectShaded(second);
    EXPECT_FALSE(first->CurrentlyRegistered(preview));
    EXPECT_TRUE(second->CurrentlyRegistered(preview));

    // A change reported by the material starts a pass of the new look.
    second->GetParam(StandardMaterial::ColourIndex)->Set(Color(0.2, 0.9, 0.3), globalCore->BaseFunContext());
    // Update is what tells the registered preview about the new colour.
    second->Update(StandardMaterial::ColourIndex, globalCore->BaseFunContext());
    // Lets the preview take up the change first, so that Finished does not settle for the picture
    // of the old colour.
    EmbeddedArvelle::Pump(50);
    ASSERT_TRUE(Finished());
    ExpectShaded(second);
}

TEST_F(MaterialPreview, ShowingOneKindForgetsTheOtherAndTheSameObjectIsNotRedrawn)
{
    StandardMaterial* material = Material(Color(0.4, 0.4, 0.4));
    MUITexture* colour = Texture(true);
    MUITexture* loose = Texture(false);
    ASSERT_TRUE(material != nullptr && colour != nullptr && loose != nullptr);
    ASSERT_EQ(material->GetParam(StandardMaterial::ColourIndex)->SetFunction(colour), 1);
    preview->SetTexture(colour);
    EXPECT_TRUE(preview->IsColour());
    // A texture that drives nothing keeps the colour flag it found.
    preview->SetTexture(loose);
    EXPECT_TRUE(preview->IsColour());
    EXPECT_FALSE(colour->CurrentlyRegistered(preview));
    EXPECT_TRUE(loose->CurrentlyRegistered(preview));

    preview->SetMaterial(material);
    EXPECT_FALSE(loose->CurrentlyRegistered(preview));
    EXPECT_EQ(preview->GetTexture(), nullptr);
    ASSERT_TRUE(Finished());
    // The generation tells one pass from another, so an unchanged number shows that setting the
    // same material again started nothing.
    const unsigned shown = preview->GetPicture().generation;
    preview->SetMaterial(material);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(preview->GetPicture().generation, shown);

    // Nothing shown: black, nothing pending.
    preview->SetMaterial(nullptr);
    EXPECT_FALSE(material->CurrentlyRegistered(preview));
    EXPECT_FALSE(preview->IsPending());
    EXPECT_EQ(preview->GetPicture().Pixel(70, 70)[0], 0);
}

TEST_F(MaterialPreview, DeletingTheShownObjectClearsThePreview)
{
    StandardMaterial* material = Material(Color(0.7, 0.7, 0.2));
    ASSERT_NE(material, nullptr);
    preview->SetAutoTitle(true);
    preview->SetMaterial(material);
    // Taken out first, or TearDown would delete the material a second time.
    made.erase(std::remove(made.begin(), made.end(), material), made.end());
    globalCore->Delete(material);
    // Checked without pumping: the preview must let go of the pointer during the deletion itself,
    // not at some later event.
    EXPECT_EQ(preview->GetMaterial(), nullptr);
    EXPECT_EQ(preview->GetTitle(), "None");
    EmbeddedArvelle::Pump(100);
    EXPECT_FALSE(preview->IsPending());
}

TEST_F(MaterialPreview, DestroyedInTheMiddleOfAPassLeavesCleanly)
{
    StandardMaterial* material = Material(Color(0.3, 0.6, 0.9));
    ASSERT_NE(material, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        auto* early = new MUIMaterialPreview(frame, wxPoint(0, 0), nullptr);
        early->SetMaterial(material);
        // Plain delete runs the destructor at once, while the worker may still be painting, so a
        // pass has to end before the window's memory goes.
        delete early;
    }
    // The fixture's own preview has not been given the material yet, so a callback left here could
    // only come from one of the deleted previews.
    EXPECT_TRUE(material->GetCallbacksOfType(UIV_DEFAULT).empty());
    preview->SetMaterial(material);
    ASSERT_TRUE(Finished());
    ExpectShaded(material);
}

TEST_F(MaterialPreview, ButtonsZoomAndSwitchToADraggableRelief)
{
    StandardMaterial* material = Material(Color(0.6, 0.6, 0.3));
    ASSERT_NE(material, nullptr);
    preview->SetMaterial(material);
    ASSERT_TRUE(Finished());
    ASSERT_NE(preview->GetZoomInButton(), nullptr);
    realpointer::ClickAt(realpointer::ScreenCentre(preview->GetZoomInButton()));
    // The click travels through the X server, so its effect arrives some time later and has to be
    // waited for.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return preview->GetZoom() == 0.5; }, EffectWaitMs));
    realpointer::ClickAt(realpointer::ScreenCentre(preview->GetZoomOutButton()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return preview->GetZoom() == 1.0; }, EffectWaitMs));
    ASSERT_TRUE(Finished());

    realpointer::ClickAt(realpointer::ScreenCentre(preview->GetStyleToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return preview->IsStyle3D(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    const std::vector<unsigned char>& relief = preview->GetImage3D();
    const wxPoint at(75, 120);
    const unsigned char* pixel = &relief[3 * (at.x + MaterialPreviewSide * at.y)];
    EXPECT_LE(imagepixels::ColourDistance(OnScreen(at.x, at.y), wxColour(pixel[0], pixel[1], pixel[2])), 3);

    // A drag across the picture turns the view about the vertical.
    const PreviewRelief::Direction before = preview->GetViewDirection();
    const wxPoint origin = preview->GetScreenPosition();
    realpointer::PointerTo(origin + wxPoint(40, 90));
    wxUIActionSimulator mouse;
    mouse.MouseDown();
    // Lets the press be handled before the pointer moves, so that the movement counts as a drag.
    EmbeddedArvelle::Pump(30);
    realpointer::PointerTo(origin + wxPoint(90, 90));
    mouse.MouseUp();
    ASSERT_TRUE(HandleSentInput());
    const PreviewRelief::Direction after = preview->GetViewDirection();
    EXPECT_GT(std::fabs(after[0] - before[0]) + std::fabs(after[1] - before[1]), 0.1f);
    // The drag is purely horizontal, 50 pixels at a constant height, so the vertical component of
    // the direction must not change.
    EXPECT_FLOAT_EQ(after[2], before[2]);

    realpointer::ClickAt(realpointer::ScreenCentre(preview->GetStyleToggle()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !preview->IsStyle3D(); }, EffectWaitMs));
}

TEST_F(MaterialPreview, ScaleLabelFollowsTheZoom)
{
    ASSERT_EQ(preview->GetSampleWidth(), MaterialPreviewTable::ShippedSide);
    struct Case
    {
        int zoomIns, zoomOuts;
        const char* text;
    };
    // Each step halves or doubles the 100 km width, and the number is cut, not rounded, then
    // right-aligned in eight characters. Seven steps in give 100000 / 128 = 781.25, shown as 781
    // m; seven out give 12800 km, shown as 12 Mm.
    const Case cases[] = {{0, 0, "     100 Km"}, {1, 0, "      50 Km"}, {7, 0, "     781 m"},
                          {0, 4, "    1600 Km"}, {0, 7, "      12 Mm"}};
    for (const Case& c : cases)
    {
        // Zoom steps accumulate, so each case starts from a new preview at zoom 1.
        auto* fresh = new MUIMaterialPreview(frame, wxPoint(0, 0), nullptr);
        for (int i = 0; i < c.zoomIns; ++i)
            fresh->ZoomIn();
        for (int i = 0; i < c.zoomOuts; ++i)
            fresh->ZoomOut();
        EXPECT_EQ(Text(fresh->GetScaleLabel()), c.text);
        fresh->Destroy();
    }
}

TEST_F(MaterialPreview, RangeLabelsStayHiddenUntilAsked)
{
    EXPECT_FALSE(preview->GetMinLabel()->IsShown());
    EXPECT_FALSE(preview->GetMaxLabel()->IsShown());
    preview->ShowRange(true);
    EXPECT_TRUE(preview->GetMinLabel()->IsShown());
    EXPECT_TRUE(preview->GetMaxLabel()->IsShown());
    preview->ShowRange(false);
    EXPECT_FALSE(preview->GetMaxLabel()->IsShown());
}

TEST_F(MaterialPreview, WithoutTheShippedFileTheSampleComesFromTheStartUpPlanet)
{
    const MaterialPreviewTable& table = *app->GetMaterialPreview();
    EXPECT_EQ(table.GetSide(), MaterialPreviewTable::ShippedSide);
    // The sample is centred on the origin, so the first point lies half a side out: 100000 / 2.
    EXPECT_FLOAT_EQ(table.GetPoints()[0], -50000.0f);
    float low = table.GetPoints()[2];
    float high = low;
    for (int i = 0; i < MaterialPreviewTable::Points; ++i)
    {
        // The third float of each sample is its height.
        low = std::min(low, table.GetPoints()[3 * i + 2]);
        high = std::max(high, table.GetPoints()[3 * i + 2]);
    }
    EXPECT_GT(high, low) << "the planet's ground has relief under the camera";
    EXPECT_GT(table.GetNormals()[2], 0.5f) << "normals point up in the local frame";
}

TEST_F(MaterialPreview, NewTerrainSampleKeepsTheWidthShownAtZoomOne)
{
    // The program hands the table out read-only, and it is shared with the program's other users.
    // The copies below allow the shipped sample to be put back at the end.
    auto* table = const_cast<MaterialPreviewTable*>(app->GetMaterialPreview());
    const std::vector<float> points = table->GetPoints();
    const std::vector<float> normals = table->GetNormals();
    const double side = table->GetSide();
    preview->ZoomIn();
    preview->ZoomIn();
    preview->NewTerrainSample();
    EXPECT_EQ(preview->GetZoom(), 1.0);
    // Two zoom steps show a quarter of the side, and the new sample covers just that at zoom 1:
    // 100000 / 4 = 25000, so the label still reads 25 Km.
    EXPECT_EQ(preview->GetSampleWidth(), side / 4);
    EXPECT_EQ(table->GetSide(), side / 4);
    EXPECT_EQ(Text(preview->GetScaleLabel()), "      25 Km");
    // Rows run along the first axis, columns along the second.
    EXPECT_FLOAT_EQ(table->GetPoints()[0], static_cast<float>(-side / 8));
    // Samples are a 150th of the side apart, so the last column stops one step short of the edge:
    // -12500 + 149 * 25000 / 150 = 12333.3, not 12500.
    EXPECT_FLOAT_EQ(table->GetPoints()[3 * 149 + 1], static_cast<float>(-side / 8 + 149 * side / 4 / 150));
    EXPECT_EQ(app->GetBusyCount(), 0);
    // The checks above are all non-fatal, so this restore is reached even when one of them fails.
    table->Set(points, normals, side);
}
} // namespace
