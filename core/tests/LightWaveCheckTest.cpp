/*
 * Builds small LightWave object files in memory, sound and damaged, and runs them through
 * LightWaveCheck and MeshImporter. The big-endian number writers feed Chunk and Form, which work
 * out their sizes from what they are given, so a damaged case differs from a sound file only where
 * it is meant to. The shared chunks are strings at file scope built from one another; they are
 * initialised from top to bottom, so a piece must stand above those that use it. Positions in the
 * expected messages follow from the lengths of these chunks, so changing one moves them.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "VornTesting/ScratchFolder.h"
#include "mesh/LightWaveCheck.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

namespace
{
// Writes the low 16 bits, high byte first: 258 gives the bytes 01 02. Higher bits are dropped
// without notice.
std::string BigU2(unsigned value) { return {char((value >> 8) & 0xFF), char(value & 0xFF)}; }
// Splits the value into two halves and writes the upper one first, so 0x808080FF gives 80 80 80
// FF.
std::string BigU4(std::uint32_t value) { return BigU2(value >> 16) + BigU2(value & 0xFFFF); }

std::string BigF4(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return BigU4(bits);
}

// Writes any number of floats and does not insist on groups of three. UV pairs and colours use it
// too, and one damaged case passes four values to get a point and a third.
std::string Points(std::initializer_list<float> xyz)
{
    std::string bytes;
    for (const float v : xyz)
        bytes += BigF4(v);
    return bytes;
}

// The size counts the body and not the eight bytes of id and size before it. No pad byte is added
// for an odd body, so callers pad names themselves; the case with an odd chunk depends on that.
// The id must be four characters long.
std::string Chunk(const std::string& id, const std::string& body) { return id + BigU4(body.size()) + body; }
std::string Form(const std::string& type, const std::string& chunks)
{
    // The size covers the four type letters and the chunks but not the first eight bytes, so it is
    // the length of the file less 8.
    return "FORM" + BigU4(4 + chunks.size()) + type + chunks;
}

// Turns two hex digits into one byte. A single digit left at the end is ignored.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Built with a count because a literal "\0" would be read as an empty C string and add nothing.
const std::string Nul(1, '\0');
// The body is 2 + 2 + 12 bytes and an empty name padded to two, 18 in all, or 26 with the chunk
// header. After the 12 bytes that open a form, the chunk behind a leading Layer therefore starts
// at byte 38.
const std::string Layer = Chunk("LAYR", BigU2(0) + BigU2(0) + Points({0, 0, 0}) + Nul + Nul);
// Nine floats make 36 bytes, 44 with the header.
const std::string Triangle = Chunk("PNTS", Points({0, 0, 0, 1, 0, 0, 0, 1, 0}));
// The middle corner is written in the four-byte index form.
const std::string TrianglePolygons = Chunk("POLS", "FACE" + BigU2(3) + BigU2(0) + FromHex("ff000001") + BigU2(2));
// The name takes five bytes with its terminator, and the second zero makes the length even.
const std::string Tags = Chunk("TAGS", "Rock" + Nul + Nul);
// Gives polygon 0 the tag with index 0, which is the only name in Tags.
const std::string PolygonTags = Chunk("PTAG", "SURF" + BigU2(0) + BigU2(0));
// Each entry is a two-byte point index and two floats, matching the dimension of 2 written before
// the name.
const std::string UvMap = Chunk("VMAP", "TXUV" + BigU2(2) + "uv" + Nul + Nul + BigU2(0) + Points({0, 0}) +
                                            BigU2(1) + Points({1, 0}) + BigU2(2) + Points({0, 1}));
// The name and an empty second name are each padded to an even length. The colour's size of 14 is
// three floats and the two-byte number after them.
const std::string Surface =
    Chunk("SURF", "Rock" + Nul + Nul + Nul + Nul + "COLR" + BigU2(14) + Points({0.5f, 0.5f, 0.5f}) + BigU2(0));

// Only the polygons can be replaced, and what precedes them has a fixed length: 12 + 14 + 26 + 44
// = 96. The POLS chunk starts at byte 96 and its first polygon at 108, behind the chunk header and
// the four type letters.
std::string SoundLwo2(const std::string& polygons = TrianglePolygons)
{
    return Form("LWO2", Tags + Layer + Triangle + polygons + PolygonTags + UvMap + Surface);
}

// Points 0 to 3 are the corners of a square and point 4 lies above its middle, so 5 is the first
// index that names no point.
const std::string LwobPoints = Chunk("PNTS", Points({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 0.5f, 1}));
const std::string LwobSurfaces = Chunk("SRFS", "Rock" + Nul + Nul);
const std::string LwobSurface = Chunk("SURF", "Rock" + Nul + Nul + "COLR" + BigU2(4) + BigU4(0x808080FF));

// The surface number that must follow the corners is left out, so that callers can add either a
// plain one or the negative one that announces detail polygons.
const std::string LwobQuad = BigU2(4) + BigU2(0) + BigU2(1) + BigU2(2) + BigU2(3);
// Unlike the quad this is complete: the last number is the surface, not a corner.
const std::string LwobTriangle = BigU2(3) + BigU2(0) + BigU2(1) + BigU2(4) + BigU2(1);

std::string SoundLwob(const std::string& polygons)
{
    return Form("LWOB", LwobPoints + LwobSurfaces + Chunk("POLS", polygons) + LwobSurface);
}

// Builds a new value on each call, so a comparison never looks at the object that was handed to
// the importer. The nine coordinates all differ, so a partial overwrite would show.
MeshGeometry UntouchedLightWaveGeometry()
{
    MeshGeometry g;
    g.xyz = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
    g.indices = {0, 1, 2};
    return g;
}
} // namespace

// Sound files of both generations, with a long vertex index, polygon tags,
// a UV map, surfaces, two layers and LWOB detail polygons, pass the check;
// the LWO2 ones read as before, from a file and from memory. (The library's
// reader builds no scene from these LWOB files: its node graph comes out
// empty.)
TEST(LightWaveCheckTest, SoundFilesPassTheCheckAndRead)
{
    const std::string lwo2 = SoundLwo2();
    // In the third file the surface is 0xFFFF, which is -1 as a signed 16-bit number. A detail
    // count follows it, here 0, and then the triangle is read as the next polygon.
    for (const std::string& sound : {lwo2, SoundLwob(LwobQuad + BigU2(1) + LwobTriangle),
                                     SoundLwob(LwobQuad + BigU2(0xFFFF) + BigU2(0) + LwobTriangle)})
        EXPECT_EQ(LightWaveCheck::Damage(sound), "");
    ScratchFolder folder;
    MeshImporter importer;
    MeshGeometry fromBytes;
    ASSERT_TRUE(importer.ImportBytes(lwo2, "lwo", fromBytes)) << importer.Error();
    EXPECT_EQ(fromBytes.Triangles(), 1u);
    MeshGeometry fromFile;
    ASSERT_TRUE(importer.Import(folder.Write("sound.lwo", lwo2), fromFile)) << importer.Error();
    EXPECT_EQ(fromFile.xyz, fromBytes.xyz);
    // Each layer's polygons count their points from the layer's own.
    const std::string secondLayer = Chunk("LAYR", BigU2(1) + BigU2(0) + Points({0, 0, 0}) + Nul + Nul) +
                                    Chunk("PNTS", Points({0, 0, 2, 1, 0, 2, 0, 1, 2})) + TrianglePolygons;
    MeshGeometry twoLayers;
    ASSERT_TRUE(importer.ImportBytes(Form("LWO2", Layer + Triangle + TrianglePolygons + secondLayer), "lwo", twoLayers))
        << importer.Error();
    EXPECT_EQ(twoLayers.Triangles(), 2u);
}

// Damaged files, among them those that made the library's reader read past
// its copy of the file, are refused before it reads them, saying what and
// where, and the geometry is left as it was.
TEST(LightWaveCheckTest, DamagedFilesAreRefusedWithWhatAndWhere)
{
    const std::string sound = SoundLwo2();
    // Three bytes without padding, so the polygons behind them start at an odd position.
    const std::string oddChunk = Form("LWO2", Layer + Triangle + Chunk("DESC", "abc") + TrianglePolygons);
    // The positions follow from the chunk lengths. For the polygon before any point, POLS starts
    // at 12 + 26 = 38 and its polygon at 38 + 8 + 4 = 50. For the UV of a missing point, VMAP
    // starts at 12 + 26 + 44 = 82, and its entry at 82 + 8 + 4 + 2 + 4 = 100.
    const struct
    {
        const char* name;
        std::string bytes;
        // Looked for anywhere in the message, so an entry may leave out the position or the end of
        // the sentence when it does not pin them.
        const char* reason;
    } cases[] = {
        {"polygon of 768 corners in 12 bytes",
         FromHex("464f524d000000604c574f324c41595200000014000000000000000000000000000000004c300000504e5453000000240000"
                 "210000000000000000003f8000070000000000000000000000007fc0000000000000504f4c530000000c4641434503000000"
                 "00010002"),
         "a polygon runs past the end of its POLS chunk at byte 96"},
        {"polygon with a long index cut short",
         FromHex("464f524d000000604c574f324c41595200000014000000000000000000000000000000004c300000504e5453000000240000"
                 "0000000000000000000000690000000024636c722e7472616e737061000000000000504f4c530000000c4641434500fdffff"
                 "fffefff4"),
         "a polygon names a point that does not exist at byte 96"},
        {"polygon type cut short",
         FromHex("464f524d0000005e4c574f324c41595200000012000000000000000000000000000000000000504e54530000002400000000"
                 "00000000000000003f8000000000000000000001020000003f80000000000000504f4c530000000c46bf99baffd7fd000800"
                 "010002"),
         "the FORM size does not match the file's at byte 4"},
        {"polygon one corner short", SoundLwo2(Chunk("POLS", "FACE" + BigU2(3) + BigU2(0) + BigU2(1))),
         "a polygon runs past the end of its POLS chunk"},
        {"polygon of a point one past the last",
         SoundLwo2(Chunk("POLS", "FACE" + BigU2(3) + BigU2(0) + BigU2(1) + BigU2(3))),
         "a polygon names a point that does not exist at byte 108"},
        {"polygon before any point", Form("LWO2", Layer + TrianglePolygons + Triangle),
         "a polygon names a point that does not exist at byte 50"},
        {"lwob polygon of a point one past the last", SoundLwob(BigU2(3) + BigU2(0) + BigU2(1) + BigU2(5) + BigU2(1)),
         "a polygon names a point that does not exist"},
        {"polygon tag cut short", Form("LWO2", Layer + Triangle + TrianglePolygons + Chunk("PTAG", "SURF" + BigU2(0))),
         "a polygon tag runs past the end of its PTAG chunk"},
        {"uv entry short of a value",
         Form("LWO2", Layer + Triangle + Chunk("VMAP", "TXUV" + BigU2(2) + "uv" + Nul + Nul + BigU2(0) + BigF4(0))),
         "a vertex map entry runs past the end of its chunk"},
        {"uv of a missing point",
         Form("LWO2",
              Layer + Triangle + Chunk("VMAP", "TXUV" + BigU2(2) + "uv" + Nul + Nul + BigU2(3) + Points({0, 0}))),
         "a vertex map entry names a point that does not exist at byte 100"},
        {"vertex map name without its end",
         Form("LWO2", Layer + Triangle + Chunk("VMAD", "TXUV" + BigU2(2) + "uvuv")),
         "a vertex map's type, dimension and name run past its chunk"},
        {"tag without its end", Form("LWO2", Chunk("TAGS", "Rock") + Layer), "a name runs past the end of its chunk"},
        {"surface name without its end", Form("LWO2", Chunk("SURF", "Rock")),
         "a SURF chunk's names run past its end at byte 12"},
        {"surface colour past its chunk",
         Form("LWO2", Chunk("SURF", "Rock" + Nul + Nul + Nul + Nul + "COLR" + BigU2(14) + BigF4(1))),
         "a sub-chunk runs past the end of its chunk"},
        {"part of a point", Form("LWO2", Layer + Chunk("PNTS", Points({0, 0, 0, 1}))), "a PNTS chunk holds a part"},
        {"layer too short", Form("LWO2", Chunk("LAYR", BigU2(0) + BigU2(0))), "a LAYR chunk too short"},
        {"chunk past the file", sound.substr(0, sound.size() - 2), "FORM size does not match"},
        {"chunk size past the file", Form("LWO2", Layer + "PNTS" + BigU4(400) + Points({0, 0, 0})),
         "a PNTS chunk runs past the end of the file at byte 38"},
        {"odd chunk", oddChunk, "a DESC chunk has an odd size"},
        {"header cut short", Form("LWO2", Layer + "PNTS"), "a chunk header is cut short"},
        {"not a form", "FORX" + sound.substr(4), "no FORM header at byte 0"},
        {"unknown form", Form("LWO9", Layer), "no LightWave object of a known kind at byte 8"},
        {"lwob polygon past its chunk", SoundLwob(BigU2(4) + BigU2(0) + BigU2(1) + BigU2(2)),
         "a polygon runs past the end of its POLS chunk"},
        {"lwob detail count missing", SoundLwob(BigU2(3) + BigU2(0) + BigU2(1) + BigU2(2) + BigU2(0xFFFF)),
         "a polygon's detail count runs past"},
    };
    ScratchFolder folder;
    MeshImporter importer;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MeshGeometry g = UntouchedLightWaveGeometry();
        EXPECT_FALSE(importer.ImportBytes(c.bytes, "lwo", g));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the prefix.
        EXPECT_EQ(importer.Error().rfind("The LightWave file is damaged: ", 0), 0u) << importer.Error();
        EXPECT_NE(importer.Error().find(c.reason), std::string::npos) << importer.Error();
        EXPECT_EQ(g.xyz, UntouchedLightWaveGeometry().xyz);
        EXPECT_EQ(g.indices, UntouchedLightWaveGeometry().indices);
        // Kept as a copy because the import from disk below puts its own message in the same
        // place.
        const std::string bytesError = importer.Error();
        // Written with the ending lw, where the sound file used lwo, so the check has to cover
        // that ending as well. The same geometry is passed again and must survive a second
        // refusal.
        EXPECT_FALSE(importer.Import(folder.Write("damaged.lw", c.bytes), g));
        EXPECT_EQ(importer.Error(), bytesError);
        EXPECT_EQ(g.xyz, UntouchedLightWaveGeometry().xyz);
    }
}
