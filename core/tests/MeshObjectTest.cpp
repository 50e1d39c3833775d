// The mesh object: made through the registry, read from its path, placed,
// picked, saved with the planet and read again when the planet loads.
#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/MeshObject.h"
#include "VornCore/Plugin.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
// A box 2 wide, 1 high (the file's y) and 2 deep.
const char* const SquareBoxObj = "v -1 0 -1\nv 1 0 -1\nv 1 1 -1\nv -1 1 -1\n"
                                 "v -1 0 1\nv 1 0 1\nv 1 1 1\nv -1 1 1\n"
                                 "f 1 2 3 4\nf 8 7 6 5\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n";

// Adds to the plugged world a maker for meshes and a scratch folder for their files. Throughout,
// parameter 0 of a mesh is its path and parameter 1 its loaded flag.
class MeshObjectTest : public PluggedWorldTest
{
protected:
    // Takes the factory from the registry, creates the mesh and adds it to the core before setting
    // the path, then calls Update so that the new path takes effect. It returns null when the
    // factory or the cast fails, so callers must assert on the result before using it. No test
    // deletes the mesh; it is left with the core.
    MeshObject* MakeMesh(const std::string& path)
    {
        Plugin* factory = core->Registry().GetByID(MeshObject::ID);
        EXPECT_NE(factory, nullptr);
        auto* mesh = factory != nullptr ? dynamic_cast<MeshObject*>(factory->Create()) : nullptr;
        EXPECT_NE(mesh, nullptr);
        if (mesh == nullptr)
            return nullptr;
        core->Add(mesh);
        mesh->GetParam(0)->Set(path, core->BaseFunContext());
        mesh->Update(0, core->BaseFunContext());
        return mesh;
    }
    int LoadedFlag(const MeshObject& mesh) { return mesh.GetParam(1)->GetInt(core->BaseFunContext()); }
    std::string Path(const MeshObject& mesh) { return mesh.GetParam(0)->GetString(core->BaseFunContext()); }

    ScratchFolder folder;
};
} // namespace

TEST_F(MeshObjectTest, ReadsItsFileAndOffersItsTriangles)
{
    MeshObject* mesh = MakeMesh(folder.Write("box.obj", SquareBoxObj));
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsCreatable());
    EXPECT_EQ(mesh->ObjectType(), OT_RENDER_OBJECT);
    EXPECT_EQ(LoadedFlag(*mesh), 1);
    EXPECT_TRUE(mesh->ImportError().empty());
    std::vector<Vec3d> vertices(1, Vec3d(9.0));
    std::vector<unsigned> indices(3, 0u);
    // Both lists start with entries of their own, to show that the call appends. One vertex plus
    // the box's 8 gives 9; six quads split into 12 triangles give 36 indices after the 3 already
    // there. New indices must count from the start of the caller's list, so none may be 0, the
    // entry that was there before.
    ASSERT_TRUE(mesh->ObjectTriangles(vertices, indices));
    EXPECT_EQ(vertices.size(), 9u);
    ASSERT_EQ(indices.size(), 3u + 36u);
    for (std::size_t i = 3; i < indices.size(); ++i)
        EXPECT_GE(indices[i], 1u) << "appended after what was there";
    const BBox3d box = mesh->BoundingBox();
    // The import resizes the box: its width of 2 becomes 1, so its height of 1, the file's y,
    // becomes 0.5 along z. The base rests at z = 0 instead of being centred, which the placement
    // tests depend on.
    EXPECT_NEAR(box.min.z, 0.0, 1e-6);
    EXPECT_NEAR(box.max.z, 0.5, 1e-6);
    EXPECT_NEAR(box.max.x - box.min.x, 1.0, 1e-6);
}

TEST_F(MeshObjectTest, ARefusedFileSaysWhyAndLeavesTheMeshThereWas)
{
    // The face names vertex 7 where the file has only three, so the whole file must be refused.
    MeshObject* fresh = MakeMesh(folder.Write("bad.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 7\n"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(LoadedFlag(*fresh), 0);
    EXPECT_FALSE(fresh->ImportError().empty());
    std::vector<Vec3d> vertices;
    std::vector<unsigned> indices;
    // Without a mesh the call returns false and must leave the caller's lists as they were.
    EXPECT_FALSE(fresh->ObjectTriangles(vertices, indices));
    EXPECT_TRUE(vertices.empty() && indices.empty());
    Vec3d hit;
    EXPECT_FALSE(fresh->RayTest(Vec3d(0.0, 0.0, 5.0), Vec3d(0.0, 0.0, -1.0), hit));

    const std::string good = folder.Write("box.obj", SquareBoxObj);
    MeshObject* mesh = MakeMesh(good);
    ASSERT_NE(mesh, nullptr);
    // A good mesh is pointed at a file that isn't there. The failed Update reports the error but
    // undoes nothing that worked: the 12 triangles and the loaded flag stay, and the path
    // parameter goes back to the file the mesh came from.
    mesh->GetParam(0)->Set(folder.File("gone.obj"), core->BaseFunContext());
    mesh->Update(0, core->BaseFunContext());
    EXPECT_NE(mesh->ImportError().find("does not exist"), std::string::npos) << mesh->ImportError();
    EXPECT_EQ(LoadedFlag(*mesh), 1);
    EXPECT_EQ(Path(*mesh), good);
    EXPECT_EQ(mesh->TriangleCount(), 12u);
}

TEST_F(MeshObjectTest, PlacedAtAPointItStandsThereAndIsPickedOnItsTop)
{
    MeshObject* mesh = MakeMesh(folder.Write("box.obj", SquareBoxObj));
    ASSERT_NE(mesh, nullptr);
    // A point just short of the camera, towards the origin. PlaceAt gets it twice, in planet space
    // and in world space, and the tolerances below are relative to its length.
    const Vec3d p = core->GetCurrentCamera()->Position() * 0.99999;
    ASSERT_EQ(mesh->PlaceAt(core->PlanetSpace(p), p, core->BaseFunContext()), 1);
    EXPECT_LE((mesh->Centre() - p).Length(), 1e-6 * p.Length());
    EXPECT_LE((mesh->WorldPosition() - p).Length(), 1e-6 * p.Length());

    // Straight down on the middle of the top: the box is half its size high.
    const Vec3d up = mesh->transform.Up();
    // The up vector carries the placement's scale, so its length is the object's size and dividing
    // by it gives a unit direction. The ray starts 3 sizes above the base and meets the top at
    // 0.5, after travelling 2.5 sizes.
    const double size = up.Length();
    Vec3d hit;
    ASSERT_TRUE(mesh->RayTest(p + up * 3.0, -up / size, hit));
    EXPECT_NEAR((hit - p).Length(), 0.5 * size, 1e-6 * size);
    // From the same start but upwards the box lies behind the ray, which must not count as a hit.
    EXPECT_FALSE(mesh->RayTest(p + up * 3.0, up / size, hit));
}

TEST_F(MeshObjectTest, APlanetReadsItsMeshAgainAndLoadsWhenTheFileIsGone)
{
    const std::string path = folder.Write("box.obj", SquareBoxObj);
    ASSERT_NE(MakeMesh(path), nullptr);
    // The bytes are taken once, while the file exists, and loaded three times below: with the file
    // in place, renamed and removed.
    const std::string saved =
        BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });

    // Reading uses up a stream, so each load opens a new one over the same bytes.
    const auto load = [&] {
        std::istringstream in(saved, std::ios::binary);
        VornInputStream s(in);
        return core->LoadTheFile(s);
    };
    // Searches the scene afresh on each call, because a load replaces the world's objects and a
    // pointer from before it must not be used again.
    const auto meshInWorld = [&]() -> MeshObject* {
        for (int i = 0; i < core->SceneObjects().Count(); ++i)
            if (auto* m = dynamic_cast<MeshObject*>(core->SceneObjects().GetAt(i)))
                return m;
        return nullptr;
    };
    RecordingUIServices ui;
    ScopedGlobalUIServices scoped(ui);
    ASSERT_EQ(load(), 1) << core->FileError();
    MeshObject* again = meshInWorld();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TriangleCount(), 12u);
    EXPECT_TRUE(ui.Dialogs().empty());

    // Named in another case on this disk: found all the same.
    const std::string renamed = folder.File("BOX.OBJ");
    // The saved planet still names box.obj. On a disk that tells upper from lower case, the load
    // only succeeds if the importer looks past the exact spelling.
    std::filesystem::rename(path, renamed);
    ASSERT_EQ(load(), 1) << core->FileError();
    ASSERT_NE(meshInWorld(), nullptr);
    EXPECT_EQ(meshInWorld()->TriangleCount(), 12u);
    EXPECT_TRUE(ui.Dialogs().empty());

    std::filesystem::remove(renamed);
    // A missing mesh file must not fail the planet: the load still returns 1 and the object is
    // there, only without triangles. The two earlier loads showed no dialog, so the single one
    // counted below comes from this load.
    ASSERT_EQ(load(), 1) << core->FileError();
    MeshObject* empty = meshInWorld();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->TriangleCount(), 0u);
    EXPECT_EQ(Path(*empty), path) << "the path is kept for the next save";
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_NE(ui.Dialogs()[0].info.message.find("Error importing mesh file " + path + ": "), std::string::npos)
        << ui.Dialogs()[0].info.message;
}

// Saving reads back what it wrote; a planet whose mesh file is gone must not
// say "Mesh not loaded" at every save, nor read a mesh it lets go at once.
TEST_F(MeshObjectTest, CheckingAPlanetFileNeitherReadsNorReportsItsMesh)
{
    const std::string path = folder.Write("box.obj", SquareBoxObj);
    ASSERT_NE(MakeMesh(path), nullptr);
    // Removed before saving, so any attempt to import during the check would fail and show up as a
    // dialog.
    std::filesystem::remove(path);
    const std::string saved =
        BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });
    RecordingUIServices ui;
    ScopedGlobalUIServices scoped(ui);
    std::istringstream in(saved, std::ios::binary);
    VornInputStream s(in);
    EXPECT_EQ(core->CheckTheFile(s), 1) << core->FileError();
    EXPECT_TRUE(ui.Dialogs().empty());
    // The checking state must end with the check, or later loads would still be treated as checks.
    EXPECT_FALSE(core->IsCheckingFile());
}
