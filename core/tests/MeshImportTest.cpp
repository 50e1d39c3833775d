#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include "VornTesting/ScratchFolder.h"
#include "mesh/MeshBvh.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

namespace
{
// A box 2 wide (x), 4 deep (z) and 1 high (y, the file's up): eight corners,
// six quads.
const char* const BoxObj = "# box\n"
                           "v -1 0 -2\nv 1 0 -2\nv 1 1 -2\nv -1 1 -2\n"
                           "v -1 0 2\nv 1 0 2\nv 1 1 2\nv -1 1 2\n"
                           "f 1 2 3 4\nf 8 7 6 5\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n";

// A geometry that a refused import must leave alone.
MeshGeometry Marker()
{
    MeshGeometry g;
    g.xyz = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
    g.indices = {0, 1, 2};
    return g;
}

void ExpectBoxNormalised(const MeshGeometry& g)
{
    // Largest side (the file's z) becomes 1; the file's y becomes z, base at 0.
    const BBox3d box = g.Bounds();
    EXPECT_NEAR(box.min.x, -0.25, 1e-6);
    EXPECT_NEAR(box.max.x, 0.25, 1e-6);
    EXPECT_NEAR(box.min.y, -0.5, 1e-6);
    EXPECT_NEAR(box.max.y, 0.5, 1e-6);
    EXPECT_NEAR(box.min.z, 0.0, 1e-6);
    EXPECT_NEAR(box.max.z, 0.25, 1e-6);
}
} // namespace

TEST(MeshImportTest, ObjBoxIsTriangulatedSharedAndNormalised)
{
    ScratchFolder folder;
    MeshImporter importer;
    MeshGeometry g;
    ASSERT_TRUE(importer.Import(folder.Write("box.OBJ", BoxObj), g)) << importer.Error();
    EXPECT_TRUE(importer.Error().empty());
    EXPECT_EQ(g.Triangles(), 12u);
    EXPECT_EQ(g.Vertices(), 8u);
    for (const std::uint32_t i : g.indices)
        EXPECT_LT(i, g.Vertices());
    ExpectBoxNormalised(g);
}

TEST(MeshImportTest, BadFilesAreRefusedWithTheirReasonAndNothingChanges)
{
    ScratchFolder folder;
    const std::string folderWithExtension = folder.File("dir.obj");
    std::filesystem::create_directory(folderWithExtension);
    const struct
    {
        std::string path;
        const char* reason;
    } cases[] = {
        {folder.Write("range.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n"), "index"},
        {folder.Write("nan.obj", "v 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n"), "finite"},
        {folder.Write("inf.obj", "v 0 0 0\nv 1e999 0 0\nv 0 1 0\nf 1 2 3\n"), "finite"},
        {folder.Write("empty.obj", ""), "empty"},
        {folder.Write("lines.obj", "v 0 0 0\nv 1 0 0\nl 1 2\n"), ""},
        {folder.Write("text.obj", "this is not a mesh\n"), ""},
        {folder.Write("mesh.stl", BoxObj), "file type"},
        {folder.Write("noext", BoxObj), "file type"},
        {folder.File("missing.obj"), "does not exist"},
        {folderWithExtension, "not a regular file"},
        {"", "no file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        MeshImporter importer;
        MeshGeometry g = Marker();
        EXPECT_FALSE(importer.Import(c.path, g));
        EXPECT_FALSE(importer.Error().empty());
        EXPECT_NE(importer.Error().find(c.reason), std::string::npos) << importer.Error();
        EXPECT_EQ(g.xyz, Marker().xyz);
        EXPECT_EQ(g.indices, Marker().indices);
    }
}

// Bytes held in memory read as the same file does, by one importer used
// again and again; bad bytes are refused as a bad file is.
TEST(MeshImportTest, BytesInMemoryReadAsTheirFileDoesAndOneImporterServesMany)
{
    MeshImporter importer;
    for (int round = 0; round < 2; ++round)
    {
        MeshGeometry g;
        ASSERT_TRUE(importer.ImportBytes(BoxObj, "obj", g)) << importer.Error();
        EXPECT_EQ(g.Triangles(), 12u);
        ExpectBoxNormalised(g);

        MeshGeometry refused = Marker();
        EXPECT_FALSE(importer.ImportBytes("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "obj", refused));
        EXPECT_NE(importer.Error().find("index"), std::string::npos) << importer.Error();
        EXPECT_EQ(refused.xyz, Marker().xyz);
    }
    MeshGeometry g = Marker();
    EXPECT_FALSE(importer.ImportBytes("", "obj", g));
    EXPECT_NE(importer.Error().find("empty"), std::string::npos);
    EXPECT_FALSE(importer.ImportBytes(BoxObj, "stl", g));
    EXPECT_NE(importer.Error().find("file type"), std::string::npos);
    EXPECT_EQ(g.xyz, Marker().xyz);
}

// Only the geometry is read: a material library beside the file is not
// opened (the library's reader of them crashed on a bump map line first).
TEST(MeshImportTest, AMaterialLibraryBesideTheFileIsNotRead)
{
    ScratchFolder folder;
    folder.Write("box.mtl", "bump rock.png\n");
    MeshImporter importer;
    MeshGeometry g;
    ASSERT_TRUE(importer.Import(folder.Write("box.obj", std::string("mtllib box.mtl\nusemtl Rock\n") + BoxObj), g))
        << importer.Error();
    EXPECT_EQ(g.Triangles(), 12u);
    ExpectBoxNormalised(g);
}

// Bytes in memory have no folder beside them: a material library they name
// is looked for neither on the disk nor in the bytes themselves (the
// library's memory reader took one named after the mesh for the mesh, and
// a line of it for a bump map crashed). Files on the disk read as before.
TEST(MeshImportTest, BytesInMemoryReadNoOtherFile)
{
    MeshImporter importer;
    MeshGeometry g = Marker();
    EXPECT_FALSE(importer.ImportBytes("bumps\nmtllib 4\n\n", "obj", g));
    EXPECT_EQ(g.xyz, Marker().xyz);
    MeshGeometry box;
    ASSERT_TRUE(importer.ImportBytes(std::string("mtllib mesh.mtl\nusemtl Rock\n") + BoxObj, "obj", box))
        << importer.Error();
    EXPECT_EQ(box.Triangles(), 12u);
    ScratchFolder folder;
    MeshGeometry fromFile;
    ASSERT_TRUE(importer.Import(folder.Write("box.obj", BoxObj), fromFile)) << importer.Error();
    EXPECT_EQ(fromFile.Triangles(), 12u);
}

// A mesh naming itself as its material library is not read a second time
// as one while it is being read: the library's reader of material
// libraries crashed on the mesh's own lines.
TEST(MeshImportTest, AMeshNamingItselfAsItsMaterialLibraryReadsAsGeometry)
{
    MeshImporter importer;
    MeshGeometry box;
    ASSERT_TRUE(importer.ImportBytes(std::string("mtllib mesh.obj\nmap_Ps\n") + BoxObj, "obj", box))
        << importer.Error();
    EXPECT_EQ(box.Triangles(), 12u);
    ScratchFolder folder;
    MeshGeometry fromFile;
    ASSERT_TRUE(importer.Import(folder.Write("box.obj", std::string("mtllib box.obj\nmap_Ps\n") + BoxObj), fromFile))
        << importer.Error();
    EXPECT_EQ(fromFile.Triangles(), 12u);
    // The damaged file that crashed the reader.
    const std::string found(
        "\x76\x20\x30\x20\x30\x20\x30\x0a\x4c\x57\x4f\x42\x76\x32\x20\x31\x20\x30\x00\x00\x0a\x76\x20\x31\x20\x31\x20\x30\x0a\x76\x20\x30\x20\x31\x69\x00\x00\x00\x00\x6d\x61\x70\x5f\x50\x73\x00\x00\x00\x00\x00\x0a\x6d\x74\x6c\x6c\x69\x62\x20\x6d\x65\x73\x68\x2e\x6f"
        "\x62\x6a\x0a\x67\x0a\x6d\x74\x69\x6e\x67\x0a\x6d\x74\x6c\x6c\x69\x43\x4f\x4c\x52\x00\x04\xb4\x6f\x62\x6a\x0a\x6f\x55\x4e\x4e\x41\x4d\x74\x6c\x0a",
        100);
    MeshGeometry g = Marker();
    if (!importer.ImportBytes(found, "obj", g))
    {
        EXPECT_FALSE(importer.Error().empty());
        EXPECT_EQ(g.xyz, Marker().xyz);
    }
}

TEST(MeshImportTest, ExtensionsAreTheCreatePanelsInAnyCase)
{
    for (const char* path : {"a.obj", "a.OBJ", "b/c.3DS", "d.dxf", "e.Lwo", "f.lw"})
        EXPECT_TRUE(MeshImporter::KnownExtension(path)) << path;
    for (const char* path : {"a.stl", "a.obj.bak", "obj", "a.", "a.lws", "a.fbx"})
        EXPECT_FALSE(MeshImporter::KnownExtension(path)) << path;
}

TEST(MeshImportTest, AThreeDsFileWrittenByAnotherWriterReadsToTheSameBox)
{
    ScratchFolder folder;
    Assimp::Importer reader;
    const aiScene* scene = reader.ReadFile(folder.Write("box.obj", BoxObj), 0);
    ASSERT_NE(scene, nullptr);
    Assimp::Exporter writer;
    const std::string path = folder.File("box.3ds");
    ASSERT_EQ(writer.Export(scene, "3ds", path), AI_SUCCESS) << writer.GetErrorString();

    MeshImporter importer;
    MeshGeometry g;
    ASSERT_TRUE(importer.Import(path, g)) << importer.Error();
    EXPECT_EQ(g.Triangles(), 12u);
    ExpectBoxNormalised(g);
}

TEST(MeshImportTest, ADxfFaceStandsOnTheFilesZ)
{
    // One 3DFACE, group codes and values a line each: x 0..2, y 0..1, z 0..4.
    const char* const face = "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n8\n0\n"
                             "10\n0.0\n20\n0.0\n30\n0.0\n11\n2.0\n21\n0.0\n31\n0.0\n"
                             "12\n2.0\n22\n1.0\n32\n4.0\n13\n0.0\n23\n1.0\n33\n4.0\n0\nENDSEC\n0\nEOF\n";
    ScratchFolder folder;
    MeshImporter importer;
    MeshGeometry g;
    ASSERT_TRUE(importer.Import(folder.Write("face.dxf", face), g)) << importer.Error();
    EXPECT_EQ(g.Triangles(), 2u);
    const BBox3d box = g.Bounds();
    EXPECT_NEAR(box.max.x - box.min.x, 0.5, 1e-6);
    EXPECT_NEAR(box.max.y - box.min.y, 0.25, 1e-6);
    EXPECT_NEAR(box.min.z, 0.0, 1e-6);
    EXPECT_NEAR(box.max.z, 1.0, 1e-6);
}

TEST(MeshImportTest, RayTestMeetsTheKnownTriangle)
{
    // One triangle in the plane z = 1 and one behind it at z = 3.
    MeshGeometry g;
    g.xyz = {0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 3, 1, 0, 3, 0, 1, 3};
    g.indices = {3, 4, 5, 0, 1, 2};
    const MeshBvh bvh(g);
    double t = 0.0;
    ASSERT_TRUE(bvh.Nearest(Vec3d(0.25, 0.25, -1.0), Vec3d(0.0, 0.0, 2.0), t));
    EXPECT_DOUBLE_EQ(t, 1.0);
    EXPECT_FALSE(bvh.Nearest(Vec3d(0.75, 0.75, -1.0), Vec3d(0.0, 0.0, 1.0), t)) << "outside the triangles";
    EXPECT_FALSE(bvh.Nearest(Vec3d(0.25, 0.25, 5.0), Vec3d(0.0, 0.0, 1.0), t)) << "pointing away";
    EXPECT_FALSE(MeshBvh(MeshGeometry()).Nearest(Vec3d(0.0), Vec3d(0.0, 0.0, 1.0), t));
}

TEST(MeshImportTest, TreeAnswersAsEveryTriangleTriedInTurn)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    MeshGeometry g;
    for (int i = 0; i < 1000; ++i)
    {
        const float cx = coordinate(random), cy = coordinate(random), cz = coordinate(random);
        for (int k = 0; k < 3; ++k)
            g.xyz.insert(g.xyz.end(), {cx + 0.1f * coordinate(random), cy + 0.1f * coordinate(random),
                                       cz + 0.1f * coordinate(random)});
        g.indices.insert(g.indices.end(), {std::uint32_t(3 * i), std::uint32_t(3 * i + 1), std::uint32_t(3 * i + 2)});
    }
    const MeshBvh bvh(g);
    MeshGeometry one;
    one.indices = {0, 1, 2};
    int hits = 0;
    for (int r = 0; r < 200; ++r)
    {
        const Vec3d origin(3.0 * coordinate(random), 3.0 * coordinate(random), 3.0 * coordinate(random));
        // Every other ray aims at a triangle's first corner, so many hit.
        const Vec3d target = r % 2 == 0 ? g.Vertex(3 * (r * 7 % 1000)) : Vec3d(0.0);
        const Vec3d direction = target - origin + Vec3d(0.01 * coordinate(random), 0.01 * coordinate(random), 0.0);
        double expected = INFINITY;
        for (std::size_t i = 0; i < g.Triangles(); ++i)
        {
            one.xyz.assign(g.xyz.begin() + 9 * i, g.xyz.begin() + 9 * i + 9);
            double t = 0.0;
            if (MeshBvh(one).Nearest(origin, direction, t))
                expected = std::min(expected, t);
        }
        double t = 0.0;
        const bool hit = bvh.Nearest(origin, direction, t);
        ASSERT_EQ(hit, std::isfinite(expected)) << "ray " << r;
        if (hit)
        {
            EXPECT_DOUBLE_EQ(t, expected) << "ray " << r;
            ++hits;
        }
    }
    EXPECT_GT(hits, 100);
}
