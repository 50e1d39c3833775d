/*
 * Checks the planet queries of the core against a geometry whose answers the tests choose. The
 * first two tests set values through Settable() and read them back through the core, either as
 * plain numbers or as ground fields written into a context. The later ones check the local frames
 * and then swap in a different geometry, after which Settable() no longer applies.
 */
#include "CoreTestSupport.h"

#include <cmath>

#include "VornCore/PlanetGeometry.h"

namespace
{
class PlanetAnswers : public CoreTest
{
protected:
    // The reference cast throws std::bad_cast unless the settable geometry is the one installed.
    SettablePlanetGeometry& Settable() { return dynamic_cast<SettablePlanetGeometry&>(core->Geometry()); }
};

void ExpectOrthonormal(const Matrix& m)
{
    const Vec3d rows[3] = {m.Right(), m.Direction(), m.Up()};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(rows[i].Length(), 1.0, 1e-12);
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NEAR(rows[i].x * rows[j].x + rows[i].y * rows[j].y + rows[i].z * rows[j].z, 0.0, 1e-12);
    }
    // Right-handed: Right x Direction = Up.
    const Vec3d up = m.Right() ^ m.Direction();
    EXPECT_NEAR((up - m.Up()).Length(), 0.0, 1e-12);
}
} // namespace

TEST_F(PlanetAnswers, SettableAnswersReadBack)
{
    EXPECT_EQ(core->PlanetRadius(), SettablePlanetGeometry::DefaultRadius);
    EXPECT_EQ(core->SeaLevel(), 0.0);
    Settable().SetRadius(1000.0);
    Settable().SetSeaLevel(5.0);
    Settable().SetGroundHeight(-10.0);
    Settable().SetSlope(0.25);
    EXPECT_EQ(core->PlanetRadius(), 1000.0);
    EXPECT_EQ(core->SeaLevel(), 5.0);
    // Heights are measured from the planet's centre, so ground 10 below a radius of 1000 answers
    // 990.
    EXPECT_EQ(core->PlanetHeight(Vec3d(0.0, 0.0, 2000.0), 1.0), 990.0);
    EXPECT_EQ(core->PlanetSlope(Vec3d(1.0, 0.0, 0.0), 1.0), 0.25);

    Settable().SetHeightField([](const Vec3d& p, double footprint) { return 1000.0 + p.x + footprint; });
    EXPECT_EQ(core->PlanetHeight(Vec3d(3.0, 0.0, 0.0), 0.5), 1003.5);
    // A plain ground height takes over from the height field: 1000 + 1 gives 1001, no longer
    // 1003.5.
    Settable().SetGroundHeight(1.0);
    EXPECT_EQ(core->PlanetHeight(Vec3d(3.0, 0.0, 0.0), 0.5), 1001.0);
}

TEST_F(PlanetAnswers, HeightAtAContextFillsTheGroundFields)
{
    Settable().SetRadius(1000.0);
    Settable().SetGroundHeight(20.0);
    FunContext ctx;
    ctx.position = Vec3d(0.0, 3.0, 4.0);
    EXPECT_EQ(core->PlanetHeight(&ctx, 1), 1020.0);
    EXPECT_EQ(ctx.altitude, 20.0);
    // The position is 5 long, so the normal is (0, 3, 4) / 5 and the surface point is that normal
    // times 1020.
    EXPECT_NEAR((ctx.normal - Vec3d(0.0, 0.6, 0.8)).Length(), 0.0, 1e-15);
    EXPECT_NEAR((ctx.surfacePoint - Vec3d(0.0, 612.0, 816.0)).Length(), 0.0, 1e-9);
}

TEST_F(PlanetAnswers, LocalFramesAreOrthonormalWithUpOutwards)
{
    // The poles, a point almost on the axis, the centre and a NaN position offer no clear sideways
    // direction, yet each must still give a full frame.
    const Vec3d places[] = {Vec3d(1.0, 2.0, 3.0), Vec3d(0.0, 0.0, 5.0), Vec3d(0.0, 0.0, -5.0),
                            Vec3d(1e-12, 0.0, 1.0), Vec3d(0.0, 0.0, 0.0), Vec3d(NAN, 0.0, 0.0)};
    for (const Vec3d& p : places)
    {
        const Matrix m = core->PlanetSpace(p);
        ExpectOrthonormal(m);
        EXPECT_EQ(Vec3d(m.m[3][0], m.m[3][1], m.m[3][2]), Vec3d(0.0));
    }
    const Matrix m = core->PlanetSpace(Vec3d(2.0, 0.0, 0.0));
    EXPECT_EQ(m.Up(), Vec3d(1.0, 0.0, 0.0));
    EXPECT_NEAR((m.Right() - Vec3d(0.0, 1.0, 0.0)).Length(), 0.0, 1e-15);
    EXPECT_EQ(core->PlanetSpace(Vec3d(0.0)).Up(), Vec3d(0.0, 0.0, 1.0));
}

TEST_F(PlanetAnswers, AnotherGeometryReplacesTheSettableOne)
{
    class Flat : public PlanetGeometry
    {
    public:
        double Radius() const override { return 1.0; }
        double SeaLevel() const override { return 2.0; }
        double Height(const Vec3d& p, double) const override { return p.z; }
        double Slope(const Vec3d&, double) const override { return 0.5; }
    };
    core->SetPlanetGeometry(std::make_unique<Flat>());
    // Passing null leaves Flat in place, as the answers below show.
    core->SetPlanetGeometry(nullptr);
    EXPECT_EQ(core->PlanetRadius(), 1.0);
    EXPECT_EQ(core->SeaLevel(), 2.0);
    EXPECT_EQ(core->PlanetHeight(Vec3d(0.0, 0.0, 7.0), 1.0), 7.0);
    EXPECT_EQ(core->PlanetSlope(Vec3d(0.0), 1.0), 0.5);
}
