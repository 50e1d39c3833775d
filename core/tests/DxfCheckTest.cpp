/*
 * Checks that MeshImporter reads a small DXF text with a correct face count and refuses the same
 * text when that count is no 16-bit number. One helper builds the text around the count, so the
 * count is the only difference between the accepted and refused inputs. Each refused text goes in
 * both as bytes and as a file, and must give the same message and leave the target geometry alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "VornTesting/ScratchFolder.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

namespace
{
// A polyface of six points and two faces, then a 3DFACE.
std::string PolyfaceDxf(const std::string& faceCount)
{
    std::string text = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\nLand\n66\n1\n70\n64\n71\n6\n72\n" + faceCount + "\n";
    // Each string starts with the x value and goes on with groups 20 and 30 for y and z; the loop
    // puts group 10 in front. The third point is thus (2, 0, 0.5).
    const char* const points[] = {"0\n20\n0\n30\n0", "1\n20\n0\n30\n0",   "2\n20\n0\n30\n0.5",
                                  "0\n20\n1\n30\n0", "1\n20\n1\n30\n1", "2\n20\n1\n30\n0"};
    for (const char* point : points)
        text += std::string("0\nVERTEX\n8\nLand\n10\n") + point + "\n70\n192\n";
    // The face records name their corners from 1, not 0: 1 2 5 4 and 2 3 6 5, two quads sharing
    // the edge between points 2 and 5.
    text += "0\nVERTEX\n8\nLand\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n5\n74\n4\n"
            "0\nVERTEX\n8\nLand\n10\n0\n20\n0\n30\n0\n70\n128\n71\n2\n72\n3\n73\n6\n74\n5\n0\nSEQEND\n"
            "0\n3DFACE\n8\nRock\n62\n3\n10\n0\n20\n0\n30\n2\n11\n1\n21\n0\n31\n2\n12\n1\n22\n1\n32\n2\n"
            "13\n0\n23\n1\n33\n2\n0\nENDSEC\n0\nEOF\n";
    return text;
}

// Recognisable contents to hand to an import that must fail; any write to the positions shows up
// when they are compared with a fresh marker.
MeshGeometry DxfMarker()
{
    MeshGeometry g;
    g.xyz = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
    g.indices = {0, 1, 2};
    return g;
}
} // namespace

TEST(DxfCheckTest, ASoundPolyfaceReads)
{
    MeshImporter importer;
    MeshGeometry g;
    ASSERT_TRUE(importer.ImportBytes(PolyfaceDxf("2"), "dxf", g)) << importer.Error();
    EXPECT_GT(g.Triangles(), 0u);
}

// A count the format holds in 16 bits but the file gives beyond them is
// refused before the mesh library sizes anything by it, from memory and
// from the disk alike, and the geometry is left as it was.
TEST(DxfCheckTest, ACountBeyondSixteenBitsIsRefusedWithItsGroupAndLine)
{
    struct Case
    {
        std::string file;
        std::string message;
    };
    // 70000 is above 65535 and -40000 below -32768, so neither fits 16 bits, signed or unsigned.
    // The first value is longer than the message quotes, so its text is cut and ends in dots.
    const Case cases[] = {
        {PolyfaceDxf("5555555555555555555555555555555552"),
         "The DXF file is damaged: group 72 holds \"555555555555555555555555...\" where a 16-bit number belongs at "
         "line 16"},
        {PolyfaceDxf("70000"),
         "The DXF file is damaged: group 72 holds \"70000\" where a 16-bit number belongs at line 16"},
        {PolyfaceDxf("-40000"),
         "The DXF file is damaged: group 72 holds \"-40000\" where a 16-bit number belongs at line 16"},
        {PolyfaceDxf("two"), "The DXF file is damaged: group 72 holds \"two\" where a 16-bit number belongs at line 16"},
    };
    ScratchFolder folder;
    for (const Case& c : cases)
    {
        MeshImporter importer;
        MeshGeometry fromBytes = DxfMarker();
        EXPECT_FALSE(importer.ImportBytes(c.file, "dxf", fromBytes));
        EXPECT_EQ(importer.Error(), c.message);
        EXPECT_EQ(fromBytes.xyz, DxfMarker().xyz);
        MeshGeometry fromFile = DxfMarker();
        EXPECT_FALSE(importer.Import(folder.Write("damaged.dxf", c.file), fromFile));
        EXPECT_EQ(importer.Error(), c.message);
        EXPECT_EQ(fromFile.xyz, DxfMarker().xyz);
    }
}
