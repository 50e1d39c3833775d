/*
 * Checks that a Camera keeps one consistent view state: position, rotation, lens values and the
 * planet angles read from them. A test sets the state through one route (vectors, a quaternion,
 * angles or a place) and reads it back through another, so the two conversions check each other.
 * Exact compares are used where a value must survive untouched, small tolerances where
 * trigonometry comes between. Refused input is tested by storing a good state first and comparing
 * it afterwards. The planet tests install geometry in the core before moving the camera, since
 * altitudes are measured against it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetGeometry.h"

namespace
{
// NaN compares unequal even to itself, so one that slipped into a position or rotation makes the
// later EXPECT_EQ checks fail.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Lengths and dot products (%) alone would also pass for a mirrored frame, so the cross product
// (^) checks the handedness: a flipped right vector gives -d, and the difference has length 2
// instead of 0. The parentheses are needed because ^ binds more weakly than the minus.
void ExpectOrthonormal(const Camera& c)
{
    const Vec3d r = c.GetRight(), d = c.GetDirection(), u = c.GetUp();
    EXPECT_NEAR(r.Length(), 1.0, 1e-12);
    EXPECT_NEAR(d.Length(), 1.0, 1e-12);
    EXPECT_NEAR(u.Length(), 1.0, 1e-12);
    EXPECT_NEAR(r % d, 0.0, 1e-12);
    EXPECT_NEAR(r % u, 0.0, 1e-12);
    EXPECT_NEAR(d % u, 0.0, 1e-12);
    // Direction = Up x Right.
    EXPECT_NEAR(((u ^ r) - d).Length(), 0.0, 1e-12);
}
} // namespace

TEST(Camera, QuaternionRoundTripIsExact)
{
    Camera a;
    // The two vectors are not perpendicular (their dot product is 0.3 + 0.1 - 0.08 = 0.32), so the
    // camera has to build its own frame, and the round trip starts from a rotation with no tidy
    // numbers.
    a.SetOrientation(Vec3d(0.3, 1.0, -0.2), Vec3d(1.0, 0.1, 0.4), nullptr);
    a.SetPosition(Vec3d(6000123.25, -4.5, 77.0), nullptr);
    const Quaternion q = a.GetRotation();
    Camera b;
    b.SetRotation(q);
    b.SetPosition(a.Position(), nullptr);
    EXPECT_EQ(b.GetRotation(), q);
    EXPECT_EQ(b.GetRight(), a.GetRight());
    EXPECT_EQ(b.GetDirection(), a.GetDirection());
    EXPECT_EQ(b.GetUp(), a.GetUp());
    // Every unit quaternion comes back bit for bit.
    for (const Quaternion& u : {Quaternion(0.0, 0.0, 0.0, 1.0), Quaternion(0.5, 0.5, 0.5, 0.5),
                                Quaternion(0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5))})
    {
        // The squares of sqrt(0.5) add up to 1 only within rounding, so a setter that changed even
        // the last bit of its input would fail the exact compare.
        b.SetRotation(u);
        EXPECT_EQ(b.GetRotation(), u);
        ExpectOrthonormal(b);
    }
}

TEST(Camera, OrientationKeepsUpAndMakesAnOrthonormalFrame)
{
    Camera c;
    // The direction leans 0.01 towards up. Up wins: that part is taken out of the direction,
    // leaving (0, 1, 0).
    c.SetOrientation(Vec3d(0.01, 1.0, 0.0), Vec3d(1.0, 0.0, 0.0), nullptr);
    ExpectOrthonormal(c);
    EXPECT_NEAR((c.GetUp() - Vec3d(1.0, 0.0, 0.0)).Length(), 0.0, 1e-12);
    EXPECT_NEAR((c.GetDirection() - Vec3d(0.0, 1.0, 0.0)).Length(), 0.0, 1e-12);
}

TEST(Camera, RotateTurnsTheFrameAboutAWorldAxis)
{
    // A quaternion (sin a x axis, cos a) turns by 2a, right-handed.
    const double a = 0.05;
    Camera c;
    // Looking along +y with up +z makes right +x. With a = 0.05 the first turn is 0.1 rad about
    // +x, so the direction becomes (0, cos 0.1, sin 0.1) and right stays put. The second is 0.1
    // rad about the world's z, which gives right a y of sin 0.1 and cannot change the z of up,
    // still cos 0.1.
    c.SetOrientation(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    c.Rotate(Quaternion(std::sin(a), 0.0, 0.0, std::cos(a)));
    ExpectOrthonormal(c);
    EXPECT_NEAR(c.GetDirection().z, std::sin(2.0 * a), 1e-12) << "about the right vector the view rises";
    EXPECT_NEAR(c.GetRight().x, 1.0, 1e-12);
    c.Rotate(Quaternion(0.0, 0.0, std::sin(a), std::cos(a)));
    EXPECT_NEAR(c.GetRight().y, std::sin(2.0 * a), 1e-12) << "about the vertical the view turns left";
    EXPECT_NEAR(c.GetUp().z, std::cos(2.0 * a), 1e-12);
    // A rotation and its inverse bring the frame back.
    const Quaternion q(0.1, -0.2, 0.3, std::sqrt(1.0 - 0.14));
    const Vec3d d = c.GetDirection();
    c.Rotate(q);
    c.Rotate(Quaternion(-q.x, -q.y, -q.z, q.w));
    EXPECT_NEAR((c.GetDirection() - d).Length(), 0.0, 1e-12);
}

// Heading counts whole turns, so 0.25 is 90 degrees. Roll counts half turns: 0.5 brings the right
// vector from level to straight down, which is 90 degrees. Pitch is 0 when level and -1 straight
// down.
TEST(Camera, PitchHeadingAndRollAgainstTheGround)
{
    // On the equator at +x: up +x, east +y, north +z.
    Camera c;
    c.SetPosition(Vec3d(6.0e6, 0.0, 0.0), nullptr);
    c.SetOrientation(0.0, 0.0);
    EXPECT_NEAR((c.GetDirection() - Vec3d(0.0, 0.0, 1.0)).Length(), 0.0, 1e-12) << "heading 0 looks north";
    EXPECT_NEAR((c.GetUp() - Vec3d(1.0, 0.0, 0.0)).Length(), 0.0, 1e-12);
    c.SetOrientation(0.0, 0.25);
    EXPECT_NEAR((c.GetDirection() - Vec3d(0.0, 1.0, 0.0)).Length(), 0.0, 1e-12) << "a quarter turn looks east";
    c.SetOrientation(-1.0, 0.25);
    EXPECT_NEAR((c.GetDirection() - Vec3d(-1.0, 0.0, 0.0)).Length(), 0.0, 1e-12) << "pitch -1 looks down";
    EXPECT_NEAR(c.GetHeading(), 0.25, 1e-12) << "straight down the heading is the up vector's";
    // No heading is passed, so the present one has to be kept. The camera still looks straight
    // down here, where the direction has no level part, so the 0.25 can only come from the up
    // vector.
    c.SetPitchRoll(0.0, 0.5);
    EXPECT_NEAR((c.GetRight() - Vec3d(-1.0, 0.0, 0.0)).Length(), 0.0, 1e-12) << "a half roll puts right down";
    EXPECT_NEAR(c.GetHeading(), 0.25, 1e-12);
    ExpectOrthonormal(c);

    // Anywhere, what is set reads back.
    c.SetPosition(Vec3d(1.0e6, -2.0e6, 3.0e6), nullptr);
    for (const double pitch : {-0.7, -0.2, 0.0, 0.4, 0.9})
        for (const double heading : {0.0, 0.1, 0.45, 0.8})
            for (const double roll : {-0.6, 0.0, 0.3})
            {
                c.SetOrientation(pitch, heading);
                c.SetPitchRoll(pitch, roll);
                EXPECT_NEAR(c.GetPitch(), pitch, 1e-9);
                // The remainder is the distance to the nearest whole turn, so a heading set to 0
                // may read back as 0.9999999999 and still pass.
                EXPECT_NEAR(std::remainder(c.GetHeading() - heading, 1.0), 0.0, 1e-9) << "a turn wraps";
                EXPECT_NEAR(c.GetRoll(), roll, 1e-9);
            }
    // A hair west of north stays below a whole turn.
    c.SetPosition(Vec3d(6.0e6, 0.0, 0.0), nullptr);
    // The heading is about -2e-16 / (2 pi) = -3e-17 of a turn. Adding 1 to wrap it rounds to
    // exactly 1.0 in a double, which is outside the range from 0 up to but not including 1.
    c.SetOrientation(Vec3d(0.0, -2e-16, 1.0), Vec3d(1.0, 0.0, 0.0), nullptr);
    EXPECT_GE(c.GetHeading(), 0.0);
    EXPECT_LT(c.GetHeading(), 1.0);
    const Quaternion q = c.GetRotation();
    // One NaN angle refuses the whole call, so the finite angle beside it must not be applied
    // either.
    c.SetOrientation(NaN, 0.0);
    c.SetPitchRoll(0.0, NaN);
    EXPECT_EQ(c.GetRotation(), q);
}

TEST(Camera, RefusesValuesThatWouldPoisonTheView)
{
    Camera c;
    c.SetPosition(Vec3d(1.0, 2.0, 3.0), nullptr);
    c.SetOrientation(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    const Quaternion q = c.GetRotation();
    // The aspect is never set in this test, so the value of a new camera serves as the reference.
    const double aspect = c.GetAspect();

    // Each call must leave the state as it was. The checks come once at the end, so a partial
    // change by any of the calls shows up there.
    c.SetPosition(Vec3d(NaN, 0.0, 0.0), nullptr);
    c.SetPosition(Vec3d(std::numeric_limits<double>::infinity(), 0.0, 0.0), nullptr);
    c.SetOrientation(Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    // Direction and up are both finite and non-zero, but being parallel they have a zero cross
    // product, so no right vector follows from them.
    c.SetOrientation(Vec3d(0.0, 0.0, 2.0), Vec3d(0.0, 0.0, 1.0), nullptr); // along up
    c.SetOrientation(Vec3d(NaN, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    c.SetRotation(Quaternion(0.0, 0.0, 0.0, 0.0));
    c.SetRotation(Quaternion(NaN, 0.0, 0.0, 1.0));
    c.SetAspect(0.0, nullptr);      // a view of zero height
    c.SetAspect(std::numeric_limits<double>::infinity(), nullptr);
    c.SetFieldOfView(NaN, nullptr);

    EXPECT_EQ(c.Position(), Vec3d(1.0, 2.0, 3.0));
    EXPECT_EQ(c.GetRotation(), q);
    EXPECT_EQ(c.GetAspect(), aspect);
    // The projection scales depend on the aspect and the field of view, so a refused value must
    // not have reached them either.
    EXPECT_TRUE(std::isfinite(c.fx) && std::isfinite(c.fy));
}

TEST(Camera, CompassHeadingTurnsAboutTheVerticalAndKeepsPitchAndRoll)
{
    Camera c;
    c.SetPosition(Vec3d(1.0e6, -2.0e6, 3.0e6), nullptr);
    c.SetOrientation(0.3, 0.1);
    c.SetPitchRoll(0.3, -0.2);
    // Headings outside one turn are accepted and wrap: 1.75 reads back as 0.75 and -0.1 as 0.9,
    // each a whole turn from what was set.
    for (const double heading : {0.0, 0.25, 0.6, 1.75, -0.1})
    {
        c.SetCompassHeading(heading);
        EXPECT_NEAR(std::remainder(c.GetCompassHeading() - heading, 1.0), 0.0, 1e-9) << heading;
        EXPECT_NEAR(c.GetPitch(), 0.3, 1e-9);
        EXPECT_NEAR(c.GetRoll(), -0.2, 1e-9);
        ExpectOrthonormal(c);
    }
    c.SetHeading(0.4);
    EXPECT_NEAR(c.GetHeading(), 0.4, 1e-9);
    EXPECT_EQ(c.GetCompassHeading(), c.GetHeading());
    const Quaternion q = c.GetRotation();
    c.SetHeading(NaN);
    c.SetCompassHeading(std::numeric_limits<double>::infinity());
    EXPECT_EQ(c.GetRotation(), q);
}

// The compass's E is east of the place texts: a step at a heading of a
// quarter turn lowers the longitude (positive west), three quarters raise
// it, and a step north raises the latitude; a place's direction and its
// longitude and latitude agree.
TEST(Camera, AStepAtEachCompassHeadingMovesThePlaceThatWay)
{
    const double degree = std::acos(-1.0) / 180.0;
    const struct
    {
        double heading;
        double longitudeSign; // of the change, positive west
        double latitudeSign;
    } steps[] = {{0.0, 0.0, 1.0}, {0.25, -1.0, 0.0}, {0.5, 0.0, -1.0}, {0.75, 1.0, 0.0}};
    for (const auto& step : steps)
    {
        Camera c;
        c.SetPosition(Vec3d(6.0e6, 0.0, 0.0), nullptr);
        // Starting 10 degrees off in both angles keeps the start clear of the equator and of
        // longitude 0.
        c.MoveToLongLat(-10.0 * degree, 10.0 * degree);
        c.SetOrientation(0.0, step.heading);
        // A level step of 1000 at a radius of 6.0e6 turns the place by 1000 / 6.0e6 rad, about
        // 0.0095 degrees, comfortably over the 0.005 asked for below.
        c.SetPosition(c.Position() + c.GetDirection() * 1000.0, nullptr);
        double longitude = 0.0, latitude = 0.0;
        c.GetLongLat(longitude, latitude);
        const double west = (longitude + 10.0 * degree) / degree;
        const double north = (latitude - 10.0 * degree) / degree;
        if (step.longitudeSign == 0.0)
            EXPECT_NEAR(west, 0.0, 1e-9) << step.heading;
        else
            EXPECT_GT(west * step.longitudeSign, 0.005) << step.heading;
        // This tolerance is wider than the one for longitude. A straight step east leaves the
        // circle of latitude and lowers the latitude by roughly 1.4e-7 degrees, while a step north
        // or south stays in the plane of its meridian.
        if (step.latitudeSign == 0.0)
            EXPECT_NEAR(north, 0.0, 1e-4) << step.heading;
        else
            EXPECT_GT(north * step.latitudeSign, 0.005) << step.heading;
        const Vec3d d = PlanetGeometry::GroundDirection(longitude, latitude);
        EXPECT_NEAR(DotProd(d, c.Position() / c.Position().Length()), 1.0, 1e-12);
    }
}

// Adds a planet with land and sea to the core fixture; a test calls the helper before it places a
// camera.
class CameraOverGround : public CoreTest
{
protected:
    static constexpr double Radius = 6.0e6;

    // Land of 500 m north of the equator, a sea floor 2000 m deep south of
    // it, and the ocean over it.
    void LandNorthSeaSouth()
    {
        auto geometry = std::make_unique<SettablePlanetGeometry>(Radius);
        // The field returns distances from the planet's centre, not heights over the radius:
        // 6000500 in the north and 5998000 in the south. The equator itself, with z at 0, counts
        // as sea.
        geometry->SetHeightField([](const Vec3d& p, double) { return Radius + (p.z > 0.0 ? 500.0 : -2000.0); });
        geometry->SetSeaLevel(0.0);
        core->SetPlanetGeometry(std::move(geometry));
        ASSERT_NE(core->Create(POcean::ID), nullptr);
    }
};

TEST_F(CameraOverGround, MovingToALongitudeAndLatitudeKeepsAltitudeAndAttitude)
{
    // Ground rising towards the north pole: 1000 at the equator, 5000 at the pole.
    auto geometry = std::make_unique<SettablePlanetGeometry>(6.0e6);
    geometry->SetHeightField([](const Vec3d& p, double) {
        const double l = p.Length();
        // |z| / l is the sine of the latitude, so the ground rises smoothly to the pole. The test
        // on l avoids dividing by zero at the centre.
        return 6.0e6 + 1000.0 + 4000.0 * (l > 0.0 ? std::fabs(p.z) / l : 0.0);
    });
    core->SetPlanetGeometry(std::move(geometry));
    Camera c;
    c.SetPosition(Vec3d(6.0e6 + 1000.0 + 250.0, 0.0, 0.0), nullptr);
    c.SetOrientation(-0.2, 0.35);
    c.SetPitchRoll(-0.2, 0.1);
    const double pi = std::acos(-1.0);
    struct Case
    {
        double longitude, latitude;
    };
    for (const Case& to : {Case{1.0, 0.5}, Case{-2.5, -1.2}, Case{0.0, 0.5 * pi}, Case{3.0, 0.0}})
    {
        // Each move starts where the last one ended, so the altitude of 250 has to be carried
        // through all four. At latitude 0.5 the ground is 1000 + 4000 * 0.479, about 2918 over the
        // radius, and the eye belongs near 3168.
        c.MoveToLongLat(to.longitude, to.latitude);
        double longitude = 0.0, latitude = 0.0;
        c.GetLongLat(longitude, latitude);
        EXPECT_NEAR(latitude, to.latitude, 1e-9);
        // At the pole every longitude names the same place, so it is compared only away from
        // there.
        if (std::fabs(to.latitude) < 1.5)
        {
            EXPECT_NEAR(std::remainder(longitude - to.longitude, 2.0 * pi), 0.0, 1e-9);
        }
        const Vec3d eye = c.Position();
        EXPECT_NEAR(eye.Length() - core->PlanetHeight(eye, 1.0), 250.0, 1e-6) << "the altitude over the ground stays";
        EXPECT_NEAR(c.GetPitch(), -0.2, 1e-9);
        EXPECT_NEAR(c.GetRoll(), 0.1, 1e-9);
        EXPECT_NEAR(std::remainder(c.GetHeading() - 0.35, 1.0), 0.0, 1e-9);
        ExpectOrthonormal(c);
    }
    c.SetLongLat(0.25, -0.5);
    double longitude = 0.0, latitude = 0.0;
    c.GetLongLat(longitude, latitude);
    EXPECT_NEAR(longitude, 0.25, 1e-9);
    EXPECT_NEAR(latitude, -0.5, 1e-9);
    const Vec3d eye = c.Position();
    c.MoveToLongLat(NaN, 0.0);
    EXPECT_EQ(c.Position(), eye);
}

// A place typed over the sea puts the eye as high over the sea's surface as
// it stood over the ground, never under the water over the sea floor.
TEST_F(CameraOverGround, OverTheSeaTheAltitudeCountsFromTheSurface)
{
    LandNorthSeaSouth();
    Camera c;
    c.SetPosition(Vec3d(std::cos(0.3), 0.0, std::sin(0.3)) * (Radius + 501.0), nullptr);
    // The sea floor here is 2000 below the surface. Counting the metre from the floor would leave
    // the eye at Radius - 1999.
    c.MoveToLongLat(0.4, -0.3);
    EXPECT_NEAR(c.Position().Length(), Radius + 1.0, 1e-6) << "a metre over the sea's surface";
    // The way back checks how the altitude is measured: taken from the sea floor it would be 2001
    // and put the eye at Radius + 2501.
    c.MoveToLongLat(0.8, 0.3);
    EXPECT_NEAR(c.Position().Length(), Radius + 501.0, 1e-6) << "a metre over the land again";
}

// The world's clip planes over the sea follow the eye's height over the
// water, as the view's navigation sets them.
TEST_F(CameraOverGround, OverTheSeaTheClipPlanesCountFromTheSurface)
{
    LandNorthSeaSouth();
    auto* camera = dynamic_cast<Camera*>(core->Create(Camera::ID));
    ASSERT_NE(camera, nullptr);
    core->SetCurrentCamera(camera);
    for (const double z : {-0.3, 0.3})
    {
        const Vec3d up(std::cos(z), 0.0, std::sin(z));
        const double surface = Radius + (z > 0.0 ? 500.0 : 0.0);
        camera->SetPosition(up * (surface + 200.0), nullptr);
        core->UpdateClipPlanes();
        // The near plane comes to half the height over the surface, 100 on both sides. Counted
        // from the sea floor the height would be 2200 and the plane 1100.
        EXPECT_NEAR(camera->nearClip, 0.1 * 5.0 * 200.0, 1e-6) << z;
    }
}

TEST(Camera, LoadRefusesAnEyeTooFarOutToNavigateBack)
{
    Camera keep;
    keep.SetPosition(Vec3d(7.0e6, 0.0, 0.0), nullptr);
    // The squared distance of 1e160 is no number; 1e16 is out of reach too.
    for (const double x : {1.0e160, -1.0e16, Camera::MaxEyeDistance * 1.000001})
    {
        Camera far;
        // The setter takes any finite position, and the distance limit applies when loading, so an
        // eye out of range can be saved and then refused.
        far.SetPosition(Vec3d(x, 0.0, 0.0), nullptr);
        const std::string bytes = BytesOf([&](VornOutputStream& out) { EXPECT_EQ(far.Save(out), 1); });
        std::istringstream buffer(bytes, std::ios::binary);
        VornInputStream in(buffer);
        EXPECT_EQ(keep.Load(in), 0) << x;
        EXPECT_EQ(keep.LoadError(), "Camera holds an eye position out of range") << x;
        EXPECT_EQ(keep.Position(), Vec3d(7.0e6, 0.0, 0.0));
    }
    // The bound itself still loads.
    Camera edge;
    // The limit is inclusive, and a camera that refused three loads must still accept a good one.
    edge.SetPosition(Vec3d(0.0, 0.0, Camera::MaxEyeDistance), nullptr);
    const std::string bytes = BytesOf([&](VornOutputStream& out) { EXPECT_EQ(edge.Save(out), 1); });
    std::istringstream buffer(bytes, std::ios::binary);
    VornInputStream in(buffer);
    EXPECT_EQ(keep.Load(in), 1);
    EXPECT_EQ(keep.Position(), Vec3d(0.0, 0.0, Camera::MaxEyeDistance));
}

TEST(Camera, ScreenRaysAndProjectionAgree)
{
    Camera c;
    c.SetPosition(Vec3d(10.0, 0.0, 0.0), nullptr);
    c.SetOrientation(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    c.SetAspect(2.0, nullptr);
    Vec3d origin, direction;
    c.ScreenRay(Vec2d(0.5, 0.5), origin, direction);
    EXPECT_EQ(origin, Vec3d(10.0, 0.0, 0.0));
    EXPECT_NEAR((direction - Vec3d(0.0, 1.0, 0.0)).Length(), 0.0, 1e-12);
    // The right edge of the image is half the field of view away.
    c.ScreenRay(Vec2d(1.0, 0.5), origin, direction);
    // The field of view is thus the horizontal one. The dot product is the cosine of the angle
    // because both vectors have length 1.
    EXPECT_NEAR(std::acos(direction % c.GetDirection()), 0.5 * c.GetFieldOfView(nullptr), 1e-12);
    EXPECT_NEAR(c.fx / c.fy, 2.0, 1e-12);
    for (const Vec2d& s : {Vec2d(0.1, 0.9), Vec2d(0.75, 0.2)})
    {
        Vec2d back;
        ASSERT_TRUE(c.ProjectToScreen(c.ScreenPoint(s, 123.0), back));
        EXPECT_NEAR(back.x, s.x, 1e-12);
        EXPECT_NEAR(back.y, s.y, 1e-12);
    }
    Vec2d behind;
    // The point lies 5 behind the eye on the view axis. Dividing by its negative depth alone would
    // put it at the centre of the screen, so the depth's sign has to be checked.
    EXPECT_FALSE(c.ProjectToScreen(Vec3d(10.0, -5.0, 0.0), behind));
}
