/*
 * Tests how objects are moved, turned and scaled through their matrices, and how rays find them,
 * from single shapes up to the picker that chooses among several. Points are row vectors
 * multiplied by the matrix on their right: rows 0 to 2 hold the images of the axes and row 3 the
 * translation. An object keeps its transform and the inverse side by side, and each step has to
 * change both together. Tests that need a core start and stop it themselves; the others work on
 * bare objects.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"
#include "VornCore/ScenePicker.h"
#include "VornTesting/MatrixCompare.h"

namespace
{
constexpr double Pi = 3.141592653589793;

Matrix Identity()
{
    Matrix m;
    m.SetIdentity();
    return m;
}

// A frame with axes (0, 1, 0), (-1, 0, 0), (0, 0, 1): the world turned a
// quarter about z, with a translation that must not count.
Matrix QuarterTurnFrame()
{
    Matrix f = Camera::RotationMatrix(Vec3d(0.0, 0.0, 1.0), Pi / 2.0);
    f.m[3][0] = 500.0;
    return f;
}

// Called after every single step, so an inverse that drifts from its transform is caught at the
// step that caused it.
void ExpectInverseExact(const Object& o)
{
    // transform · inverse: the inverse is applied after the transform.
    EXPECT_LT(LargestDifference(o.inverse * o.transform, Identity()), 1e-9);
}

// A unit sphere placed at (10, 0, 0), scaled by 2.
void PlaceSphere(SpherePrimitive& s, const Vec3d& at, double scale)
{
    // Scale on the diagonal, position in row 3, no turn: with scale 2 at (10, 0, 0) the sphere's
    // point (1, 0, 0) lands on (12, 0, 0).
    Matrix m = Identity();
    for (int k = 0; k < 3; ++k)
    {
        m.m[k][k] = scale;
        m.m[3][k] = at[k];
    }
    s.SetPlacement(m);
}
} // namespace

TEST(ObjectTransform, StepsPivotAboutTheCentreAlongTheFrameAxes)
{
    // The steps take a frame together with its inverse, and the caller has to supply a matching
    // pair.
    const Matrix quarter = QuarterTurnFrame();
    const Matrix quarterInverse = quarter.Invert();
    // Both cases run the same steps; only the world direction in which the frame's x axis points
    // tells them apart.
    struct Case
    {
        const char* name;
        Matrix frame, inverse;
        // The world direction of the frame's x axis.
        Vec3d xAxis;
    };
    const Case cases[] = {{"world", Identity(), Identity(), Vec3d(1.0, 0.0, 0.0)},
                          {"turned", quarter, quarterInverse, Vec3d(0.0, 1.0, 0.0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpherePrimitive s;
        PlaceSphere(s, Vec3d(10.0, 20.0, 30.0), 2.0);

        s.Translate(Vec3d(3.0, 0.0, 0.0), c.frame, c.inverse);
        // In the turned frame 3 along x is 3 along the world's y, so (10, 20, 30) moves to (10,
        // 23, 30). The frame's own translation of 500 must not show up.
        EXPECT_LT((s.WorldPosition() - (Vec3d(10.0, 20.0, 30.0) + c.xAxis * 3.0)).Length(), 1e-12);
        ExpectInverseExact(s);

        // A turn about the frame's x axis keeps the centre and the axis.
        const Vec3d centre = s.WorldPosition();
        s.Rotate(Vec3d(1.0, 0.0, 0.0), Pi / 2.0, c.frame, c.inverse);
        EXPECT_LT((s.WorldPosition() - centre).Length(), 1e-9);
        // The transform still holds the sphere's scale of 2, which is divided out to compare
        // directions. DirectionApply leaves the translation out.
        const Vec3d axisImage = c.xAxis.DirectionApply(s.transform) / 2.0;
        EXPECT_LT((axisImage - c.xAxis).Length(), 1e-12);
        ExpectInverseExact(s);

        // Scaling along the frame's x axis stretches the object along it only.
        s.Scale(Vec3d(3.0, 1.0, 1.0), c.frame, c.inverse);
        EXPECT_LT((s.WorldPosition() - centre).Length(), 1e-9);
        // The unit point on the axis stood 2 from the centre through the sphere's scale, and
        // tripling that gives 6. Here the translation does count, so the centre is subtracted.
        EXPECT_NEAR((c.xAxis * s.transform - centre).Length(), 6.0, 1e-9);
        ExpectInverseExact(s);
    }
}

TEST(ObjectTransform, RotationIsRightHandedAndObjectSpaceFollowsTheObject)
{
    SpherePrimitive s;
    // The object turned a quarter about z: its own x axis is world y.
    s.SetPlacement(Camera::RotationMatrix(Vec3d(0.0, 0.0, 1.0), Pi / 2.0));
    EXPECT_LT((Vec3d(1.0, 0.0, 0.0).DirectionApply(s.transform) - Vec3d(0.0, 1.0, 0.0)).Length(), 1e-12);
    // A quarter about its own x (world y) takes world z to world x.
    s.Rotate(Vec3d(1.0, 0.0, 0.0), Pi / 2.0, s.transform, s.inverse);
    // The object's own transform and inverse served as the frame, so the axis (1, 0, 0) meant its
    // own x and not the world's.
    EXPECT_LT((Vec3d(0.0, 0.0, 1.0).DirectionApply(s.transform) - Vec3d(1.0, 0.0, 0.0)).Length(), 1e-12);
}

TEST(ObjectTransform, TinyScaleKeepsAWorkingInverseAndZeroIsRefused)
{
    SpherePrimitive s;
    PlaceSphere(s, Vec3d(100.0, 0.0, 0.0), 1.0);
    const Matrix before = s.transform;
    s.Scale(Vec3d(0.0, 1.0, 1.0), Identity(), Identity());
    // A factor of zero on even one axis would leave a matrix without an inverse, so the whole step
    // is refused and the transform stays exactly as it was.
    EXPECT_EQ(s.transform, before);

    // Three factors of 1e-10 bring the determinant down to 1e-30. An inversion that took so small
    // a value for zero would fail here.
    s.Scale(Vec3d(1e-10, 1e-10, 1e-10), Identity(), Identity());
    s.FinishTransform();
    EXPECT_NEAR(s.transform.m[0][0], 1e-10, 1e-22);
    // The inverse still maps the world back: the sphere's surface point.
    const Vec3d surface = Vec3d(1.0, 0.0, 0.0) * s.transform;
    EXPECT_LT((surface * s.inverse - Vec3d(1.0, 0.0, 0.0)).Length(), 1e-6);
    Vec3d hit;
    EXPECT_TRUE(s.RayTest(Vec3d(100.0, 0.0, -5.0), Vec3d(0.0, 0.0, 1.0), hit));
    // Only 1e-9 off the centre, yet ten times the sphere's radius of 1e-10, so it has to miss.
    EXPECT_FALSE(s.RayTest(Vec3d(100.0, 1e-9, -5.0), Vec3d(0.0, 0.0, 1.0), hit));
}

TEST(ObjectTransform, TransformDoneTellsTheViewersAndMarksTheWorld)
{
    Core* core = VornInitialize(std::string());
    SpherePrimitive s;
    struct Viewer : ParamObjUICallback
    {
        int seen = 0;
        void HaveChanged(int) override { ++seen; }
    } viewer;
    s.RegisterCallback(&viewer);
    // Cleared first, so the mark found below can only come from TransformDone.
    core->SetModified(false);
    s.TransformDone();
    EXPECT_EQ(viewer.seen, 1);
    EXPECT_TRUE(core->IsModified());
    // The viewer is destroyed before the sphere, which would otherwise be left holding a pointer
    // to it.
    s.DeRegisterCallback(&viewer);
    VornUninitialize(core);
}

TEST(PrimitiveRayTest, ScaledSphereIsHitOnItsSurfaceFromOutsideAndInside)
{
    SpherePrimitive s;
    PlaceSphere(s, Vec3d(10.0, 0.0, 0.0), 2.0);
    // The sphere has radius 2 around x = 10. From the origin it is hit at 10 - 2 = 8, and from its
    // centre the ray meets the surface on the way out, at y = 2. A ray 2.5 to the side misses, and
    // so does one that starts beyond the sphere and looks away.
    struct Case
    {
        Vec3d origin, direction;
        bool hits;
        Vec3d point;
    };
    const Case cases[] = {
        {Vec3d(0.0, 0.0, 0.0), Vec3d(1.0, 0.0, 0.0), true, Vec3d(8.0, 0.0, 0.0)},
        {Vec3d(10.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), true, Vec3d(10.0, 2.0, 0.0)},
        {Vec3d(0.0, 2.5, 0.0), Vec3d(1.0, 0.0, 0.0), false, Vec3d()},
        {Vec3d(20.0, 0.0, 0.0), Vec3d(1.0, 0.0, 0.0), false, Vec3d()},
    };
    for (const Case& c : cases)
    {
        Vec3d hit;
        ASSERT_EQ(s.RayTest(c.origin, c.direction, hit), c.hits);
        if (c.hits)
        {
            EXPECT_LT((hit - c.point).Length(), 1e-9);
        }
    }
    // The base class has no shape, so it is never hit, and it doesn't take the key either.
    RenderObject plain;
    Vec3d hit;
    EXPECT_FALSE(plain.RayTest(Vec3d(0.0, 0.0, -5.0), Vec3d(0.0, 0.0, 1.0), hit));
    EXPECT_EQ(plain.KeyAction('G'), 0);
}

TEST(FarObjectPicking, SunMoonAndRingAreHitWhereTheyStandAndTurnAboutThePlanet)
{
    Core* core = VornInitialize(std::string());
    const Vec3d eye(0.0, 0.0, 6.0e6);
    Vec3d hit;

    Sun sun;
    EXPECT_TRUE(sun.RayTest(eye, Vec3d(0.0, 0.0, 1.0), hit));
    // About 1.15 degrees away from the sun's direction, made unit length; that is enough to miss
    // the disc.
    const Vec3d off = Vec3d(0.02, 0.0, 1.0) / Vec3d(0.02, 0.0, 1.0).Length();
    EXPECT_FALSE(sun.RayTest(eye, off, hit));
    sun.RotateBy(Camera::RotationMatrix(Vec3d(0.0, 1.0, 0.0), Pi / 2.0));
    EXPECT_LT((sun.Direction() - Vec3d(1.0, 0.0, 0.0)).Length(), 1e-12);
    EXPECT_TRUE(sun.RayTest(eye, Vec3d(1.0, 0.0, 0.0), hit));

    Moon moon;
    // At its distance along its placement's direction row: (0, 3.8e8, 0).
    EXPECT_TRUE(moon.RayTest(Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), hit));
    // The hit is on the near side, so the radius of 1.7e6 comes off the distance of 3.8e8.
    EXPECT_NEAR(hit.y, 3.8e8 - 1.7e6, 1.0);
    // A quarter turn backwards about z takes the moon from the world's y to x, so the old
    // direction misses and the new one hits.
    moon.RotateBy(Camera::RotationMatrix(Vec3d(0.0, 0.0, 1.0), -Pi / 2.0));
    EXPECT_FALSE(moon.RayTest(Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), hit));
    EXPECT_TRUE(moon.RayTest(Vec3d(0.0, 0.0, 0.0), Vec3d(1.0, 0.0, 0.0), hit));

    PRing ring;
    // Equatorial, from 9e6 to 1.4e7 out: looking down at the band and at the gap.
    EXPECT_TRUE(ring.RayTest(Vec3d(1.0e7, 0.0, 1.0e6), Vec3d(0.0, 0.0, -1.0), hit));
    EXPECT_NEAR(hit.z, 0.0, 1e-6);
    EXPECT_FALSE(ring.RayTest(Vec3d(8.0e6, 0.0, 1.0e6), Vec3d(0.0, 0.0, -1.0), hit));
    // The same point over the band, but looking up: the ring's plane lies behind the ray.
    EXPECT_FALSE(ring.RayTest(Vec3d(1.0e7, 0.0, 1.0e6), Vec3d(0.0, 0.0, 1.0), hit));
    VornUninitialize(core);
}

TEST(ScenePicker, NearestHitWinsFiltersSkipAndTiesGoToTheFirst)
{
    Camera camera;
    camera.SetPosition(Vec3d(0.0, 0.0, 0.0), nullptr);
    camera.SetOrientation(Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    SpherePrimitive nearSphere, farSphere, twin;
    PlaceSphere(nearSphere, Vec3d(10.0, 0.0, 0.0), 1.0);
    PlaceSphere(farSphere, Vec3d(20.0, 0.0, 0.0), 1.0);
    PlaceSphere(twin, Vec3d(10.0, 0.0, 0.0), 1.0);
    TList<RenderObject*> list;
    // The farther sphere goes in first, so being first in the list can't be what wins. The near
    // one and its twin are equally far, and there the earlier entry has to be kept.
    list.Add(&farSphere);
    list.Add(&nearSphere);
    list.Add(&twin);
    const Vec2d centre(0.5, 0.5);
    Vec3d hit;
    // An empty filter lets every object through. The near sphere's surface is at 10 - 1 = 9.
    EXPECT_EQ(ScenePicker::Nearest(list, camera, centre, {}, hit), &nearSphere);
    EXPECT_LT((hit - Vec3d(9.0, 0.0, 0.0)).Length(), 1e-9);
    const ScenePicker::Filter notNear = [&](const RenderObject& o) { return &o != &nearSphere && &o != &twin; };
    EXPECT_EQ(ScenePicker::Nearest(list, camera, centre, notNear, hit), &farSphere);
    // Off to the side nothing is hit.
    EXPECT_EQ(ScenePicker::Nearest(list, camera, Vec2d(0.95, 0.5), {}, hit), nullptr);
}

TEST(ScenePicker, PickTestsTheVisibleSceneObjects)
{
    Core* core = VornInitialize(std::string());
    Camera camera;
    camera.SetOrientation(Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    auto* sphere = new SpherePrimitive;
    PlaceSphere(*sphere, Vec3d(10.0, 0.0, 0.0), 1.0);
    // Pick takes no list of its own, so the sphere has to be in the core to be found. No camera
    // means no hit rather than a crash, and a hidden object can't be picked.
    core->Add(sphere);
    Vec3d hit;
    EXPECT_TRUE(ScenePicker::Pick(Vec2d(0.5, 0.5), &camera, hit));
    EXPECT_FALSE(ScenePicker::Pick(Vec2d(0.5, 0.5), nullptr, hit));
    sphere->SetVisible(false);
    EXPECT_FALSE(ScenePicker::Pick(Vec2d(0.5, 0.5), &camera, hit));
    VornUninitialize(core);
}

TEST(CameraRotation, RightHandedAndIdentityForNoAxis)
{
    // The axis is 2 long; the result must still be a pure quarter turn, so the length of the axis
    // must not matter.
    const Matrix r = Camera::RotationMatrix(Vec3d(0.0, 0.0, 2.0), Pi / 2.0);
    EXPECT_LT((Vec3d(1.0, 0.0, 0.0).DirectionApply(r) - Vec3d(0.0, 1.0, 0.0)).Length(), 1e-12);
    // An axis without a direction or an angle that is not a number gives exactly the identity, so
    // bad input turns nothing and no NaN gets into a placement.
    EXPECT_EQ(Camera::RotationMatrix(Vec3d(0.0, 0.0, 0.0), 1.0), Identity());
    EXPECT_EQ(Camera::RotationMatrix(Vec3d(1.0, 0.0, 0.0), std::nan("")), Identity());
}
