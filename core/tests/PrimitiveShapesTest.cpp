// The create panel's kinds: ray tests against known hits, in place and
// through a far, turned and scaled placement; boxes and triangle meshes.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Primitive.h"
#include "world/CoreLights.h"

namespace
{
constexpr double VolumePi = 3.14159265358979323846;

// Builds a shape directly, with no core or registry, in its default placement. An id not listed
// gives null.
std::unique_ptr<Object> Make(unsigned id)
{
    switch (id)
    {
    case SpherePrimitive::ID: return std::make_unique<SpherePrimitive>();
    case BoxPrimitive::ID: return std::make_unique<BoxPrimitive>();
    case CylinderPrimitive::ID: return std::make_unique<CylinderPrimitive>();
    case ConePrimitive::ID: return std::make_unique<ConePrimitive>();
    case TorusPrimitive::ID: return std::make_unique<TorusPrimitive>();
    case RectanglePrimitive::ID: return std::make_unique<RectanglePrimitive>();
    case PyramidPrimitive::ID: return std::make_unique<PyramidPrimitive>();
    case CirclePrimitive::ID: return std::make_unique<CirclePrimitive>();
    case MarkerPrimitive::ID: return std::make_unique<MarkerPrimitive>();
    case HeightMapPrimitive::ID: return std::make_unique<HeightMapPrimitive>();
    case SquareScatterfall::ID: return std::make_unique<SquareScatterfall>();
    case CircleScatterfall::ID: return std::make_unique<CircleScatterfall>();
    case RiverScatterfall::ID: return std::make_unique<RiverScatterfall>();
    case PointLight::ID: return std::make_unique<PointLight>();
    case SpotLight::ID: return std::make_unique<SpotLight>();
    default: return nullptr;
    }
}

// Render objects and lights each have a RayTest of their own, so the object's type picks which to
// call. The reference cast throws std::bad_cast for an object that is neither.
bool RayTest(const Object& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    if (const auto* render = dynamic_cast<const RenderObject*>(&object))
        return render->RayTest(origin, direction, hit);
    return dynamic_cast<const Light&>(object).RayTest(origin, direction, hit);
}

// One ray and its outcome; expected is ignored when hits is false. The cone shows how the points
// follow from the shape: its tip is at z = 1 and its radius is 1 at z = -1, so the radius at
// height z is (1 - z) / 2, and a ray down at x = 0.9 meets it at z = -0.8.
struct RayCase
{
    unsigned id;
    Vec3d origin, direction;
    bool hits;
    Vec3d expected;
};

// These must stay above Cases, which copies them: globals in one source file are initialised from
// top to bottom.
const Vec3d Down(0.0, 0.0, -1.0);
const Vec3d Up(0.0, 0.0, 1.0);
const Vec3d West(-1.0, 0.0, 0.0);
// Stands for no expected point, and also serves as a direction of length zero further down.
const Vec3d None(0.0, 0.0, 0.0);

// Object-space rays and where they meet each shape (README: shapes).
const RayCase Cases[] = {
    {SpherePrimitive::ID, {0, 0, 5}, Down, true, {0, 0, 1}},
    {SpherePrimitive::ID, {2, 0, 5}, Down, false, None},
    {BoxPrimitive::ID, {5, 0.5, 0.5}, West, true, {1, 0.5, 0.5}},
    {BoxPrimitive::ID, {0.9, 0.9, 5}, Down, true, {0.9, 0.9, 1}},
    {BoxPrimitive::ID, {0, 0, 0}, Up, true, {0, 0, 1}},
    {BoxPrimitive::ID, {1.1, 0, 5}, Down, false, None},
    {CylinderPrimitive::ID, {5, 0, 0.5}, West, true, {1, 0, 0.5}},
    {CylinderPrimitive::ID, {0.5, 0, 5}, Down, true, {0.5, 0, 1}},
    {CylinderPrimitive::ID, {0.5, 0, -5}, Up, true, {0.5, 0, -1}},
    {CylinderPrimitive::ID, {5, 0, 1.5}, West, false, None},
    {ConePrimitive::ID, {0, 0, 5}, Down, true, {0, 0, 1}},
    {ConePrimitive::ID, {5, 0, 0}, West, true, {0.5, 0, 0}},
    {ConePrimitive::ID, {0.5, 0, -5}, Up, true, {0.5, 0, -1}},
    {ConePrimitive::ID, {0.9, 0, 5}, Down, true, {0.9, 0, -0.8}},
    {ConePrimitive::ID, {5, 0, 1.5}, West, false, None},
    {TorusPrimitive::ID, {5, 0, 0}, West, true, {1.3, 0, 0}},
    {TorusPrimitive::ID, {1, 0, 5}, Down, true, {1, 0, 0.3}},
    {TorusPrimitive::ID, {0, 0, 5}, Down, false, None},
    {TorusPrimitive::ID, {0, 5, 0}, {0, -1, 0}, true, {0, 1.3, 0}},
    {RectanglePrimitive::ID, {0.5, -0.5, 5}, Down, true, {0.5, -0.5, 0}},
    {RectanglePrimitive::ID, {0.5, -0.5, -5}, Up, true, {0.5, -0.5, 0}},
    {RectanglePrimitive::ID, {1.5, 0, 5}, Down, false, None},
    {PyramidPrimitive::ID, {0, 0, 5}, Down, true, {0, 0, 1}},
    {PyramidPrimitive::ID, {0.5, 0, 5}, Down, true, {0.5, 0, 0}},
    {PyramidPrimitive::ID, {5, 0, -0.5}, West, true, {0.75, 0, -0.5}},
    {PyramidPrimitive::ID, {0.9, 0.9, -5}, Up, true, {0.9, 0.9, -1}},
    {PyramidPrimitive::ID, {0.9, 0.9, 5}, {0, 0, -1}, true, {0.9, 0.9, -0.8}},
    {CirclePrimitive::ID, {0.5, 0.5, 5}, Down, true, {0.5, 0.5, 0}},
    {CirclePrimitive::ID, {0.8, 0.8, 5}, Down, false, None},
    {MarkerPrimitive::ID, {0, 0, 5}, Down, true, {0, 0, 1}},
    {MarkerPrimitive::ID, {5, 0, 0.5}, West, true, {0.125, 0, 0.5}},
    {MarkerPrimitive::ID, {5, 0, -0.1}, West, false, None},
    {HeightMapPrimitive::ID, {-0.9, 0.9, 5}, Down, true, {-0.9, 0.9, 0}},
    {HeightMapPrimitive::ID, {0, 1.2, 5}, Down, false, None},
    {SquareScatterfall::ID, {0.9, 0.9, 5}, Down, true, {0.9, 0.9, 0}},
    {CircleScatterfall::ID, {0.9, 0.9, 5}, Down, false, None},
    {CircleScatterfall::ID, {0.6, 0.6, 5}, Down, true, {0.6, 0.6, 0}},
    {RiverScatterfall::ID, {0.5, 0.1, 5}, Down, true, {0.5, 0.1, 0}},
    {RiverScatterfall::ID, {0.5, 0.3, 5}, Down, false, None},
    {PointLight::ID, {0, -5, 0}, {0, 1, 0}, true, {0, -1, 0}},
    {SpotLight::ID, {0, 0, 5}, Down, true, {0, 0, 1}},
    {SpotLight::ID, {1.5, 0, 5}, Down, false, None},
};

// Far out on the planet, turned and scaled unevenly.
Matrix FarPlacement()
{
    // The axis (1, 2, 3) has length sqrt(14), so dividing by that makes it a unit vector.
    const Matrix turn = Camera::RotationMatrix(Vec3d(1.0, 2.0, 3.0) / std::sqrt(14.0), 0.7);
    Matrix scale;
    scale.SetIdentity();
    scale.m[0][0] = 3.0;
    scale.m[1][1] = 0.5;
    // With 3 along x, one axis is stretched 1500 times as much as this one, so code that assumes
    // an even scale gives wrong hits.
    scale.m[2][2] = 2e-3;
    Matrix m = turn * scale;
    // The position is written after the product, so neither the turn nor the scale changes it.
    m.m[3][0] = 6.0e6;
    m.m[3][1] = -1234.5;
    m.m[3][2] = 42.0;
    return m;
}

void ExpectNear(const Vec3d& got, const Vec3d& want, double tolerance, const char* what, unsigned id)
{
    // A NaN coordinate makes the length NaN, and as no comparison with NaN holds, the check then
    // fails too.
    EXPECT_LE((got - want).Length(), tolerance) << what << " 0x" << std::hex << id << std::dec << ": got (" << got.x
                                                << ", " << got.y << ", " << got.z << ") want (" << want.x << ", "
                                                << want.y << ", " << want.z << ")";
}
} // namespace

TEST(PrimitiveShapes, RaysMeetEachShapeWhereItsGeometrySays)
{
    for (const RayCase& c : Cases)
    {
        auto object = Make(c.id);
        ASSERT_NE(object, nullptr);
        // Starting from NaN exposes a ray test that reports a hit without writing the point.
        Vec3d hit(NAN, NAN, NAN);
        // A wrong answer ends the whole test here, since the point would then mean nothing.
        ASSERT_EQ(RayTest(*object, c.origin, c.direction, hit), c.hits) << std::hex << c.id;
        if (c.hits)
            ExpectNear(hit, c.expected, 1e-9, "in place", c.id);
    }
}

TEST(PrimitiveShapes, APlacementMovesTheHitWithTheShapeExactly)
{
    const Matrix m = FarPlacement();
    for (const RayCase& c : Cases)
    {
        auto object = Make(c.id);
        object->SetPlacement(m);
        // A longer world ray must give the same point: the test is in world units.
        const Vec3d origin = c.origin * m;
        const Vec3d direction = c.direction.DirectionApply(m) * 7.0;
        Vec3d hit;
        ASSERT_EQ(RayTest(*object, origin, direction, hit), c.hits) << std::hex << c.id;
        if (c.hits)
            ExpectNear(hit, c.expected * m, 1e-6, "placed", c.id);
    }
}

TEST(PrimitiveShapes, RaysThatStartPastTheShapeOrRunAlongsideMiss)
{
    for (unsigned id : {SpherePrimitive::ID, BoxPrimitive::ID, CylinderPrimitive::ID, ConePrimitive::ID,
                        TorusPrimitive::ID, PyramidPrimitive::ID, MarkerPrimitive::ID})
    {
        auto object = Make(id);
        Vec3d hit;
        // The start lies above each shape and the ray leads away, so a hit would have to lie
        // behind the origin.
        EXPECT_FALSE(RayTest(*object, Vec3d(0.0, 0.0, 5.0), Up, hit)) << std::hex << id;
        // A direction of length zero must count as a miss and not lead to a division by zero.
        EXPECT_FALSE(RayTest(*object, Vec3d(0.0, 0.0, 5.0), None, hit)) << std::hex << id;
    }
    // Flat shapes seen edge on.
    for (unsigned id : {RectanglePrimitive::ID, CirclePrimitive::ID, SquareScatterfall::ID, RiverScatterfall::ID})
    {
        Vec3d hit;
        // The ray runs within the plane z = 0 that holds the shape, where no single meeting point
        // exists. The temporary object lives until the end of this statement, so passing a
        // reference to it is fine.
        EXPECT_FALSE(RayTest(*Make(id), Vec3d(5.0, 0.0, 0.0), West, hit)) << std::hex << id;
    }
}

// The signed volume of a closed mesh: positive when its faces point out.
double Volume(const std::vector<Vec3d>& v, const std::vector<unsigned>& i)
{
    // Each triangle forms a tetrahedron with the origin, and the triple product is six times its
    // signed volume. Parts outside the mesh cancel between near and far faces. For the corners
    // (1,0,0), (0,1,0) and (0,0,1) the product is 1 and the volume 1/6.
    double sum = 0.0;
    // Writing the limit as k + 2 < size skips an empty list, where size - 2 would wrap round to a
    // huge number.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3)
        sum += v[i[k]] % (v[i[k + 1]] ^ v[i[k + 2]]);
    return sum / 6.0;
}

TEST(PrimitiveShapes, MeshesFillTheirBoxesAndSolidsFaceOutwardsWithTheirVolume)
{
    struct Solid
    {
        unsigned id;
        double volume; // 0 for flat shapes
    };
    // The torus has a ring of radius 1 around its axis and a tube of 0.3, which is why a ray along
    // x meets it at 1.3. Its volume is 2 * pi^2 * 0.3^2, about 1.78.
    const double tube = 0.3;
    // The volumes follow from shapes that reach from -1 to 1: a box of 2 * 2 * 2 = 8, and a
    // pyramid with a third of that. The marker is a cone of height 1 and radius 0.25, whose square
    // is the 0.0625.
    const Solid solids[] = {
        {SpherePrimitive::ID, 4.0 / 3.0 * VolumePi},  {BoxPrimitive::ID, 8.0},
        {CylinderPrimitive::ID, 2.0 * VolumePi},      {ConePrimitive::ID, 2.0 * VolumePi / 3.0},
        {TorusPrimitive::ID, 2.0 * VolumePi * VolumePi * tube * tube}, {PyramidPrimitive::ID, 8.0 / 3.0},
        {MarkerPrimitive::ID, VolumePi * 0.0625 / 3.0}, {RectanglePrimitive::ID, 0.0},
        {CirclePrimitive::ID, 0.0},             {HeightMapPrimitive::ID, 0.0},
    };
    for (const Solid& s : solids)
    {
        auto object = Make(s.id);
        const auto& render = dynamic_cast<const RenderObject&>(*object);
        std::vector<Vec3d> v;
        std::vector<unsigned> i;
        ASSERT_TRUE(render.ObjectTriangles(v, i)) << std::hex << s.id;
        ASSERT_EQ(i.size() % 3, 0u);
        ASSERT_FALSE(i.empty());
        const BBox3d box = render.BoundingBox();
        // Starts from a real vertex and not from zero, which would wrongly put the origin inside
        // the box of a shape that lies away from it.
        BBox3d extent(v[0], v[0]);
        for (unsigned k : i)
        {
            // The index is checked before it is used, as reading past the end of the vertices
            // would be undefined.
            ASSERT_LT(k, v.size());
            extent.Include(v[k]);
        }
        // The mesh must touch its box almost exactly, even for round shapes, so their outermost
        // points have to be vertices. Just the volume gets a wide margin.
        ExpectNear(extent.min, box.min, 1e-12, "box min", s.id);
        ExpectNear(extent.max, box.max, 1e-12, "box max", s.id);
        // Chords cut a few per cent off round shapes; inward faces would
        // give a negative volume.
        if (s.volume > 0.0)
        {
            // Five per cent lets the box range from 7.6 to 8.4. A mesh with its faces turned in
            // gives about -8 and fails.
            EXPECT_NEAR(Volume(v, i), s.volume, 0.05 * s.volume) << std::hex << s.id;
        }
    }
}

TEST(PrimitiveShapes, ScatterfallAreasMapTheirSquareToTheWorld)
{
    RiverScatterfall river;
    SquareScatterfall square;
    EXPECT_DOUBLE_EQ(square.WidthHeightRatio(), 1.0);
    // The river is five times as wide as it is high, so it covers x from -1 to 1 but y just from
    // -0.2 to 0.2. The ray cases agree: y = 0.1 hits and y = 0.3 misses.
    EXPECT_DOUBLE_EQ(river.WidthHeightRatio(), 5.0);
    const Matrix m = FarPlacement();
    river.SetPlacement(m);
    // The square's corner (-1, -1) first becomes (-1, -0.2, 0) on the shape, and the placement
    // then carries that into the world.
    ExpectNear(river.LocalToWorld(Vec2d(-1.0, -1.0)), Vec3d(-1.0, -0.2, 0.0) * m, 1e-6, "corner", river.ObjectID());
    ExpectNear(river.LocalToWorld(Vec2d(1.0, 1.0)), Vec3d(1.0, 0.2, 0.0) * m, 1e-6, "far corner", river.ObjectID());
    ExpectNear(river.LocalToWorld(Vec2d(1.0, -1.0)), Vec3d(1.0, -0.2, 0.0) * m, 1e-6, "u edge", river.ObjectID());
    ExpectNear(river.LocalToWorld(Vec2d(0.0, 0.0)), river.Centre(), 1e-6, "middle", river.ObjectID());
    // Areas are sampled, never rendered.
    std::vector<Vec3d> v;
    std::vector<unsigned> i;
    EXPECT_FALSE(river.ObjectTriangles(v, i));
    EXPECT_TRUE(v.empty());
}

TEST(PrimitiveShapes, MaxDimensionAndSizeFactorFollowThePlacement)
{
    BoxPrimitive box;
    Matrix m;
    m.SetIdentity();
    m.m[0][0] = 4.0;
    m.m[1][1] = 0.5;
    m.m[3][0] = 1e6;
    box.SetPlacement(m);
    // The box is 2 wide on each axis, so the placement makes it 8 by 1 by 2 and the longest side
    // is 8. The position of 1e6 must not count.
    EXPECT_DOUBLE_EQ(box.MaxDimension(), 8.0);
    // The size factor is the largest of the axis scales 4, 0.5 and 1, not their mean or product.
    EXPECT_DOUBLE_EQ(box.SizeFactor(), 4.0);
}
