/*
 * Writes small made-up meshes through MeshWriter and checks the files in two ways: read back
 * through Assimp, which returns corners, uvs and the image's name, or taken apart as bytes and
 * fields where the exact layout matters. Grid and Soup make the meshes, Read and
 * ExpectSameTriangles close the round trip, and Chunks, BigEndian and VrmlField pick files apart
 * for the layout tests. Files go to a ScratchFolder made inside the test, so the tests share no
 * state on disk. Further tests cover the limits: 16-bit counts that force a split, meshes that
 * must be refused, and what remains on disk after a failure. Two tests drive IffBytes directly,
 * for index widths, sizes and padding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "VornTesting/ScratchFolder.h"
#include "export/ExportMesh.h"
#include "export/IffBytes.h"
#include "export/MeshWriter.h"

namespace
{
using Format = MeshWriter::Format;
using Corners = std::array<Vec3d, 3>;
using CornerUvs = std::array<Vec2d, 3>;

// A grid of columns x rows vertices 12.5 m apart with uneven heights, two
// counter-clockwise triangles per cell.
ExportMesh Grid(int columns, int rows)
{
    // Vertices are stored row by row, so vertex (i, j) has index j * columns + i, and uvs run from
    // 0 to 1 along both axes. Both counts must be at least 2: with 1 the uv division is 0 / 0 and
    // there is no cell to hold a triangle.
    ExportMesh mesh;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
        {
            // The i * j term bends the cells: the two diagonals' height sums differ by 0.125, so
            // the two ways of splitting a cell give different surfaces. x and y are multiples of
            // 12.5 and exact as floats; the heights are not, which is why checks on them need a
            // tolerance.
            mesh.positions.emplace_back(12.5 * i, 12.5 * j, 1234.567 + 3.25 * i - 7.5 * j + 0.125 * i * j);
            mesh.uvs.emplace_back(double(i) / (columns - 1), double(j) / (rows - 1));
        }
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i)
        {
            // Corners a, b, c, d go round the cell counter-clockwise from its lowest column and
            // row. In Grid(4, 3) the cell i = 1, j = 1 has a = 5, b = 6, c = 10, d = 9 and gives
            // the triangles 5 6 10 and 5 10 9.
            const int a = j * columns + i, b = a + 1, c = a + columns + 1, d = a + columns;
            mesh.triangles.push_back({a, b, c});
            mesh.triangles.push_back({a, c, d});
        }
    return mesh;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps line ends and zero bytes as they are on disk, which the byte comparisons
    // rely on. A file that cannot be opened reads as an empty string, so the caller's comparison
    // is what reports it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> FolderNames(const ScratchFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets callers compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// A point as the mesh library hands it back: its frame is y-up, so a
// format whose file is z-up (3DS, DXF, Lightwave written from z-up) comes
// back as (x, z, -y); OBJ has no up axis and comes back as written.
enum class Frame
{
    AsWritten,
    YUp
};

Vec3d InFrame(const Vec3d& p, Frame frame)
{
    // A quarter turn about x, not a mirror, so a triangle's turning order survives it and callers
    // need not reverse corners. Vertex (1, 2) of a Grid, at (12.5, 25, 1223.067), becomes (12.5,
    // 1223.067, -25).
    return frame == Frame::YUp ? Vec3d(p.x, p.z, -p.y) : p;
}

// One quantum of a float holding the value, and one more for the reader's
// own arithmetic.
bool NearFloat(double read, double written)
{
    // The tolerance scales with the second argument, so the expected value must come second. For
    // 1234.567 the exponent is 10 and the quantum 2^-13, about 0.00012, which allows a difference
    // of about 0.00024. The floor of 1.0 keeps ilogb away from zero and gives small values a fixed
    // tolerance of 2^-22.
    const double quantum = std::ldexp(1.0, std::ilogb(std::max(std::fabs(written), 1.0)) - 23);
    return std::fabs(read - written) <= 2 * quantum;
}

bool Near(const Vec3d& a, const Vec3d& b)
{
    return NearFloat(a.x, b.x) && NearFloat(a.y, b.y) && NearFloat(a.z, b.z);
}

// A triangle list without shared vertices: triangles[i] and uvs[i] belong together and corner k is
// the same corner in both. texture stays empty when no material names a diffuse image.
struct ReadBack
{
    std::vector<Corners> triangles;
    std::vector<CornerUvs> uvs;
    std::string texture;
};

ReadBack Read(const std::string& path)
{
    // The scene belongs to the importer and dies with it, so what the tests need is copied into
    // back before returning.
    ReadBack back;
    Assimp::Importer importer;
    // PreTransformVertices bakes the node matrices into the vertices. An axis change that a reader
    // keeps in a node's matrix therefore shows up in the coordinates compared later.
    const aiScene* scene = importer.ReadFile(path, aiProcess_PreTransformVertices | aiProcess_Triangulate);
    if (scene == nullptr)
    {
        // The ASSERT macros need a void function, so the failure is recorded by hand and an empty
        // result returned. The comparison of triangle counts then fails as well instead of reading
        // a null scene.
        ADD_FAILURE() << path << ": " << importer.GetErrorString();
        return back;
    }
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
    {
        const aiMesh& mesh = *scene->mMeshes[m];
        for (unsigned f = 0; f < mesh.mNumFaces; ++f)
        {
            const aiFace& face = mesh.mFaces[f];
            // A face with fewer corners is reported but does not end the loop; the bound on k
            // below keeps the index inside the face, and the corners not reached stay zero.
            EXPECT_EQ(face.mNumIndices, 3u);
            Corners corners{};
            CornerUvs uvs{};
            for (unsigned k = 0; k < 3 && k < face.mNumIndices; ++k)
            {
                const aiVector3D& p = mesh.mVertices[face.mIndices[k]];
                corners[k] = Vec3d(p.x, p.y, p.z);
                // Marks a corner without uvs. The meshes written here have uvs from 0 to 1, so -1
                // cannot match when uvs are expected.
                uvs[k] = Vec2d(-1.0);
                if (mesh.HasTextureCoords(0))
                {
                    const aiVector3D& uv = mesh.mTextureCoords[0][face.mIndices[k]];
                    uvs[k] = Vec2d(uv.x, uv.y);
                }
            }
            back.triangles.push_back(corners);
            back.uvs.push_back(uvs);
        }
        // If several meshes name an image, the last one found is kept.
        aiString texture;
        if (scene->mMaterials[mesh.mMaterialIndex]->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS)
            back.texture = texture.C_Str();
    }
    return back;
}

// Every triangle of the mesh is read back once with its corners in the same
// turning order (any corner first), and with its uvs when withUvs.
void ExpectSameTriangles(const ReadBack& back, const ExportMesh& mesh, Frame frame, bool withUvs)
{
    // With the counts equal and a read triangle claimed at most once, finding a match for each
    // written triangle also proves that nothing extra was read. A failed ASSERT leaves this helper
    // but not the calling test.
    ASSERT_EQ(back.triangles.size(), mesh.triangles.size());
    std::vector<bool> used(back.triangles.size(), false);
    for (const auto& triangle : mesh.triangles)
    {
        bool found = false;
        for (std::size_t r = 0; r < back.triangles.size() && !found; ++r)
            for (std::size_t first = 0; first < 3 && !found && !used[r]; ++first)
            {
                bool same = true;
                for (std::size_t k = 0; k < 3; ++k)
                {
                    // Read corner k is compared with written corner first + k, wrapped round. A
                    // triangle 0 1 5 thus matches when read as 1 5 0 or 5 0 1, but not as 0 5 1,
                    // which faces the other way.
                    const std::size_t index = static_cast<std::size_t>(triangle[(first + k) % 3]);
                    same = same && Near(back.triangles[r][k], InFrame(mesh.positions[index], frame));
                    if (withUvs)
                        same = same && NearFloat(back.uvs[r][k].x, mesh.uvs[index].x) &&
                               NearFloat(back.uvs[r][k].y, mesh.uvs[index].y);
                }
                // Claims the read triangle and ends both loops on a match. The loop is entered
                // only while used[r] is false, so storing a false here cannot release a claimed
                // triangle.
                found = used[r] = same;
            }
        EXPECT_TRUE(found) << "triangle " << triangle[0] << " " << triangle[1] << " " << triangle[2];
    }
}

struct ReadableCase
{
    // Serves as file name, so its extension tells the mesh library what to expect, and, with the
    // dot replaced, as the test's name.
    const char* name;
    Format format;
    int option;
    Frame frame;
    bool withUvs;
    // The image the file names, empty when it names none.
    const char* texture;
};

class MeshWriterReadBack : public testing::TestWithParam<ReadableCase>
{
};

TEST_P(MeshWriterReadBack, TheMeshLibraryReadsTheSameTriangles)
{
    const ReadableCase& c = GetParam();
    ScratchFolder folder;
    const ExportMesh mesh = Grid(4, 3);
    const std::string path = folder.File(c.name);
    std::string error;
    // The image name is passed in the raw and DXF cases too, where the empty expected texture
    // shows that it must not reach the file. The image itself is not created; the round trip
    // concerns its name alone.
    ASSERT_TRUE(MeshWriter::Write(mesh, c.format, c.option, path, "hills.png", error)) << error;
    EXPECT_TRUE(error.empty()) << error;
    const ReadBack back = Read(path);
    ExpectSameTriangles(back, mesh, c.frame, c.withUvs);
    EXPECT_EQ(back.texture, c.texture);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MeshWriterReadBack,
    testing::Values(ReadableCase{"textured.obj", Format::Obj, 0, Frame::AsWritten, true, "hills.png"},
                    ReadableCase{"raw.obj", Format::Obj, 1, Frame::AsWritten, false, ""},
                    ReadableCase{"textured.3ds", Format::ThreeDs, 0, Frame::YUp, true, "hills.png"},
                    ReadableCase{"raw.3ds", Format::ThreeDs, 1, Frame::YUp, false, ""},
                    // The terrain dialog lists 3DS without options.
                    ReadableCase{"plain.3ds", Format::ThreeDs, -1, Frame::YUp, true, "hills.png"},
                    ReadableCase{"faces.dxf", Format::Dxf, 0, Frame::YUp, false, ""},
                    ReadableCase{"polyface.dxf", Format::Dxf, 1, Frame::YUp, false, ""},
                    ReadableCase{"v6.lwo", Format::Lightwave, 1, Frame::YUp, true, "hills.png"}),
    [](const testing::TestParamInfo<ReadableCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, and the
        // names must differ. Keeping the extension separates textured_obj from textured_3ds.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(MeshWriter, ObjNamesItsTextureInAMaterialLibraryBesideIt)
{
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(Grid(4, 3), Format::Obj, 0, folder.File("hills.obj"), "hills.png", error));
    ASSERT_TRUE(MeshWriter::Write(Grid(4, 3), Format::Obj, 1, folder.File("raw.obj"), "hills.png", error));
    // The listing has a single .mtl: the raw option must not leave a material library behind, even
    // though an image name was passed.
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"hills.mtl", "hills.obj", "raw.obj"}));
    EXPECT_NE(ReadAll(folder.File("hills.obj")).find("mtllib hills.mtl"), std::string::npos);
    EXPECT_NE(ReadAll(folder.File("hills.mtl")).find("map_Kd hills.png"), std::string::npos);
    EXPECT_EQ(ReadAll(folder.File("raw.obj")).find("vt "), std::string::npos);
}

TEST(MeshWriter, DxfWritesATriangleWithTheDrawingGroupCodes)
{
    // The numbers probe the text format: 1e6 must come out without an exponent, 0.1 without float
    // noise and -2.0 without a decimal point. The mesh has no uvs, which DXF must accept.
    ExportMesh mesh;
    mesh.positions = {Vec3d(0.5, -2.0, 10.0), Vec3d(3.0, 0.0, 1e6), Vec3d(-1.25, 4.0, 0.1)};
    mesh.triangles = {{0, 1, 2}};
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::Dxf, 0, folder.File("one.dxf"), "", error)) << error;
    // Group codes 10, 20 and 30 are the first corner's x, y and z, and the units digit counts the
    // corners. A 3DFACE has four corners, so a triangle repeats its third as 13, 23, 33.
    EXPECT_EQ(ReadAll(folder.File("one.dxf")), "  0\nSECTION\n  2\nENTITIES\n"
                                                "  0\n3DFACE\n  8\n0\n"
                                                " 10\n0.5\n 20\n-2\n 30\n10\n"
                                                " 11\n3\n 21\n0\n 31\n1000000\n"
                                                " 12\n-1.25\n 22\n4\n 32\n0.1\n"
                                                " 13\n-1.25\n 23\n4\n 33\n0.1\n"
                                                "  0\nENDSEC\n  0\nEOF\n");
    // As a polyface mesh the header gives 3 vertices (71) and 1 face (72). The vertices follow,
    // then a face record whose 71 to 73 are vertex numbers counted from 1, so triangle 0 1 2 is
    // written as 1 2 3.
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::Dxf, 1, folder.File("mesh.dxf"), "", error)) << error;
    EXPECT_EQ(ReadAll(folder.File("mesh.dxf")), "  0\nSECTION\n  2\nENTITIES\n"
                                                 "  0\nPOLYLINE\n  8\n0\n 66\n1\n"
                                                 " 10\n0\n 20\n0\n 30\n0\n 70\n64\n 71\n3\n 72\n1\n"
                                                 "  0\nVERTEX\n  8\n0\n 10\n0.5\n 20\n-2\n 30\n10\n 70\n192\n"
                                                 "  0\nVERTEX\n  8\n0\n 10\n3\n 20\n0\n 30\n1000000\n 70\n192\n"
                                                 "  0\nVERTEX\n  8\n0\n 10\n-1.25\n 20\n4\n 30\n0.1\n 70\n192\n"
                                                 "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 70\n128\n"
                                                 " 71\n1\n 72\n2\n 73\n3\n"
                                                 "  0\nSEQEND\n  8\n0\n"
                                                 "  0\nENDSEC\n  0\nEOF\n");
}

namespace
{
// n triangles that share no corner.
ExportMesh Soup(int n)
{
    // Triangles stand 10 apart and are 5 wide, so no two corners coincide and vertices cannot be
    // shared. The mesh has no uvs.
    ExportMesh mesh;
    for (int t = 0; t < n; ++t)
    {
        const double x = 10.0 * t;
        mesh.positions.emplace_back(x, 0.0, 1.0);
        mesh.positions.emplace_back(x + 5.0, 0.0, 2.0);
        mesh.positions.emplace_back(x, 5.0, 3.0);
        mesh.triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    return mesh;
}
} // namespace

TEST(MeshWriter, LargeDxfPolyfaceMeshesSplitWithinTheirSixteenBitNumbers)
{
    // A grid has twice as many faces as vertices, so its faces overflow a
    // polyface mesh first; a triangle soup has three vertices a face.
    const struct
    {
        const char* name;
        ExportMesh mesh;
        // The grid has 40000 vertices but 2 * 199 * 199 = 79202 faces, and 79202 / 32767 rounds up
        // to 3 meshes. The soup has 12000 faces but 36000 vertices, which need 2.
        int polylines;
    } cases[] = {{"grid", Grid(200, 200), 3}, {"soup", Soup(12000), 2}};
    for (const auto& c : cases)
    {
        ScratchFolder folder;
        const std::string path = folder.File("big.dxf");
        std::string error;
        ASSERT_TRUE(MeshWriter::Write(c.mesh, Format::Dxf, 1, path, "", error)) << error;
        std::istringstream text(ReadAll(path));
        std::string code, value;
        int polylines = 0;
        std::size_t vertices = 0, faces = 0;
        // Codes 71 and 72 mean counts in a POLYLINE header but corner numbers in a face record.
        // The flag holds from a POLYLINE line to the next entity, so that corner numbers are not
        // added to the totals.
        bool countsFollow = false;
        // DXF text is pairs of lines, a group code and its value; reading two at a time keeps them
        // in step. Codes are compared with their padding, as in "  0" and " 71".
        while (std::getline(text, code) && std::getline(text, value))
        {
            if (code == "  0")
            {
                countsFollow = value == "POLYLINE";
                polylines += countsFollow ? 1 : 0;
            }
            else if (countsFollow && (code == " 71" || code == " 72"))
            {
                EXPECT_LE(std::stoi(value), 32767) << c.name << " group" << code;
                (code == " 71" ? vertices : faces) += std::stoul(value);
            }
        }
        EXPECT_EQ(polylines, c.polylines) << c.name;
        // A vertex used by faces in two polylines has to be written in both, so the total may
        // exceed the mesh's. Faces must add up exactly.
        EXPECT_GE(vertices, c.mesh.positions.size()) << c.name;
        EXPECT_EQ(faces, c.mesh.triangles.size()) << c.name;
        EXPECT_EQ(Read(path).triangles.size(), c.mesh.triangles.size()) << c.name;
    }
}

// The chunks of an IFF file after the form type: id and data.
struct Chunk
{
    std::string id;
    std::string data;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int count)
{
    // Reads count bytes, at most 4, highest first; the caller must make sure they lie inside the
    // string. The cast to unsigned char stops bytes from 0x80 up from being sign-extended into the
    // higher bits: ff 00 gives 65280.
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

float BigEndianFloat(const std::string& bytes, std::size_t at)
{
    // The bits are assembled as an integer first, which makes the result independent of the
    // machine's byte order, then copied unchanged into the float.
    const std::uint32_t bits = BigEndian(bytes, at, 4);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<Chunk> Chunks(const std::string& file, const std::string& formType)
{
    EXPECT_EQ(file.substr(0, 4), "FORM");
    // The form's size counts what follows its own 8-byte header, so stray bytes at the end of the
    // file fail here.
    EXPECT_EQ(BigEndian(file, 4, 4), file.size() - 8);
    EXPECT_EQ(file.substr(8, 4), formType);
    std::vector<Chunk> chunks;
    for (std::size_t at = 12; at + 8 <= file.size();)
    {
        const std::size_t size = BigEndian(file, at + 4, 4);
        chunks.push_back({file.substr(at, 4), file.substr(at + 8, size)});
        // Odd data is followed by a pad byte that the size does not count. A chunk with 5 data
        // bytes takes 8 + 5 + 1 = 14; without the last term the next id would be read one byte
        // early.
        at += 8 + size + size % 2;
    }
    return chunks;
}

std::vector<std::string> Ids(const std::vector<Chunk>& chunks)
{
    std::vector<std::string> ids;
    for (const Chunk& chunk : chunks)
        ids.push_back(chunk.id);
    return ids;
}

// Points come as (x, z, y) floats and triangles with their corners
// reversed: Lightwave's frame is left-handed and y-up, its faces clockwise.
void ExpectLightwavePoints(const std::string& points, const ExportMesh& mesh)
{
    ASSERT_EQ(points.size(), 12 * mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    {
        const Vec3d& p = mesh.positions[i];
        // Exact comparison is right here: the file should hold the double narrowed to float, and
        // no reader's arithmetic comes in between.
        EXPECT_EQ(BigEndianFloat(points, 12 * i), static_cast<float>(p.x));
        EXPECT_EQ(BigEndianFloat(points, 12 * i + 4), static_cast<float>(p.z));
        EXPECT_EQ(BigEndianFloat(points, 12 * i + 8), static_cast<float>(p.y));
    }
}

TEST(MeshWriter, LightwaveBeforeSixHasPointsSurfaceNamesAndTwoBytePolygons)
{
    const ExportMesh mesh = Grid(4, 3);
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::Lightwave, 0, folder.File("old.lwo"), "hills.png", error)) << error;
    const std::vector<Chunk> chunks = Chunks(ReadAll(folder.File("old.lwo")), "LWOB");
    // Stops the test when a chunk is absent or out of order, since the checks below pick chunks by
    // position.
    ASSERT_EQ(Ids(chunks), (std::vector<std::string>{"PNTS", "SRFS", "POLS", "SURF"}));
    ExpectLightwavePoints(chunks[0].data, mesh);
    // Strings with embedded zeros are built with an explicit length; a plain literal would end at
    // the first zero. Seven letters and the terminator make 8, so no pad byte is needed.
    EXPECT_EQ(chunks[1].data, std::string("Terrain\0", 8));
    // Per polygon: corner count, corners, surface 1.
    const std::string& polygons = chunks[2].data;
    // Five two-byte numbers per polygon. The first triangle, 0 1 5, is stored as 3, 5, 1, 0, 1.
    ASSERT_EQ(polygons.size(), 10 * mesh.triangles.size());
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
    {
        const std::size_t at = 10 * t;
        EXPECT_EQ(BigEndian(polygons, at, 2), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(BigEndian(polygons, at + 2 + 2 * k, 2), static_cast<std::uint32_t>(mesh.triangles[t][2 - k]));
        EXPECT_EQ(BigEndian(polygons, at + 8, 2), 1u);
    }
    // The grey surface, then its colour texture: the image laid straight
    // down Lightwave's y axis (flag 2) over the bounding box, x 0 .. 37.5,
    // y 0 .. 25 and heights 1219.567 .. 1244.317 here.
    const std::string& surface = chunks[3].data;
    // Sub-chunks have a 4-byte id and a 2-byte size and are checked at running offsets: 8 for the
    // name plus 6 + 4 for the colour gives 18, then 24 more gives 42, 16 gives 58, 8 gives 66, and
    // two of 18 end at 102.
    EXPECT_EQ(surface.substr(0, 18), std::string("Terrain\0COLR\0\4\xc8\xc8\xc8\0", 18));
    EXPECT_EQ(surface.substr(18, 24), std::string("CTEX\0\x12Planar Image Map\0\0", 24));
    EXPECT_EQ(surface.substr(42, 16), std::string("TIMG\0\x0ahills.png\0", 16));
    EXPECT_EQ(surface.substr(58, 8), std::string("TFLG\0\x02\0\x02", 8));
    EXPECT_EQ(surface.substr(66, 6), std::string("TSIZ\0\x0c", 6));
    EXPECT_EQ(BigEndianFloat(surface, 72), 37.5f);
    // Extents are in Lightwave's axis order, so height comes second. It is the difference of two
    // inexact numbers and gets a tolerance, while the multiples of 12.5 on either side are exact.
    EXPECT_NEAR(BigEndianFloat(surface, 76), 24.75, 1e-4);
    EXPECT_EQ(BigEndianFloat(surface, 80), 25.0f);
    EXPECT_EQ(surface.substr(84, 6), std::string("TCTR\0\x0c", 6));
    EXPECT_EQ(BigEndianFloat(surface, 90), 18.75f);
    EXPECT_NEAR(BigEndianFloat(surface, 94), 1231.942, 1e-3);
    EXPECT_EQ(BigEndianFloat(surface, 98), 12.5f);
    EXPECT_EQ(surface.size(), 102u);

    // Without a texture the surface is the grey alone.
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::Lightwave, 0, folder.File("plain.lwo"), "", error)) << error;
    EXPECT_EQ(Chunks(ReadAll(folder.File("plain.lwo")), "LWOB")[3].data,
              std::string("Terrain\0COLR\0\4\xc8\xc8\xc8\0", 18));
}

TEST(MeshWriter, LightwaveSixHasTagsLayerPointsUvsFacesTagsClipAndSurface)
{
    const ExportMesh mesh = Grid(4, 3);
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::Lightwave, 1, folder.File("new.lwo"), "hills.png", error)) << error;
    const std::vector<Chunk> chunks = Chunks(ReadAll(folder.File("new.lwo")), "LWO2");
    ASSERT_EQ(Ids(chunks),
              (std::vector<std::string>{"TAGS", "LAYR", "PNTS", "VMAP", "POLS", "PTAG", "CLIP", "SURF"}));
    EXPECT_EQ(chunks[0].data, std::string("Terrain\0", 8));
    EXPECT_EQ(chunks[1].data, std::string(18, '\0'));
    ExpectLightwavePoints(chunks[2].data, mesh);
    // TXUV, 2 dimensions, the map's name, then index, u, v per point.
    const std::string& map = chunks[3].data;
    // The header is type 4, dimension 2 and name 8 bytes; an entry is a two-byte index and two
    // floats, 10 bytes.
    ASSERT_EQ(map.size(), 4 + 2 + 8 + 10 * mesh.uvs.size());
    EXPECT_EQ(map.substr(0, 14), std::string("TXUV\0\2Texture\0", 14));
    // Entry 5 starts at byte 64. Vertex 5 is column 1, row 1 with uv (1/3, 1/2), so swapped
    // coordinates would be noticed.
    EXPECT_EQ(BigEndian(map, 14 + 10 * 5, 2), 5u);
    EXPECT_EQ(BigEndianFloat(map, 14 + 10 * 5 + 2), static_cast<float>(mesh.uvs[5].x));
    EXPECT_EQ(BigEndianFloat(map, 14 + 10 * 5 + 6), static_cast<float>(mesh.uvs[5].y));
    // A triangle takes 8 bytes, its corner count and three two-byte indices: 4 + 8 * 12 = 100 for
    // this grid.
    EXPECT_EQ(chunks[4].data.size(), 4 + 8 * mesh.triangles.size());
    EXPECT_EQ(chunks[4].data.substr(0, 4), "FACE");
    EXPECT_EQ(chunks[5].data.size(), 4 + 4 * mesh.triangles.size());
    EXPECT_EQ(chunks[5].data.substr(0, 4), "SURF");
    // Clip 1, a still image.
    EXPECT_EQ(chunks[6].data, std::string("\0\0\0\1STIL\0\12hills.png\0", 20));
    EXPECT_EQ(chunks[7].data.substr(0, 10), std::string("Terrain\0\0\0", 10));
}

TEST(IffBytes, PointIndicesTakeFourBytesFromFF00)
{
    // A two-byte index may not begin with FF, because that byte announces the four-byte form.
    // 0xFEFF is therefore the last short index, and 0xFF00 is already written as FF followed by
    // three bytes.
    const struct
    {
        std::uint32_t index;
        std::string bytes;
    } cases[] = {
        {0, std::string("\0\0", 2)},
        {0xFEFF, "\xfe\xff"},
        {0xFF00, std::string("\xff\0\xff\0", 4)},
        {0x123456, std::string("\xff\x12\x34\x56", 4)},
    };
    for (const auto& c : cases)
    {
        IffBytes iff;
        iff.Vx(c.index);
        EXPECT_EQ(iff.Bytes(), c.bytes) << c.index;
        EXPECT_TRUE(iff.Fits()) << c.index;
    }
    // Past 24 bits the lead byte would swallow the index.
    IffBytes iff;
    iff.Vx(0xFFFFFF);
    EXPECT_TRUE(iff.Fits());
    iff.Vx(0x1000000);
    EXPECT_FALSE(iff.Fits());
}

TEST(IffBytes, ChunksCountTheirDataAndPadToEvenLengths)
{
    IffBytes iff;
    const std::size_t chunk = iff.BeginChunk("TAGS");
    iff.S0("Odd");
    const std::size_t sub = iff.BeginSubChunk("NAME");
    iff.S0("ab");
    // The sub-chunk is closed before the chunk around it, whose size must include it: 4 for "Odd"
    // with its terminator, 6 for the sub-chunk's header and 4 for "ab" with terminator and pad
    // give 14, or 0x0e.
    ASSERT_TRUE(iff.EndSubChunk(sub));
    ASSERT_TRUE(iff.EndChunk(chunk));
    EXPECT_EQ(iff.Bytes(), std::string("TAGS\0\0\0\x0e" "Odd\0" "NAME\0\4" "ab\0\0", 22));
    EXPECT_TRUE(iff.Fits());

    // 65536 letters and a terminator exceed the 65535 that a two-byte size can state. Closing the
    // sub-chunk reports it, and Fits() turns false for the whole buffer.
    const std::size_t big = iff.BeginSubChunk("STIL");
    iff.S0(std::string(0x10000, 'a'));
    EXPECT_FALSE(iff.EndSubChunk(big));
    EXPECT_FALSE(iff.Fits());
}

// Numbers of a VRML field, "name [ ... ]", after the node that holds it.
std::vector<double> VrmlField(const std::string& text, const std::string& node, const std::string& field)
{
    // A missing node or field gives an empty list, which the callers' comparisons then report.
    std::vector<double> numbers;
    const std::size_t at = text.find(node);
    if (at == std::string::npos)
        return numbers;
    // Searching from the node onwards tells apart fields of the same name, such as the "point"
    // lists of positions and of uvs. The match is case-sensitive, so "coordIndex" does not hit
    // "textureCoordIndex".
    const std::size_t open = text.find(field + " [", at);
    const std::size_t close = text.find(']', open);
    if (open == std::string::npos || close == std::string::npos)
        return numbers;
    std::string values = text.substr(open + field.size() + 2, close - open - field.size() - 2);
    // Commas count as white space in VRML but would stop the stream at the first one; "1 2 3, 4 5
    // 6" must give six numbers.
    std::replace(values.begin(), values.end(), ',', ' ');
    std::istringstream in(values);
    for (double v = 0; in >> v;)
        numbers.push_back(v);
    return numbers;
}

// The mesh library does not read VRML, so the worlds are checked by their
// nodes and fields: points in VRML's y-up frame, one -1 after each face.
void ExpectVrmlGeometry(const std::string& text, const char* coordinates, const ExportMesh& mesh)
{
    // The first match of the node's name counts, and "Coordinate {" is also the tail of
    // "TextureCoordinate {". The positions must therefore come before the uvs in a 2.0 world.
    const std::vector<double> points = VrmlField(text, coordinates, "point");
    ASSERT_EQ(points.size(), 3 * mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    {
        const Vec3d& p = mesh.positions[i];
        EXPECT_TRUE(Near(Vec3d(points[3 * i], points[3 * i + 1], points[3 * i + 2]), Vec3d(p.x, p.z, -p.y))) << i;
    }
    std::vector<double> indices;
    for (const auto& t : mesh.triangles)
        indices.insert(indices.end(), {double(t[0]), double(t[1]), double(t[2]), -1.0});
    EXPECT_EQ(VrmlField(text, "IndexedFaceSet", "coordIndex"), indices);
}

TEST(MeshWriter, VrmlWorldsHoldTheirNodesPointsAndFaces)
{
    const ExportMesh mesh = Grid(4, 3);
    ScratchFolder folder;
    std::string error;
    for (int option = 0; option < 4; ++option)
    {
        SCOPED_TRACE(option);
        const std::string path = folder.File("world" + std::to_string(option) + ".wrl");
        ASSERT_TRUE(MeshWriter::Write(mesh, Format::Vrml, option, path, "hills.png", error)) << error;
        const std::string text = ReadAll(path);
        // Options 0 and 1 are VRML 1.0, 2 and 3 are 2.0; the even ones carry uvs and the image.
        const bool two = option >= 2, withUvs = option % 2 == 0;
        // rfind with position 0 can match only at the start of the text, where VRML requires its
        // header.
        EXPECT_EQ(text.rfind(two ? "#VRML V2.0 utf8\n" : "#VRML V1.0 ascii\n", 0), 0u);
        ExpectVrmlGeometry(text, two ? "Coordinate {" : "Coordinate3 {", mesh);
        const char* uvNode = two ? "TextureCoordinate {" : "TextureCoordinate2 {";
        const char* imageNode = two ? "url \"hills.png\"" : "filename \"hills.png\"";
        EXPECT_EQ(text.find(uvNode) != std::string::npos, withUvs);
        EXPECT_EQ(text.find(imageNode) != std::string::npos, withUvs);
        if (withUvs)
        {
            EXPECT_EQ(VrmlField(text, uvNode, "point").size(), 2 * mesh.uvs.size());
        }
        // VRML 2.0 uses coordIndex for the uvs when no separate list is given, so the second list
        // is checked in the 1.0 worlds alone.
        if (withUvs && !two)
        {
            EXPECT_EQ(VrmlField(text, "IndexedFaceSet", "textureCoordIndex"),
                      VrmlField(text, "IndexedFaceSet", "coordIndex"));
        }
    }
}

TEST(MeshWriter, MeshesAFormatCannotHoldAreRefusedAndTheOldFileKept)
{
    const struct
    {
        const char* name;
        Format format;
        int option;
        ExportMesh mesh;
        const char* says;
        // Cases that leave this out get a valid name, so that their refusal comes from the mesh.
        std::string texture = "hills.png";
    } cases[] = {
        // 257 x 256 points: one more row than two-byte indices reach.
        {"old.lwo", Format::Lightwave, 0, Grid(257, 256), "at most 65536 points"},
        {"holes.obj", Format::Obj, 0, [] {
             ExportMesh m = Grid(2, 2);
             // Grid(2, 2) has vertices 0 to 3, so 4 is the first index past the end.
             m.triangles.push_back({0, 1, 4});
             return m;
         }(), "naming vertex 4 of 4"},
        {"short.wrl", Format::Vrml, 0, [] {
             ExportMesh m = Grid(2, 2);
             m.uvs.pop_back();
             return m;
         }(), "3 texture coordinates for 4 vertices"},
        {"empty.dxf", Format::Dxf, 0, ExportMesh{}, "has no triangles"},
        {"nan.dxf", Format::Dxf, 1, [] {
             ExportMesh m = Grid(2, 2);
             m.positions[3].z = std::nan("");
             return m;
         }(), "not a finite number"},
        // The image's name outgrows its sub-chunk's two-byte size.
        {"long.lwo", Format::Lightwave, 1, Grid(2, 2), "too large for a Lightwave file",
         std::string(70000, 'a') + ".png"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string path = folder.Write(c.name, "the old file");
        std::string error;
        EXPECT_FALSE(MeshWriter::Write(c.mesh, c.format, c.option, path, c.texture, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // A refusal must come before the target is touched, and the listing below shows that no
        // temporary file or material library is left beside it either.
        EXPECT_EQ(ReadAll(path), "the old file");
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{c.name});
    }
}

TEST(MeshWriter, Large3dsMeshesSplitIntoObjectsWithinTheirSixteenBitCounts)
{
    // 65536 vertices and 130050 triangles: past one object's counts.
    const ExportMesh mesh = Grid(256, 256);
    ScratchFolder folder;
    const std::string path = folder.File("big.3ds");
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(mesh, Format::ThreeDs, 0, path, "hills.png", error)) << error;

    // Each triangle as its corners in centimetres, turned to start at the
    // least corner, so the file's and the mesh's can be sorted and compared.
    using Key = std::array<std::array<long long, 3>, 3>;
    // Matching pair by pair as ExpectSameTriangles does would take up to 130050 squared steps,
    // hence sortable keys. Whole centimetres absorb float error: the grid's heights stay at least
    // 0.2 cm from a rounding edge, while a float is off by about 0.05 cm at most.
    const auto keyOf = [](const Corners& corners) {
        Key key{};
        for (std::size_t k = 0; k < 3; ++k)
            key[k] = {std::llround(corners[k].x * 100), std::llround(corners[k].y * 100),
                      std::llround(corners[k].z * 100)};
        // Rotating instead of sorting the corners keeps the turning order, so a flipped triangle
        // still gets a different key.
        std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
        return key;
    };
    std::vector<Key> written;
    for (const auto& triangle : mesh.triangles)
    {
        Corners corners{};
        for (std::size_t k = 0; k < 3; ++k)
            corners[k] = InFrame(mesh.positions[static_cast<std::size_t>(triangle[k])], Frame::YUp);
        written.push_back(keyOf(corners));
    }
    std::vector<Key> read;
    for (const Corners& corners : Read(path).triangles)
        read.push_back(keyOf(corners));
    std::sort(written.begin(), written.end());
    std::sort(read.begin(), read.end());
    EXPECT_TRUE(read == written) << read.size() << " triangles read of " << written.size();

    // Read again without post-processing, because PreTransformVertices merges meshes that share a
    // material and would hide how the file was split.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, 0);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    EXPECT_GE(scene->mNumMeshes, 2u);
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        EXPECT_LE(scene->mMeshes[m]->mNumFaces, 65535u);
}

TEST(MeshWriter, ExistingFilesAreReplacedWhole)
{
    ScratchFolder folder;
    // The old file is far longer than the new one, so an overwrite without truncation would leave
    // a tail, which the size check in Chunks catches.
    const std::string path = folder.Write("hills.lwo", std::string(100000, 'x'));
    std::string error;
    ASSERT_TRUE(MeshWriter::Write(Grid(4, 3), Format::Lightwave, 1, path, "", error)) << error;
    // One chunk fewer than the eight of the textured file, as no image is named.
    EXPECT_EQ(Chunks(ReadAll(path), "LWO2").size(), 7u);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"hills.lwo"});
}

TEST(MeshWriter, AFolderThatCannotBeWrittenIsReported)
{
    ScratchFolder folder;
    // The subfolder does not exist, and the writer is expected not to create it: the message must
    // name that folder, and the scratch folder must stay empty.
    const std::string path = folder.File("missing/hills.obj");
    std::string error;
    EXPECT_FALSE(MeshWriter::Write(Grid(4, 3), Format::Obj, 0, path, "hills.png", error));
    EXPECT_NE(error.find(path.substr(0, path.rfind('/'))), std::string::npos) << error;
    EXPECT_TRUE(FolderNames(folder).empty());
}
}
