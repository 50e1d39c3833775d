// Placing a new object by a click: upright on the planet, its position the
// point exactly, sized from the eye; scale handles that reach zero.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Primitive.h"

namespace
{
// Each kind listed here must come out of Create as both a PendingObject and an Object, or the test
// over them stops.
const unsigned PlaceableKinds[] = {
    SpherePrimitive::ID, BoxPrimitive::ID,       CylinderPrimitive::ID, ConePrimitive::ID,
    TorusPrimitive::ID,  RectanglePrimitive::ID, PyramidPrimitive::ID,  CirclePrimitive::ID,
    MarkerPrimitive::ID, HeightMapPrimitive::ID, SquareScatterfall::ID, CircleScatterfall::ID,
    RiverScatterfall::ID, PointLightID,          SpotLightID};

// Measures the miss as a share of the distance from the origin: at a length of 6.0e6, a bound of
// 1e-6 allows 6.0. The wanted point must not be the origin, since its length is the divisor.
double RelativeError(const Vec3d& got, const Vec3d& want) { return (got - want).Length() / want.Length(); }

// Rows 0 to 2 of a transform are the object's axes, scale included, and row 3 is its position.
Vec3d Row(const Matrix& m, int r) { return Vec3d(m.m[r][0], m.m[r][1], m.m[r][2]); }

class Placement : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_EQ(core->Initialize(nullptr), 1);
        camera = core->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        // The planet's centre is the origin, so the camera's normalized position is the upward
        // direction, and ground is the surface point on the line from the centre to the camera.
        const Vec3d up = camera->Position() / camera->Position().Length();
        ground = up * core->PlanetRadius();
    }

    Camera* camera = nullptr;
    Vec3d ground;
};
} // namespace

TEST_F(Placement, EveryKindStandsUprightWithItsPositionAtThePointAndASizeSeenFromTheEye)
{
    for (unsigned id : PlaceableKinds)
    {
        Plugged* made = core->Create(id);
        auto* pending = dynamic_cast<PendingObject*>(made);
        auto* object = dynamic_cast<Object*>(made);
        ASSERT_NE(pending, nullptr) << std::hex << id;
        ASSERT_NE(object, nullptr);
        // Turned away from the planet's frame, as a stale frame would be.
        Matrix frame = core->PlanetSpace(ground);
        // Puts a wrong position into the frame: PlaceAt must take only the axes from it and the
        // position from the point.
        frame.m[3][0] = 99.0;
        ASSERT_EQ(pending->PlaceAt(frame, ground, Ctx()), 1);
        EXPECT_LE(RelativeError(object->Centre(), ground), 1e-6) << std::hex << id;
        EXPECT_LE(RelativeError(object->WorldPosition(), ground), 1e-6) << std::hex << id;
        const Vec3d up = Row(object->transform, 2);
        // The dot product of two unit vectors is 1.0 only when they point the same way, so this
        // tests the tilt whatever the size.
        EXPECT_NEAR((up / up.Length()) % (ground / ground.Length()), 1.0, 1e-12) << std::hex << id;
        const double distance = (ground - camera->Position()).Length();
        const double size = up.Length();
        // The bounds scale with the distance to the eye: at 1000 units the size has to lie between
        // 2 and 500.
        EXPECT_GT(size, 0.002 * distance) << std::hex << id;
        EXPECT_LT(size, 0.5 * distance) << std::hex << id;
        // The matrix and its inverse agree.
        const Vec3d back = (ground * object->inverse) * object->transform;
        EXPECT_LE(RelativeError(back, ground), 1e-9);

        // Following the pointer keeps the turn and size.
        const Vec3d moved = ground + Row(frame, 0) * 250.0;
        ASSERT_EQ(pending->MoveTo(moved, Ctx()), 1);
        EXPECT_EQ(object->Centre(), moved);
        // Compared exactly, since a move may change only the position and must not recompute the
        // axes.
        EXPECT_EQ(Row(object->transform, 2), up);
        const Vec3d last = ground - Row(frame, 1) * 80.0;
        ASSERT_EQ(pending->FinishAt(last, Ctx()), 1);
        EXPECT_EQ(object->Centre(), last);
    }
}

TEST_F(Placement, TheSizeFollowsTheEyeDistanceAndAPointAtTheEyeStillGivesAUsableObject)
{
    auto* box = dynamic_cast<BoxPrimitive*>(core->Create(BoxPrimitive::ID));
    const Vec3d eye = camera->Position();
    const Vec3d direction = (ground - eye) / (ground - eye).Length();
    box->PlaceAt(core->PlanetSpace(ground), eye + direction * 100.0, Ctx());
    const double near = box->SizeFactor();
    box->PlaceAt(core->PlanetSpace(ground), eye + direction * 400.0, Ctx());
    // The distance goes from 100 to 400, so the size must grow by the same factor of 4.
    EXPECT_NEAR(box->SizeFactor(), 4.0 * near, 1e-9 * near);
    // At the eye the distance is zero; a size taken straight from it would be zero too and leave a
    // matrix without an inverse.
    ASSERT_EQ(box->PlaceAt(core->PlanetSpace(eye), eye, Ctx()), 1);
    EXPECT_GT(box->SizeFactor(), 0.0);
    EXPECT_TRUE(std::isfinite(box->inverse.m[0][0]));
}

TEST_F(Placement, PointsThatAreNotFiniteAreRefusedAndTheObjectStaysWhereItWas)
{
    auto* cone = dynamic_cast<ConePrimitive*>(core->Create(ConePrimitive::ID));
    ASSERT_EQ(cone->PlaceAt(core->PlanetSpace(ground), ground, Ctx()), 1);
    const Matrix before = cone->transform;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Vec3d& bad : {Vec3d(nan, 0.0, 0.0), Vec3d(0.0, inf, 0.0)})
    {
        EXPECT_EQ(cone->PlaceAt(core->PlanetSpace(ground), bad, Ctx()), 0);
        EXPECT_EQ(cone->MoveTo(bad, Ctx()), 0);
        EXPECT_EQ(cone->FinishAt(bad, Ctx()), 0);
        // Compared row by row with the earlier copy; a NaN that slipped in would fail here, as it
        // is unequal even to itself.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Row(cone->transform, r), Row(before, r));
    }
}

TEST(ObjectScale, ATinyScaleKeepsAnExactFiniteInverseAndZeroIsRefused)
{
    SpherePrimitive sphere;
    Matrix m;
    m.SetIdentity();
    m.m[3][0] = 6.0e6;
    sphere.SetPlacement(m);
    Matrix world;
    world.SetIdentity();
    sphere.Scale(Vec3d(1e-10, 1.0, 1e-10), world, world);
    sphere.FinishTransform();
    EXPECT_DOUBLE_EQ(sphere.transform.m[0][0], 1e-10);
    EXPECT_DOUBLE_EQ(sphere.inverse.m[0][0], 1e10);
    EXPECT_DOUBLE_EQ(sphere.inverse.m[2][2], 1e10);
    // The scale works about the object's own position. About the world origin, 6.0e6 times 1e-10
    // would have pulled it to 0.0006.
    EXPECT_EQ(sphere.Centre(), Vec3d(6.0e6, 0.0, 0.0));
    const Matrix product = sphere.transform * sphere.inverse;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(product.m[r][k], r == k ? 1.0 : 0.0, 1e-12);

    const Matrix before = sphere.transform;
    // Zero has no reciprocal, NaN spreads to the whole matrix, and 1e-320 is nonzero but its
    // reciprocal overflows a double. Each is refused as a whole, so the valid factors beside it
    // aren't applied either.
    for (const Vec3d& refused : {Vec3d(0.0, 1.0, 1.0), Vec3d(1.0, std::numeric_limits<double>::quiet_NaN(), 1.0),
                                 Vec3d(1e-320, 1.0, 1.0)})
    {
        sphere.Scale(refused, world, world);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(sphere.transform.m[r][k], before.m[r][k]);
    }
    // A further tiny step still inverts (1e-20 overall).
    sphere.Scale(Vec3d(1e-10, 1.0, 1.0), world, world);
    // The inverse is read only after this call, here as in the first step. The limit applies to
    // each factor: two steps of 1e-10 are accepted and give an inverse of 1e20.
    sphere.FinishTransform();
    EXPECT_DOUBLE_EQ(sphere.inverse.m[0][0], 1e20);
}
