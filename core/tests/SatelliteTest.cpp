// Moons, rings and suns: where they stand, what their sub-plugs hold, and
// the bad values they refuse.
#include <cmath>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"
#include "render/ShadingScene.h"

namespace
{
constexpr double PlanetRadius = 6000000.0;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

Vec3d UnitDirection(const Vec3d& v) { return v / v.Length(); }

void ExpectNear(const Vec3d& a, const Vec3d& b, double tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The default world's sun.
Sun* WorldSun(Core& core)
{
    for (Satellite* s : core.Satellites())
        if (s->ObjectID() == Sun::ID)
            return static_cast<Sun*>(s);
    return nullptr;
}

// A smooth planet and a camera out in space over its z pole.
class SatelliteWorld : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeCameraAndSmoothPlanet(PlanetRadius, camera);
        core->Create(Atmosphere::ID);
        camera->SetPosition(Eye, Ctx());
    }

    template <class T>
    T* Add()
    {
        return dynamic_cast<T*>(core->Create(T::ID));
    }

    void LightFrom(const Vec3d& toLight)
    {
        auto* light = dynamic_cast<ParamObj*>(core->Create(DistantLightID));
        light->GetParam(0)->Set(UnitDirection(toLight), Ctx());
        light->GetParam(1)->Set(Color(1.0), Ctx());
        light->Update(-1, Ctx());
    }

    Color Trace(const Vec3d& direction)
    {
        return ShadingScene(*core, *camera, core->SceneObjects(), ShadingSettings()).Trace(UnitDirection(direction));
    }

    bool Picked(const Satellite& s, const Vec3d& direction)
    {
        Vec3d hit;
        return s.RayTest(Eye, UnitDirection(direction), hit);
    }

    const Vec3d Eye{0.0, 0.0, 3.0 * PlanetRadius};
    Camera* camera = nullptr;
};
} // namespace

TEST_F(SatelliteWorld, AMoonStandsAlongItsDirectionAtItsDistanceForRendererAndPickingAlike)
{
    // Lit from the eye's side and clear of the planet's shadow.
    LightFrom(Vec3d(1.0, 0.0, -1.0));
    auto* moon = Add<Moon>();
    moon->SetDistance(4.0e7);
    moon->GetParam(0)->Set(2.0e6, Ctx());
    moon->Update(0, Ctx());
    const Vec3d p(3.0e6, -1.0e6, 4.0e7);
    moon->SetPosition(p);

    EXPECT_EQ(moon->GetDistance(), 4.0e7);
    ExpectNear(moon->Centre(), UnitDirection(p) * 4.0e7, 1e-6);
    ExpectNear(moon->Placed::Centre(), Vec3d(0.0), 0.0);

    const Vec3d towards = moon->Centre() - Eye;
    const Vec3d aside = towards + Vec3d(0.3, 0.0, 0.0) * towards.Length();
    EXPECT_TRUE(Picked(*moon, towards));
    EXPECT_FALSE(Picked(*moon, aside));
    const Color lit = Trace(towards);
    const Color beside = Trace(aside);
    moon->SetVisible(false);
    EXPECT_NE(Trace(towards), lit) << "the renderer draws the moon where Centre says";
    EXPECT_EQ(Trace(aside), beside);
}

TEST_F(SatelliteWorld, SetPositionTakesOnlyTheDirectionAndRefusesWhatHasNone)
{
    auto* moon = Add<Moon>();
    auto* sun = Add<Sun>();
    auto* ring = Add<PRing>();
    // Opposite the current direction too: the turn has no axis of its own.
    for (const Vec3d& p : {Vec3d(1.0, 2.0, 3.0), Vec3d(0.0, -5.0, 0.0), Vec3d(0.0, 1e-3, 0.0), Vec3d(-7.0, 0.0, 1e9)})
        for (Satellite* s : {static_cast<Satellite*>(moon), static_cast<Satellite*>(sun), static_cast<Satellite*>(ring)})
        {
            const double distance = s->GetDistance();
            s->SetPosition(p);
            ExpectNear(s->PlaceDirection(), UnitDirection(p), 1e-12);
            EXPECT_EQ(s->GetDistance(), distance);
        }
    ExpectNear(sun->Direction(), UnitDirection(Vec3d(-7.0, 0.0, 1e9)), 1e-12);
    // The ring's frame stays a rotation: its plane is across the new direction.
    EXPECT_NEAR(ring->PlaneNormal() % ring->PlaceDirection(), 0.0, 1e-12);
    EXPECT_NEAR(ring->PlaneNormal().Length(), 1.0, 1e-12);

    const Vec3d before = moon->Centre();
    for (const Vec3d& bad : {Vec3d(0.0), Vec3d(NaN, 1.0, 0.0), Vec3d(Inf, 0.0, 0.0)})
    {
        moon->SetPosition(bad);
        ExpectNear(moon->Centre(), before, 0.0);
    }
}

TEST_F(SatelliteWorld, DistancesThatAreNotPositiveAndFiniteAreRefused)
{
    auto* moon = Add<Moon>();
    auto* ring = Add<PRing>();
    for (Satellite* s : {static_cast<Satellite*>(moon), static_cast<Satellite*>(ring)})
        for (const double bad : {0.0, -1.0, NaN, Inf, -Inf})
        {
            const double distance = s->GetDistance();
            const double inner = s->GetParam(0)->GetDouble(Ctx());
            s->SetDistance(bad);
            EXPECT_EQ(s->GetDistance(), distance) << bad;
            EXPECT_EQ(s->GetParam(0)->GetDouble(Ctx()), inner) << bad;
        }
}

TEST_F(SatelliteWorld, ARingKeepsItsInnerDistanceWithinItsOuterOne)
{
    auto* ring = Add<PRing>();
    ring->SetDistance(2.0e7);
    Param* inner = ring->GetParam(PRing::InnerIndex);
    struct Case
    {
        double set, expected;
    };
    // Through parameter 0, as the editors and the strip write it.
    for (const Case& c : {Case{1.5e7, 1.5e7}, Case{2.5e7, 2.0e7}, Case{2.0e7, 2.0e7}, Case{-4.0, 0.0}, Case{NaN, 0.0}})
    {
        inner->Set(c.set, Ctx());
        ring->Update(PRing::InnerIndex, Ctx());
        EXPECT_EQ(inner->GetDouble(Ctx()), c.expected) << c.set;
    }
    // The outer distance moved below the inner one takes it along.
    inner->Set(1.5e7, Ctx());
    ring->Update(PRing::InnerIndex, Ctx());
    ring->SetDistance(1.0e7);
    EXPECT_EQ(ring->GetDistance(), 1.0e7);
    EXPECT_EQ(inner->GetDouble(Ctx()), 1.0e7);
    ring->SetDistance(3.0e7);
    EXPECT_EQ(inner->GetDouble(Ctx()), 1.0e7);
}

TEST_F(SatelliteWorld, RingItemsComeBackWholeAndOneWithInnerBeyondOuterIsRefused)
{
    auto save = [this](Plugged* obj) {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_EQ(core->SaveToLibrary(obj, out), 1);
        return bytes.str();
    };
    auto load = [this](const std::string& bytes) {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return dynamic_cast<PRing*>(core->LoadFromLibrary(s));
    };
    // Both distances beyond a new ring's: nothing is clamped on the way in.
    auto* wide = Add<PRing>();
    wide->SetDistance(3.0e7);
    wide->GetParam(PRing::InnerIndex)->Set(2.5e7, Ctx());
    wide->Update(PRing::InnerIndex, Ctx());
    PRing* copy = load(save(wide));
    ASSERT_NE(copy, nullptr) << core->FileError();
    EXPECT_EQ(copy->GetDistance(), 3.0e7);
    EXPECT_EQ(copy->InnerDistance(), 2.5e7);

    // A record that was written wrong: the parameter set behind the ring's back.
    std::unique_ptr<Plugged> made(core->Registry().Create(PRing::ID));
    auto* bad = dynamic_cast<PRing*>(made.get());
    bad->SetDistance(1.0e7);
    bad->GetParam(PRing::InnerIndex)->Set(1.2e7, Ctx());
    const std::string item = save(bad);
    const int objects = core->WorldObjects().Count();
    const int satellites = core->Satellites().Count();
    EXPECT_EQ(load(item), nullptr);
    EXPECT_NE(core->FileError().find("inner distance"), std::string::npos) << core->FileError();
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->Satellites().Count(), satellites);
}

TEST_F(SatelliteWorld, CreatedSatellitesAreListedAndDeletedOnesAreUnreachable)
{
    for (unsigned id : {Moon::ID, PRing::ID, Sun::ID})
    {
        auto* s = dynamic_cast<Satellite*>(core->Create(id));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(core->Satellites().Contains(s));
        EXPECT_TRUE(core->FarObjects().Contains(s));
        EXPECT_FALSE(core->SceneObjects().Contains(s));
        ASSERT_EQ(core->Delete(s), 1);
        EXPECT_FALSE(core->Satellites().Contains(s));
        EXPECT_FALSE(core->FarObjects().Contains(s));
        EXPECT_FALSE(core->IsWorldObject(s));
    }
}

TEST_F(SatelliteWorld, AMoonsBodyAndLightAreWorldObjectsItOnlyRefersTo)
{
    auto* moon = Add<Moon>();
    auto* body = Add<SpherePrimitive>();
    auto* light = core->Create(PointLightID);
    ASSERT_EQ(moon->SetSubPlug(0, body), 1);
    ASSERT_EQ(moon->SetSubPlug(1, light), 1);
    EXPECT_FALSE(moon->SubPlugOwned(0));

    // Deleting the moon keeps its parts ("No" in the moon editor).
    ASSERT_EQ(core->Delete(moon), 1);
    EXPECT_TRUE(core->IsWorldObject(body));
    EXPECT_TRUE(core->IsWorldObject(light));

    // The editors' way of deleting the parts with it: empty the slot, then
    // delete what was there.
    moon = Add<Moon>();
    moon->SetSubPlug(0, body);
    moon->SetSubPlug(1, light);
    for (int i = 0; i < moon->NumSubPlugs(); ++i)
    {
        Plugged* part = moon->GetSubPlug(i);
        moon->SetSubPlug(i, nullptr);
        EXPECT_TRUE(core->IsWorldObject(part));
        EXPECT_EQ(core->Delete(part), 1);
    }
    EXPECT_FALSE(core->IsWorldObject(body));
    EXPECT_FALSE(core->IsWorldObject(light));
    EXPECT_EQ(core->Lights().Count(), 0);
    EXPECT_EQ(core->Delete(moon), 1);
}

TEST_F(PluggedWorldTest, TheDefaultSunHoldsTheDistantLightAndReplacingItKeepsTheCamera)
{
    Sun* sun = WorldSun(*core);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetSubPlug(Sun::BodySlot), nullptr);
    Plugged* light = sun->GetSubPlug(Sun::LightSlot);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->ObjectID(), DistantLightID);

    // What the sun editor's library load does with the old sun's parts.
    Camera* camera = core->GetCurrentCamera();
    for (int i = 0; i < sun->NumSubPlugs(); ++i)
    {
        Plugged* part = sun->GetSubPlug(i);
        sun->SetSubPlug(i, nullptr);
        if (part != nullptr)
        {
            EXPECT_EQ(core->Delete(part), 1);
        }
    }
    EXPECT_EQ(core->GetCurrentCamera(), camera);
    EXPECT_EQ(core->Cameras().Count(), 1);
}

TEST_F(PluggedWorldTest, AWorldWhoseSunHoldsTheCameraLoadsWithThatSlotEmpty)
{
    Sun* sun = WorldSun(*core);
    ASSERT_NE(sun, nullptr);
    // As the default world was built before.
    sun->SetSubPlug(Sun::LightSlot, core->GetCurrentCamera());
    ASSERT_EQ(core->LoadSnapshot(core->SaveSnapshot()), 1) << core->FileError();

    sun = WorldSun(*core);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetSubPlug(Sun::LightSlot), nullptr);
    ASSERT_NE(core->GetCurrentCamera(), nullptr);
    EXPECT_EQ(core->Cameras().Count(), 1);
    EXPECT_TRUE(core->IsWorldObject(core->GetCurrentCamera()));
}

namespace
{
class SunTime : public PluggedWorldTest
{
protected:
    void SetUp() override
    {
        PluggedWorldTest::SetUp();
        sun = WorldSun(*core);
        ASSERT_NE(sun, nullptr);
        light = dynamic_cast<ParamObj*>(sun->GetSubPlug(Sun::LightSlot));
        ASSERT_NE(light, nullptr);
    }
    Vec3d LightDirection() { return UnitDirection(light->GetParam(0)->GetVec3d(core->BaseFunContext())); }

    Sun* sun = nullptr;
    ParamObj* light = nullptr;
};

double Azimuth(const Vec3d& d) { return std::atan2(d.y, d.x); }
double Elevation(const Vec3d& d) { return std::asin(d.z); }
} // namespace

TEST_F(SunTime, TheSunStandsWhereItsLightComesFromAndBothFollowTheTime)
{
    const Vec3d start = sun->Direction();
    ExpectNear(LightDirection(), start, 1e-12);

    // A quarter turn of the day: the sun goes a quarter turn west, its
    // height stays; the light waits for the update, as after a drag.
    core->SetRelativeRotationPosition(core->GetRelativeRotationPosition() + 0.25f, false);
    EXPECT_NEAR(std::remainder(Azimuth(sun->Direction()) - Azimuth(start), 6.283185307179586), -1.5707963267948966,
                1e-6);
    EXPECT_NEAR(Elevation(sun->Direction()), Elevation(start), 1e-9);
    ExpectNear(LightDirection(), start, 1e-12);
    core->UpdateForLightSourceChanges();
    ExpectNear(LightDirection(), sun->Direction(), 1e-12);

    // A quarter of the year lifts it by the axial tilt, at once.
    const Vec3d beforeYear = sun->Direction();
    core->SetBUIYearTime(0.5f);
    EXPECT_NEAR(Elevation(sun->Direction()) - Elevation(beforeYear), Sun::AxialTilt, 1e-6);
    ExpectNear(LightDirection(), sun->Direction(), 1e-12);

    // Turned by hand under that time, it goes exactly where it was turned.
    const Matrix turn = Camera::RotationMatrix(Vec3d(0.0, 0.0, 1.0), 0.3);
    const Vec3d expected = sun->Direction().DirectionApply(turn);
    sun->RotateBy(turn);
    ExpectNear(sun->Direction(), expected, 1e-9);
}

TEST_F(SunTime, ASunLoadedLaterIsBroughtToTheTimeBySettingItAgain)
{
    core->SetBUIYearTime(0.4f);
    core->SetRelativeRotationPosition(0.6f, true);
    // A sun from a library whose light points elsewhere, as the sun editor
    // loads it and takes the old sun's direction.
    auto* other = dynamic_cast<Sun*>(core->Create(Sun::ID));
    auto* otherLight = dynamic_cast<ParamObj*>(core->Create(DistantLightID));
    otherLight->GetParam(0)->Set(Vec3d(0.0, 0.0, -1.0), core->BaseFunContext());
    other->SetSubPlug(Sun::LightSlot, otherLight);
    other->GetParam(Sun::DirectionIndex)->Set(sun->GetParam(Sun::DirectionIndex)->GetVec3d(core->BaseFunContext()),
                                              core->BaseFunContext());
    other->Update(-1, core->BaseFunContext());

    core->SetBUIYearTime(core->GetBUIYearTime());
    core->SetBUISunPosition(core->GetBUISunPosition());
    ExpectNear(other->Direction(), sun->Direction(), 1e-12);
    ExpectNear(UnitDirection(otherLight->GetParam(0)->GetVec3d(core->BaseFunContext())), sun->Direction(), 1e-12);
}

// A planet body switched off stands in nothing's way: a moon behind its
// place shows through the air shell that is left, as the ground it hid is
// not drawn either.
TEST_F(SatelliteWorld, AMoonBehindAPlanetSwitchedOffShowsThrough)
{
    LightFrom(Vec3d(1.0, 0.0, 0.2));
    auto* moon = Add<Moon>();
    moon->SetDistance(4.0e7);
    moon->GetParam(0)->Set(4.0e6, Ctx());
    moon->Update(0, Ctx());
    moon->SetPosition(Vec3d(0.0, 0.0, -1.0));
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(planet, nullptr);
    const Vec3d behind(0.0, 0.0, -1.0);

    const Color hidden = Trace(behind);
    planet->SetVisible(false);
    const Color shown = Trace(behind);
    moon->SetVisible(false);
    const Color empty = Trace(behind);

    EXPECT_LT(hidden.r + hidden.g + hidden.b, 0.01) << "the planet's place hides the moon while it is on";
    EXPECT_GT(shown.r + shown.g + shown.b, empty.r + empty.g + empty.b + 0.05);
}
