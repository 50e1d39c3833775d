/*
 * Tests the terrain from the cube-to-sphere mapping, through single patches, up to the whole mesh
 * as a camera sees it. A patch is made by filling sample positions, working out one height for
 * each and building vertices from them. The mesh does this itself through a height callback, a
 * block of patches at a time, within a time budget per Update. The fixture's callback counts that
 * work and scales the ground by relief, so a test can change the ground, call HeightsChanged and
 * watch stale patches being replaced over the next frames.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/FunContext.h"
#include "terrain/CubeSphere.h"
#include "terrain/PlanetMesh.h"
#include "terrain/TerrainPatch.h"

namespace
{
// Gives a vertex in planet coordinates. Vertices are stored as offsets from the patch's centre, so
// the sum has to be made in doubles to keep small detail at planet distances.
Vec3d At(const TerrainPatch& p, int index)
{
    const PatchVertex& v = p.Vertices()[static_cast<std::size_t>(index)];
    return p.Centre() + Vec3d(v.x, v.y, v.z);
}

// Gently rolling ground: a few hundred metres of relief.
double Rolling(const Vec3d& p) { return 300.0 * std::sin(p.x * 1e-4) * std::cos(p.y * 1.3e-4) + 50.0; }

// Has the shape of the mesh's height callback: nx * ny samples in, one height for each out, in the
// same order.
void RollingBlock(FunContext* block, int nx, int ny, double* out)
{
    for (int k = 0; k < nx * ny; ++k)
        out[k] = Rolling(block[k].position);
}
} // namespace

TEST(CubeSphere, FacesMeetAtTheCubeCorners)
{
    // At a corner of the cube all three coordinates have the same size, so each is 1 / sqrt(3)
    // once the direction has length 1.
    const double corner = 1.0 / std::sqrt(3.0);
    for (int face = 0; face < 6; ++face)
        for (double u : {-1.0, 1.0})
            for (double v : {-1.0, 1.0})
            {
                const Vec3d d = CubeFaceDirection(face, u, v);
                EXPECT_NEAR(d.Length(), 1.0, 1e-12);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(std::fabs(d[k]), corner, 1e-12);
            }
    // Neighbouring faces share their edge points.
    EXPECT_NEAR((CubeFaceDirection(0, 1.0, 0.3) - CubeFaceDirection(2, -1.0, 0.3)).Length(), 0.0, 1e-12);
}

TEST(TerrainPatch, GroundFacesOutwardAndSkirtsHangBelowTheEdges)
{
    // The key holds face, level, i and j. Level 3 cuts a face into 8 by 8 patches, so i and j run
    // from 0 to 7 here.
    const PatchKey key{4, 3, 2, 5};
    std::vector<FunContext> samples(TerrainPatch::SampleCount);
    TerrainLook look;
    look.ocean = false;
    // The positions must be filled in first, because the heights are worked out from them and
    // Build takes the heights in the same order.
    TerrainPatch::FillSamples(key, look.radius, FunContext(), samples.data());
    std::vector<double> heights(samples.size());
    RollingBlock(samples.data(), TerrainPatch::SampleSide, TerrainPatch::SampleSide, heights.data());
    TerrainPatch patch(key);
    patch.Build(heights.data(), look);

    const std::vector<std::uint16_t>& indices = TerrainPatch::Indices();
    const int N = TerrainPatch::PatchSide;
    const std::size_t gridIndices = static_cast<std::size_t>((N - 1) * (N - 1) * 6);
    // The ground's (N - 1) by (N - 1) squares come first, at two triangles each, followed by four
    // skirts of N - 1 squares. The loop below relies on this order to tell ground from wall.
    ASSERT_EQ(indices.size(), gridIndices + static_cast<std::size_t>(4 * (N - 1) * 6));
    for (std::size_t t = 0; t < indices.size(); t += 3)
    {
        const Vec3d a = At(patch, indices[t]), b = At(patch, indices[t + 1]), c = At(patch, indices[t + 2]);
        // The cross product points to the side from which the corners run anticlockwise. Its dot
        // product with an outward vector is therefore positive when the triangle faces out.
        const Vec3d n = (b - a) ^ (c - a);
        if (t < gridIndices)
            EXPECT_GT(n % (a / a.Length()), 0.0) << "ground triangle " << t / 3;
        else
            // A wall faces away from the patch's middle.
            EXPECT_GT(n % (a - patch.Centre()), 0.0) << "skirt triangle " << t / 3;
    }
    for (int k = 0; k < N * N; ++k)
    {
        const Vec3d p = At(patch, k);
        const PatchVertex& v = patch.Vertices()[static_cast<std::size_t>(k)];
        // Positions are floats relative to the patch's centre.
        EXPECT_NEAR(p.Length() - look.radius, Rolling(p / p.Length() * look.radius), 1e-7 * patch.BoundRadius());
        EXPECT_NEAR(Vec3d(v.nx, v.ny, v.nz).Length(), 1.0, 1e-5);
        EXPECT_LE((p - patch.Centre()).Length(), patch.BoundRadius());
    }
}

TEST(TerrainPatch, GroundUnderTheSeaIsDrawnAtSeaLevel)
{
    const PatchKey key{0, 2, 1, 1};
    std::vector<FunContext> samples(TerrainPatch::SampleCount);
    TerrainLook look;
    look.seaLevel = 100.0;
    TerrainPatch::FillSamples(key, look.radius, FunContext(), samples.data());
    // The ground lies 250 below the radius and the sea 100 above it, so the drawn surface must
    // stand at radius + 100.
    std::vector<double> heights(samples.size(), -250.0);
    TerrainPatch patch(key);
    patch.Build(heights.data(), look);
    const Vec3d p = At(patch, 7);
    EXPECT_NEAR(p.Length(), look.radius + 100.0, 1e-7 * patch.BoundRadius());
    const PatchVertex& v = patch.Vertices()[7];
    EXPECT_GT(v.b, v.r); // water blue
}

// Places the camera 100 m above rolling ground, looking level towards the +z pole. Tests that need
// a finished mesh call Settle first and then change the look, the heights or the budget.
class PlanetMeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TerrainLook look;
        look.ocean = false;
        mesh.SetLook(look);
        where = Vec3d(0.6, 0.48, 0.64);
        where.Normalize();
        const Vec3d ground = where * (look.radius + Rolling(where * look.radius));
        camera.SetPosition(ground + where * 100.0, nullptr);
        // Taking away the part of +z that lies along the vertical leaves a level direction. With
        // where.z = 0.64 this is (-0.384, -0.3072, 0.5904), whose dot product with where is 0.
        Vec3d ahead = Vec3d(0.0, 0.0, 1.0) - where * where.z;
        camera.SetOrientation(ahead, where, nullptr);
        camera.SetAspect(4.0 / 3.0, nullptr);
        camera.farClip = 2.0e6;
        camera.Invalidate();
    }

    // Builds every patch the camera wants and returns the drawn ones.
    std::vector<PatchKey> Settle()
    {
        // The large budget keeps time from cutting a frame's work short. It stays in force after
        // Settle returns, so a test that wants slow building must set its small budget afterwards.
        mesh.SetBuildBudget(std::chrono::seconds(5));
        // The first pass runs whatever Pending says, as nothing has been asked for before an
        // Update. The cap of 40 turns endless building into a failed check instead of a hang.
        for (int k = 0; k < 40 && (k == 0 || mesh.Pending() > 0); ++k)
            mesh.Update(camera, FunContext(), false);
        EXPECT_EQ(mesh.Pending(), 0);
        return mesh.DrawnKeys();
    }

    // Every drawn patch shows heights of the mesh's generation.
    bool AllCurrent() const
    {
        for (const PatchKey& key : mesh.DrawnKeys())
            if (mesh.Find(key)->generation != mesh.Generation())
                return false;
        return true;
    }

    // Counts calls of the height callback, whatever the number of patches in each.
    int blocks = 0;
    // Counts patches instead of calls. A block stacks its patches along y, so one with ny = 3 *
    // SampleSide adds 3.
    int patchesWorked = 0;
    // The heights are Rolling times this.
    double relief = 1.0;
    // Declared after the counters and relief, which the callback uses through this, so that they
    // are initialised before the mesh exists.
    PlanetMesh mesh{[this](FunContext* block, int nx, int ny, double* out) {
        ++blocks;
        patchesWorked += ny / TerrainPatch::SampleSide;
        EXPECT_EQ(nx, TerrainPatch::SampleSide);
        EXPECT_EQ(ny % TerrainPatch::SampleSide, 0);
        RollingBlock(block, nx, ny, out);
        for (int k = 0; k < nx * ny; ++k)
            out[k] *= relief;
    }};
    Camera camera;
    Vec3d where;
};

TEST_F(PlanetMeshTest, DetailArrivesOverSeveralFramesAndIsFinestNearTheCamera)
{
    // A tiny budget builds one block per frame.
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    mesh.Update(camera, FunContext(), false);
    EXPECT_GT(mesh.DrawnPatches(), 0) << "the roots are there from the first frame";
    const int first = mesh.Pending();
    EXPECT_GT(first, 0);
    int frames = 1;
    // The limit of 500 frames ends the loop even if building never finishes; the check on Pending
    // then fails.
    while (mesh.Pending() > 0 && frames < 500)
    {
        mesh.Update(camera, FunContext(), false);
        ++frames;
    }
    EXPECT_EQ(mesh.Pending(), 0);
    EXPECT_GT(frames, 5);
    EXPECT_LT(mesh.DrawnPatches(), 600);

    // Frozen: nothing more is built.
    mesh.Invalidate();
    // A frozen Update may still work out the roots, since Invalidate leaves nothing else to draw.
    // They fit in one block, hence exactly one more call.
    const int before = blocks;
    mesh.Update(camera, FunContext(), true);
    EXPECT_EQ(blocks, before + 1) << "only the roots";
}

TEST_F(PlanetMeshTest, CloserGroundGetsFinerPatches)
{
    const std::vector<PatchKey> drawn = Settle();
    // The starting values fail the checks below if no patch falls in a distance band: 0 is under
    // 12 and 99 is over 8.
    int nearLevel = 0, farLevel = 99;
    for (const PatchKey& key : drawn)
    {
        // Turns the patch's i and j into the middle of its square on the face, where u and v run
        // from -1 to 1. At level 3, i = 2 gives -1 + 2.5 * 2 / 8 = -0.375.
        const Vec3d centre = CubeFaceDirection(key.face, -1.0 + (key.i + 0.5) * 2.0 / (1 << key.level),
                                               -1.0 + (key.j + 0.5) * 2.0 / (1 << key.level));
        // The angle between two unit directions times the radius is the distance along the ground.
        // Rounding can lift the dot product just above 1, for which acos would give NaN, hence the
        // min.
        const double distance = std::acos(std::min(1.0, centre % where)) * 6.0e6;
        if (distance < 2000.0)
            nearLevel = std::max(nearLevel, key.level);
        if (distance > 200000.0)
            farLevel = std::min(farLevel, key.level);
    }
    EXPECT_GE(nearLevel, 12);
    EXPECT_LE(farLevel, 8);
    // Each level halves a patch's side, so five levels or more apart means at least 32 times
    // finer.
    EXPECT_GT(nearLevel, farLevel + 4);
}

TEST_F(PlanetMeshTest, TheNearestDrawnGroundIsMeasuredToItsTriangles)
{
    // 100 m over gently sloping ground, looking down at it.
    const Vec3d ground = where * (6.0e6 + Rolling(where * 6.0e6));
    camera.SetPosition(ground + where * 100.0, nullptr);
    Vec3d ahead = Vec3d(0.0, 0.0, 1.0) - where * where.z;
    // Looking straight down, the vertical can't serve as the up vector, so the level direction
    // takes its place.
    camera.SetOrientation(-where, ahead, nullptr);
    camera.Invalidate();
    Settle();
    // The second argument limits the search and is also the answer when nothing lies nearer, as
    // the 50 m query below shows.
    const double nearest = mesh.NearestGround(camera.Position(), 1000.0);
    EXPECT_LE(nearest, 100.0 + 1e-3) << "no farther than the ground straight under the eye";
    // Rolling climbs at most 300 * 1.3e-4 = 0.039 m per metre, and a plane that steep below the
    // eye comes no closer than about 99.9 m.
    EXPECT_GT(nearest, 99.0) << "the slope is gentle";
    EXPECT_EQ(mesh.NearestGround(camera.Position(), 50.0), 50.0) << "nothing drawn within 50 m";
}

TEST_F(PlanetMeshTest, DetailFollowsTheSizeOnScreen)
{
    // The same view on a wider image, or with more pixels allowed per step,
    // changes how finely the ground is cut.
    camera.imageWidth = 400;
    const std::size_t small = Settle().size();
    camera.imageWidth = 1600;
    const std::size_t large = Settle().size();
    EXPECT_GT(large, small + small / 2);
    // Four times the pixels per step on an image four times as wide cancel out, so about the first
    // number of patches must return. The image is still 1600 wide here.
    mesh.SetStepPixels(4.0 * PlanetMesh::DefaultStepPixels);
    EXPECT_NEAR(static_cast<double>(Settle().size()), static_cast<double>(small), 0.25 * small);
}

TEST_F(PlanetMeshTest, HazeThinsTheDetailItHidesButNotTheNearGround)
{
    auto finest = [](const std::vector<PatchKey>& keys) {
        int level = 0;
        for (const PatchKey& key : keys)
            level = std::max(level, key.level);
        return level;
    };
    const std::vector<PatchKey> clear = Settle();
    mesh.SetHaze(3000.0, 20000.0);
    const std::vector<PatchKey> hazy = Settle();
    // Multiplying before dividing keeps the integer sum useful: of 500 clear patches, fewer than
    // 450 may remain.
    EXPECT_LT(hazy.size(), clear.size() * 9 / 10);
    EXPECT_EQ(finest(hazy), finest(clear));
    mesh.SetHaze(0.0, 0.0);
    EXPECT_EQ(Settle().size(), clear.size());
}

TEST_F(PlanetMeshTest, GroundBeyondTheFarPlaneOrTheSeaHorizonIsNotDrawn)
{
    // How far ahead of the eye the farthest drawn patch begins.
    auto farthest = [this](const std::vector<PatchKey>& keys) {
        double most = 0.0;
        for (const PatchKey& key : keys)
        {
            const Vec3d centre = CubeFaceDirection(key.face, -1.0 + (key.i + 0.5) * 2.0 / (1 << key.level),
                                                   -1.0 + (key.j + 0.5) * 2.0 / (1 << key.level));
            // A face spans a quarter of a great circle, so this is about the side of a patch, some
            // 36.8 km at level 8. Taking it off the centre's depth gives roughly where the patch
            // begins, so a large patch that starts near the eye does not count as far away.
            const double size = 1.5707963 * 6.0e6 / (1 << key.level);
            most = std::max(most, (centre * 6.0e6 - camera.Position()) % camera.GetDirection() - size);
        }
        return most;
    };
    camera.farClip = 30000.0;
    EXPECT_LT(farthest(Settle()), 30000.0);
    camera.farClip = 2.0e6;
    EXPECT_GT(farthest(Settle()), 1.0e6);

    // A sea 20 m below the eye: its horizon is some 16 km away and the
    // hills rise at most a few hundred metres above it, so nothing drawn
    // lies much beyond their own horizons.
    TerrainLook look;
    // Sea level is a height above the radius, so the radius is taken off the eye's distance from
    // the centre as well as the 20 m.
    look.seaLevel = camera.Position().Length() - look.radius - 20.0;
    mesh.SetLook(look);
    EXPECT_LT(farthest(Settle()), 150000.0);
}

TEST_F(PlanetMeshTest, NewHeightsKeepThePatchesAndReachEveryDrawnOneWithinAFewFrames)
{
    const std::vector<PatchKey> settled = Settle();
    const int drawn = static_cast<int>(settled.size());
    // Fewer patches could be refreshed in a frame or two, and the checks on spreading the work
    // would show nothing.
    ASSERT_GT(drawn, 3 * PlanetMesh::PatchesPerBlock);
    // Lower ground, so the eye stays above it.
    relief = 0.5;
    mesh.HeightsChanged();
    // Until new heights are in, the same patches are drawn as they were.
    mesh.Update(camera, FunContext(), true);
    const std::vector<PatchKey> stale = mesh.DrawnKeys();
    ASSERT_EQ(stale.size(), settled.size());
    for (std::size_t k = 0; k < stale.size(); ++k)
        EXPECT_EQ(stale[k].Code(), settled[k].Code());
    EXPECT_EQ(mesh.StalePatches(), drawn);

    mesh.SetBuildBudget(std::chrono::microseconds(1));
    int frames = 0;
    // Allows for frames that refresh just half a block, plus four to spare. With 200 patches drawn
    // and, say, 8 to a block this gives 200 / 4 + 4 = 54 frames.
    const int bound = drawn / (PlanetMesh::PatchesPerBlock / 2) + 4;
    for (; frames < bound && (frames == 0 || mesh.StalePatches() > 0); ++frames)
    {
        mesh.Update(camera, FunContext(), false);
        EXPECT_GT(mesh.DrawnPatches(), drawn * 3 / 4) << "frame " << frames << " fell back to coarse patches";
    }
    EXPECT_GT(frames, 2) << "a tiny budget spreads the work over frames";
    EXPECT_EQ(mesh.StalePatches(), 0) << "after " << frames << " frames";
    EXPECT_TRUE(AllCurrent());
    // Refreshed ground stands at the new heights, its skirts no deeper than
    // its own ground needs.
    for (const PatchKey& key : mesh.DrawnKeys())
    {
        const TerrainPatch& patch = *mesh.Find(key);
        EXPECT_EQ(patch.SkirtReach(), 0.0);
        // Vertices before SkirtStart belong to the ground itself; the skirt vertices after it hang
        // lower and would not match the heights. Steps of 37 take a spread of them.
        for (int k = 0; k < TerrainPatch::SkirtStart; k += 37)
        {
            const Vec3d p = At(patch, k);
            EXPECT_NEAR(p.Length() - mesh.Look().radius, 0.5 * Rolling(p / p.Length() * mesh.Look().radius),
                        1e-7 * patch.BoundRadius() + 1e-3);
        }
    }
}

TEST_F(PlanetMeshTest, ANewerChangeSupersedesTheOlderOnesWorkAndADragReachesEveryPatch)
{
    const int drawn = static_cast<int>(Settle().size());
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    // A change every frame, as while a slider is dragged: oldest heights go
    // first, so no patch waits for the drag to end.
    const unsigned long start = mesh.Generation();
    const int rounds = drawn / (PlanetMesh::PatchesPerBlock / 2) + 4;
    for (int frame = 0; frame < rounds; ++frame)
    {
        // The ground sinks a little each frame: the first uses 0.998 and the fiftieth 0.9.
        relief = 1.0 - 0.002 * (frame + 1);
        mesh.HeightsChanged();
        mesh.Update(camera, FunContext(), false);
        EXPECT_GT(mesh.DrawnPatches(), drawn * 3 / 4);
    }
    // A patch need not carry the latest generation while changes keep coming, but each must have
    // been refreshed at least once since the start.
    for (const PatchKey& key : mesh.DrawnKeys())
        EXPECT_GT(mesh.Find(key)->generation, start) << "level " << key.level << " never refreshed";

    // Three changes before the next frame cost what one does: only the last
    // one's heights are worked out (the same heights, so the same patches).
    Settle();
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    // Makes the given number of changes, then counts the patches worked out until nothing drawn is
    // stale. The counter is cleared just before the updates, so earlier work does not add to it.
    auto work = [this](int changes) {
        for (int c = 0; c < changes; ++c)
            mesh.HeightsChanged();
        patchesWorked = 0;
        for (int frame = 0; frame < 100 && (frame == 0 || mesh.StalePatches() > 0); ++frame)
            mesh.Update(camera, FunContext(), false);
        EXPECT_TRUE(AllCurrent());
        return patchesWorked;
    };
    const int once = work(1);
    EXPECT_GE(once, mesh.DrawnPatches());
    EXPECT_EQ(work(3), once);
}

TEST_F(PlanetMeshTest, FreshGroundMeetsStaleNeighboursWithoutCracks)
{
    Settle();
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    // The ground sinks to a fifth: the edges of fresh patches move far more
    // than their own skirts reach.
    relief = 0.2;
    mesh.HeightsChanged();
    // A single Update on a tiny budget leaves some patches fresh and others stale, which is the
    // state this test needs.
    mesh.Update(camera, FunContext(), false);
    ASSERT_GT(mesh.StalePatches(), 0);
    const std::vector<PatchKey> keys = mesh.DrawnKeys();
    // The mesh can hold patches it is not drawing, so finding one is not enough; a crack matters
    // just between two drawn patches.
    auto drawn = [&keys](const PatchKey& key) {
        return std::any_of(keys.begin(), keys.end(), [&key](const PatchKey& k) { return k.Code() == key.Code(); });
    };
    const int N = TerrainPatch::PatchSide;
    const int S = TerrainPatch::SkirtStart;
    int pairs = 0;
    double widest = 0.0;
    for (const PatchKey& key : keys)
    {
        // A neighbour on the same face and level has its edge vertices at the same places, so the
        // two edges can be compared row by row.
        const PatchKey next{key.face, key.level, key.i + 1, key.j};
        const TerrainPatch* a = mesh.Find(key);
        const TerrainPatch* b = mesh.Find(next);
        if (b == nullptr || a->generation == b->generation || !drawn(next))
            continue;
        ++pairs;
        // a's high-u column meets b's low-u column; the higher edge's skirt
        // hangs past the lower one.
        for (int t = 0; t < N; ++t)
        {
            // Vertices run along u within a row, so row t starts at t * N and its high-u end is N
            // - 1 further on.
            const Vec3d pa = At(*a, t * N + N - 1);
            const Vec3d pb = At(*b, t * N);
            // A gap of 60 means a's edge stands 60 m higher, so a's skirt must hang at least 60 m.
            // A negative gap asks the same of b's skirt.
            const double gap = pa.Length() - pb.Length();
            widest = std::max(widest, std::fabs(gap));
            if (gap > 0.0)
                EXPECT_GE((pa - At(*a, S + 3 * N + t)).Length(), gap) << "row " << t;
            else
                EXPECT_GE((pb - At(*b, S + 2 * N + t)).Length(), -gap) << "row " << t;
        }
    }
    EXPECT_GT(pairs, 0) << "fresh patches beside stale ones";
    EXPECT_GT(widest, 50.0) << "the heights moved enough to open cracks";
}

TEST(TerrainPatch, SkirtsCoverTheGapToACoarserNeighbour)
{
    // Rough ground at a fine level: a patch's quarter meets the next patch
    // of the parent's level, whose edge is a chord over every second vertex.
    auto rough = [](FunContext* block, int nx, int ny, double* out) {
        for (int k = 0; k < nx * ny; ++k)
        {
            const Vec3d& p = block[k].position;
            out[k] = 180.0 * std::sin(p.x / 310.0) * std::cos(p.y / 270.0) + 60.0 * std::sin(p.z / 90.0);
        }
    };
    TerrainLook look;
    look.ocean = false;
    auto build = [&](const PatchKey& key) {
        std::vector<FunContext> samples(TerrainPatch::SampleCount);
        TerrainPatch::FillSamples(key, look.radius, FunContext(), samples.data());
        std::vector<double> heights(samples.size());
        rough(samples.data(), TerrainPatch::SampleSide, TerrainPatch::SampleSide, heights.data());
        TerrainPatch patch(key);
        patch.Build(heights.data(), look);
        return patch;
    };
    const PatchKey parent{4, 10, 300, 500};
    // Child 0 is the low-u, low-v quarter, so its low-u edge runs along the first half of the
    // high-u edge of the patch at i = 299.
    const TerrainPatch fine = build(parent.Child(0));
    const TerrainPatch coarse = build(PatchKey{4, 10, 299, 500});
    const int N = TerrainPatch::PatchSide;
    const int S = TerrainPatch::SkirtStart;
    auto depth = [](const TerrainPatch& p, int top, int skirt) { return (At(p, top) - At(p, skirt)).Length(); };
    int gaps = 0;
    // Even rows of the fine edge fall on coarse vertices. Odd rows fall midway between two of
    // them, where the coarse edge is a straight chord: row 5 lies between coarse rows 2 and 3.
    for (int t = 1; t < N; t += 2)
    {
        // The fine patch's low-u column against the coarse one's high-u column.
        const int k = (t - 1) / 2;
        const Vec3d p = At(fine, t * N);
        const Vec3d chord = (At(coarse, k * N + N - 1) + At(coarse, (k + 1) * N + N - 1)) * 0.5;
        // Measures the gap along the local vertical: positive where the fine vertex stands above
        // the chord.
        const double gap = (p - chord) % (p / p.Length());
        if (std::fabs(gap) > 1.0)
            ++gaps;
        // Where the fine edge is higher its own skirt must cover the gap. Otherwise the coarse
        // skirt must, and as it hangs from both ends of the chord, the shallower end decides.
        if (gap > 0.0)
            EXPECT_GE(depth(fine, t * N, S + 2 * N + t), gap) << "row " << t;
        else
            EXPECT_GE(std::min(depth(coarse, k * N + N - 1, S + 3 * N + k),
                               depth(coarse, (k + 1) * N + N - 1, S + 3 * N + k + 1)),
                      -gap)
                << "row " << t;
    }
    EXPECT_GT(gaps, 4) << "the ground is rough enough to open gaps";
}
