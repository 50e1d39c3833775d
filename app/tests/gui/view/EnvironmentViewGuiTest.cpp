// The world's surroundings in the program's real 3-D view under Xvfb with
// Mesa: moons, stars, cloud layers and rings drawn where they are, read back
// from the view's frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/WxTestApp.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// One frame of the view's scene, read back; At counts from the top-left.
class Frame
{
public:
    // Building a Frame draws the scene anew, so two Frames built one after the other differ by
    // whatever changed in the world between them. Frames already taken keep their own pixels.
    explicit Frame(MainGLWindow* view) : width(view->GetClientSize().x), height(view->GetClientSize().y)
    {
        // GL calls act on whichever context is current, so this must come before the drawing and
        // the read-back.
        view->MakeCurrent();
        view->RedrawNodes();
        glFinish();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        // With GL's default alignment of 4, each row is padded: a width of 333 gives 999 bytes
        // stored as 1000. That would overrun the buffer and break the tightly packed indexing in
        // At.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    const unsigned char* At(int x, int y) const
    {
        // GL stores the bottom row first, so the row is flipped here: in a frame 600 high, y = 0
        // reads stored row 599. x and y must lie inside the frame.
        return &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3];
    }
    // The sum of the three channels, 0 to 765. The margins given to Points are on this scale, so
    // 20 is about 7 per channel.
    int Light(int x, int y) const
    {
        const unsigned char* p = At(x, y);
        return p[0] + p[1] + p[2];
    }
    // Exact, with no tolerance: one step in one channel counts. Both frames must have the same
    // size, since the same x and y are looked up in each.
    bool Differs(const Frame& other, int x, int y) const
    {
        const unsigned char* a = At(x, y);
        const unsigned char* b = other.At(x, y);
        return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
    }
    // Pixels that differ from the other frame's.
    int Changed(const Frame& other) const
    {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += Differs(other, x, y);
        return n;
    }
    // Pixels brighter than their four neighbours by a margin: points of light.
    int Points(int margin) const
    {
        // The border is left out because its pixels lack a neighbour. A light spread evenly over
        // two adjacent pixels does not count, as each must beat the other by more than the margin.
        int n = 0;
        for (int y = 1; y + 1 < height; ++y)
            for (int x = 1; x + 1 < width; ++x)
            {
                const int l = Light(x, y);
                n += l > Light(x - 1, y) + margin && l > Light(x + 1, y) + margin && l > Light(x, y - 1) + margin &&
                     l > Light(x, y + 1) + margin;
            }
        return n;
    }
    // Writes a binary PPM, top row first. If the file cannot be opened, nothing is written and no
    // failure is reported.
    void Save(const std::string& path) const
    {
        if (FILE* f = std::fopen(path.c_str(), "wb"))
        {
            std::fprintf(f, "P6 %d %d 255\n", width, height);
            for (int y = 0; y < height; ++y)
                std::fwrite(At(0, y), 1, static_cast<std::size_t>(width) * 3, f);
            std::fclose(f);
        }
    }

    int width;
    int height;

private:
    std::vector<unsigned char> pixels;
};

// The world is shared with other suites, so SetUp stores the camera, light, air and backdrop
// before changing them, and TearDown puts them back. Tests create objects through Make so that
// they are deleted even when a test stops halfway.
class EnvironmentView : public ProgramTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ProgramTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before app is used.
        if (HasFatalFailure())
            return;
        view = app->GetMainWindow()->GetGLWindow();
        ASSERT_NE(view, nullptr);
        // While the window still settles, a frame read back can come out black.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [this] { return view->IsInitialised() && Frame(view).Light(5, 5) > 0; }, EffectWaitMs));
        camera = globalCore->GetCurrentCamera();
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
        // Surroundings other suites left in the shared world stay out of the
        // frames: the air is at its defaults.
        savedAtmosphere = globalCore->GetAtmosphere();
        savedBackdrop = globalCore->GetBackdrop();
        // The core now points at a member of this fixture, so TearDown must replace it before the
        // fixture is destroyed.
        globalCore->SetAtmosphere(&defaultAir);
        globalCore->SetBackdrop(nullptr);
        for (TList<RenderObject*>* list : {&globalCore->FarObjects(), &globalCore->SceneObjects()})
            for (int i = 0; i < list->Count(); ++i)
                if (RenderObject* object = list->GetAt(i); object->IsVisible() &&
                                                           (object->ObjectID() == Moon::ID || object->ObjectID() == PRing::ID ||
                                                            object->ObjectID() == CloudLayer::ID))
                {
                    // Only objects that were visible are hidden and recorded, so TearDown does not
                    // show one that was already hidden.
                    object->SetVisible(false);
                    hidden.push_back(object);
                }
        light = DistantLight();
        if (light != nullptr)
            savedLight = light->GetParam(0)->GetVec3d(globalCore->BaseFunContext());
    }

    void TearDown() override
    {
        for (Plugged* object : made)
            globalCore->Delete(object);
        for (RenderObject* object : hidden)
            object->SetVisible(true);
        // Comes after the deletions, because creating an Atmosphere makes it the current one and
        // deleting it leaves none.
        globalCore->SetAtmosphere(savedAtmosphere);
        globalCore->SetBackdrop(savedBackdrop);
        if (light != nullptr)
            SetLightDirection(savedLight);
        camera->SetPosition(savedEye, nullptr);
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
    }

    // A fatal assertion cannot be used in a function that returns a value, so a failed creation is
    // recorded and null returned. Callers check the pointer themselves before using it.
    template <class T>
    T* Make(unsigned id)
    {
        T* object = dynamic_cast<T*>(globalCore->Create(id));
        EXPECT_NE(object, nullptr);
        if (object != nullptr)
            made.push_back(object);
        return object;
    }

    void Remove(Plugged* object)
    {
        // Taken off the list first, or TearDown would delete the same object a second time.
        made.erase(std::remove(made.begin(), made.end(), object), made.end());
        EXPECT_NE(globalCore->Delete(object), 0);
    }

    // Gives the first light with this ID, or null if the world has none. Callers have to allow for
    // null.
    static ParamObj* DistantLight()
    {
        TList<Light*>& lights = globalCore->Lights();
        for (int i = 0; i < lights.Count(); ++i)
            if (auto* object = dynamic_cast<ParamObj*>(lights.GetAt(i)); object != nullptr && object->ObjectID() == 0x20004)
                return object;
        return nullptr;
    }

    // Needs light to be non-null. The new value is followed by Update so that the light takes it
    // up.
    void SetLightDirection(const Vec3d& d)
    {
        light->GetParam(0)->Set(d, globalCore->BaseFunContext());
        light->Update(0, globalCore->BaseFunContext());
    }

    // The eye above the ground at the default start point.
    Vec3d Start(double height) const
    {
        Vec3d where(1.0, -0.001, 0.01);
        where.Normalize();
        // The higher of terrain and sea counts as ground. With the seabed 50 below the water,
        // Start(200) is 200 above the surface, not 150.
        const double ground = std::max(globalCore->PlanetHeight(where * globalCore->PlanetRadius(), 1.0),
                                       globalCore->PlanetRadius() + globalCore->SeaLevel());
        return where * (ground + height);
    }

    // Looks along direction exactly; up only chooses the roll.
    void Look(const Vec3d& eye, const Vec3d& direction, const Vec3d& up)
    {
        const Vec3d d = direction / direction.Length();
        // Removes the part of up that lies along d: for d = (1, 0, 0), up = (0.6, 0, 0.8) leaves
        // (0, 0, 0.8), scaled to unit length below. up must not be parallel to direction, or this
        // is a division by zero.
        const Vec3d level = up - d * (up % d);
        camera->SetPosition(eye, nullptr);
        camera->SetOrientation(d, level / level.Length(), globalCore->BaseFunContext());
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
        Settle();
    }

    // Frames until the planet's mesh has its detail for the camera, so
    // frames compared differ only by what the test changed.
    void Settle() const
    {
        for (int frame = 0; frame < 1000; ++frame)
        {
            // Built only for the drawing it does. Its pixels are not looked at.
            Frame drawn(view);
            if (globalCore->PlanetObject()->UpdateForCamera(camera, globalCore->BaseFunContext()) != 0)
                return;
        }
        // The loop is capped so that a mesh that never settles fails the test instead of hanging
        // it.
        ADD_FAILURE() << "the planet's mesh did not settle";
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    ParamObj* light = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    Vec3d savedLight;
    // Objects still to be deleted by TearDown. Remove takes them out early.
    std::vector<Plugged*> made;
    std::vector<RenderObject*> hidden;
    Atmosphere* savedAtmosphere = nullptr;
    Atmosphere defaultAir;
    Backdrop* savedBackdrop = nullptr;
};
} // namespace

TEST_F(EnvironmentView, MoonRadiusChangesThePixelsOfItsDiscOnly)
{
    auto* moon = Make<Moon>(Moon::ID);
    ASSERT_NE(moon, nullptr);
    FunContext* ctx = globalCore->BaseFunContext();
    const Vec3d eye = Start(200.0);
    moon->SetPosition(Vec3d(1.0, 0.3, 0.2));
    moon->GetParam(0)->Set(2.0e7, ctx);
    moon->Update(0, ctx);
    // Aimed at the moon's centre, so both discs lie around the middle of the frame.
    Look(eye, moon->Centre() - eye, Vec3d(0.0, 0.0, 1.0));
    const Frame before(view);
    // As the moon editor's tree sets it.
    moon->GetParam(0)->Set(3.0e7, ctx);
    moon->Update(0, ctx);
    const Frame after(view);

    const Vec3d centre = moon->Centre();
    const double distance = (centre - eye).Length();
    const double pixelAngle = camera->fx / after.width;
    // A line of sight touching a sphere of radius r at distance d makes an angle of asin(r / d)
    // with its centre: 2.0e7 at 4.0e8 gives about 0.05 radians.
    const double smallDisc = std::asin(2.0e7 / distance);
    const double largeDisc = std::asin(3.0e7 / distance);
    int changed = 0;
    int outside = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
        {
            if (!after.Differs(before, x, y))
                continue;
            ++changed;
            Vec3d origin, ray;
            // Samples the pixel's centre and flips y, since screen coordinates count from the
            // bottom: in an 800 by 600 frame, pixel (0, 0) becomes about (0.0006, 0.9992).
            camera->ScreenRay(Vec2d((x + 0.5) / after.width, 1.0 - (y + 0.5) / after.height), origin, ray);
            // Rounding can push the dot product just past 1, where acos gives NaN. NaN compares
            // false, so such a pixel would silently count as inside.
            const double angle = std::acos(std::clamp(ray % ((centre - eye) / distance), -1.0, 1.0));
            // Two pixels of slack allow for the rim's own width and for pixelAngle being an
            // average over the frame.
            outside += angle > largeDisc + 2.0 * pixelAngle;
        }
    EXPECT_EQ(outside, 0) << "nothing changes outside the new disc";
    // At least the band between the old and the new rim changes.
    const double band = 3.14159 * (std::pow(largeDisc / pixelAngle, 2.0) - std::pow(smallDisc / pixelAngle, 2.0));
    // The band is a ring's area in pixels: radii of 30 and 20 give about 1571, so more than 1257
    // must change.
    EXPECT_GT(changed, 0.8 * band);
}

TEST_F(EnvironmentView, MoonBehindThePlanetStaysHidden)
{
    // Start(0.0) serves only as a direction here. The eye goes 1.5e7 above the planet's radius
    // along it.
    const Vec3d orbit = Start(0.0) / Start(0.0).Length() * (globalCore->PlanetRadius() + 1.5e7);
    Look(orbit, -orbit, Vec3d(0.0, 0.0, 1.0));
    const Frame without(view);
    auto* moon = Make<Moon>(Moon::ID);
    ASSERT_NE(moon, nullptr);
    moon->SetPosition(-orbit);
    const Frame behind(view);
    // Even one changed pixel would mean that the moon shows through or past the planet.
    EXPECT_EQ(behind.Changed(without), 0);
    // The same moon on the near side of the planet shows.
    moon->SetDistance(1.2e7);
    moon->SetPosition(orbit);
    moon->GetParam(0)->Set(1.0e6, globalCore->BaseFunContext());
    moon->Update(0, globalCore->BaseFunContext());
    const Frame before(view);
    EXPECT_GT(before.Changed(without), 500);
    // Nearer than the scene's near plane, it still covers the planet.
    moon->SetDistance(globalCore->PlanetRadius() + 1.2e7);
    const Frame close(view);
    // Eye, moon and planet centre are in line, so the middle pixel must show the moon instead of
    // the planet.
    EXPECT_TRUE(close.Differs(without, close.width / 2, close.height / 2));
}

TEST_F(EnvironmentView, StarsShowInSpaceAndAtNightButNotByDay)
{
    const Vec3d orbit = Start(0.0) / Start(0.0).Length() * (globalCore->PlanetRadius() + 1.5e7);
    const Vec3d ground = Start(200.0);
    // Level along y plus 0.6 upwards, about 31 degrees above the horizon.
    const Vec3d sky = Vec3d(0.0, 1.0, 0.0) + ground / ground.Length() * 0.6;
    auto* backdrop = Make<Backdrop>(Backdrop::ID);
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(light, nullptr);

    Look(orbit, Vec3d(0.0, 1.0, 0.0), orbit);
    const Frame space(view);
    Look(ground, sky, ground);
    const Frame day(view);
    // Reversing the light puts the ground here on the dark side without moving the camera, so day
    // and night frames share one view.
    SetLightDirection(-savedLight);
    const Frame night(view);

    // The frames without stars are taken in reverse order, night, day, then space, so the light
    // and camera carry over from one to the next.
    Remove(backdrop);
    const Frame nightWithout(view);
    SetLightDirection(savedLight);
    EXPECT_EQ(Frame(view).Changed(day), 0) << "the day sky hides the stars";
    Look(orbit, Vec3d(0.0, 1.0, 0.0), orbit);
    const Frame spaceWithout(view);
    // Compared with the same view without the backdrop, so bright points from the rest of the
    // scene do not count as stars.
    EXPECT_GT(space.Points(20), spaceWithout.Points(20) + 300);
    EXPECT_GT(night.Points(20), nightWithout.Points(20) + 100);
}

TEST_F(EnvironmentView, CloudLayerAndRingShowWhilePresentAndGoWhenDeleted)
{
    FunContext* ctx = globalCore->BaseFunContext();
    const Vec3d ground = Start(200.0);
    Look(ground, Vec3d(0.0, 1.0, 0.0) + ground / ground.Length() * 0.4, ground);
    const Frame clear(view);
    auto* clouds = Make<CloudLayer>(CloudLayer::ID);
    ASSERT_NE(clouds, nullptr);
    clouds->GetParam(0)->Set(globalCore->SeaLevel() + 2000.0, ctx);
    clouds->GetParam(1)->Set(1.0, ctx);
    const Frame overcast(view);
    EXPECT_GT(overcast.Changed(clear), clear.width * clear.height / 4) << "an overcast sky";
    Remove(clouds);
    EXPECT_EQ(Frame(view).Changed(clear), 0);

    const Vec3d orbit = Start(0.0) / Start(0.0).Length() * (globalCore->PlanetRadius() + 4.0e7);
    Look(orbit, -orbit, Vec3d(0.0, 0.0, 1.0));
    const Frame bare(view);
    auto* ring = Make<PRing>(PRing::ID);
    ASSERT_NE(ring, nullptr);
    ring->RotateBy(Camera::RotationMatrix(Vec3d(0.0, 1.0, 0.0), 0.5));
    const Frame ringed(view);
    EXPECT_GT(ringed.Changed(bare), 5000);
    // The part before the planet is drawn over it: the planet's pixel under
    // the ring's inner edge, on the side towards the eye, changes.
    const Vec3d n = ring->PlaneNormal();
    const Vec3d e = orbit / orbit.Length();
    // The eye's direction with its part along the ring's normal removed: the direction within the
    // ring's plane that points most nearly at the eye.
    const Vec3d towards = (e - n * (e % n)) / (e - n * (e % n)).Length();
    Vec2d s;
    // Five percent beyond the inner edge, so the point falls on the ring and not in its gap. Fatal
    // on failure, because s is used next.
    ASSERT_TRUE(camera->ProjectToScreen(towards * (ring->InnerDistance() * 1.05), s));
    const int x = static_cast<int>(s.x * ringed.width);
    const int y = static_cast<int>((1.0 - s.y) * ringed.height);
    // Without this, a ring drawn over empty space would also pass the next check.
    EXPECT_NE(bare.Light(x, y), 0) << "the planet is there";
    EXPECT_TRUE(ringed.Differs(bare, x, y)) << x << ", " << y;
    Remove(ring);
    EXPECT_EQ(Frame(view).Changed(bare), 0);
}

TEST_F(EnvironmentView, AtmosphereTintsTheSkyAndThickensTheHaze)
{
    FunContext* ctx = globalCore->BaseFunContext();
    const Vec3d ground = Start(200.0);
    // Only about 3 degrees above the horizon, so that both sky and ground are in the frame.
    Look(ground, Vec3d(0.0, 1.0, 0.0) + ground / ground.Length() * 0.05, ground);
    const Frame plain(view);
    globalCore->SetAtmosphere(nullptr);
    const Frame none(view);
    EXPECT_GT(none.Changed(plain), plain.width * plain.height / 4) << "no air, no blue sky";
    auto* air = Make<Atmosphere>(Atmosphere::ID);
    ASSERT_NE(air, nullptr);
    // Creating an atmosphere is expected to install it, with no call to SetAtmosphere.
    ASSERT_EQ(globalCore->GetAtmosphere(), air);
    EXPECT_EQ(Frame(view).Changed(plain), 0) << "a new atmosphere is the default air";

    air->GetParam(0)->Set(Color(0.72, 0.55, 0.43), ctx);
    air->Update(0, ctx);
    const Frame warm(view);
    // Near the top edge, in the sky. The pointers lead into the frames' own buffers, so plain and
    // warm must outlive them.
    const unsigned char* before = plain.At(plain.width / 2, 2);
    const unsigned char* after = warm.At(warm.width / 2, 2);
    EXPECT_GT(after[0], before[0] + 20) << "redder";
    EXPECT_LT(after[2], before[2] - 20) << "less blue";

    air->GetParam(0)->Set(Color(0.36, 0.55, 0.86), ctx);
    air->GetParam(1)->Set(6.0, ctx);
    air->Update(1, ctx);
    EXPECT_GT(Frame(view).Changed(plain), plain.width * plain.height / 10) << "thicker haze over the ground";

    Remove(air);
    // Deleting the current atmosphere must leave no air at all, not bring back the default one.
    EXPECT_EQ(Frame(view).Changed(none), 0);
}
