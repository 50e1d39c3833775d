/*
 * Walks the chunks of a FORM in file order and hands each one's byte range to the handler for its
 * kind, which moves a cursor through the items inside. Skip, Index and String refuse to move past
 * the given end, so a handler reads a number only once the cursor has passed it. Polygon and
 * vertex map indices are checked against running point counts, so the points they name must come
 * earlier in the file. The first failure stores its message and offset, and its false travels up
 * to stop the walk.
 */
#include "mesh/LightWaveCheck.h"

namespace
{
constexpr std::size_t FormHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t SubChunkHeaderBytes = 6;
constexpr std::size_t PointBytes = 12;
// Number, flags and pivot, then at least an empty name.
constexpr std::size_t LayerMinBytes = 18;
// Only the low ten bits are the corner count; the upper six are flags. A word of 0x0404 gives 4
// corners.
constexpr std::uint16_t CornerCountMask = 0x3FF;
} // namespace

std::string LightWaveCheck::Damage(std::string_view file)
{
    LightWaveCheck check(file);
    check.Walk();
    return check.damage;
}

bool LightWaveCheck::Walk()
{
    // The length is tested first, which keeps the fixed header reads below inside the file.
    if (file.size() < FormHeaderBytes || file.substr(0, 4) != "FORM")
        return Fail("there is no FORM header", 0);
    const std::string_view type = file.substr(8, 4);
    if (type != "LWO2" && type != "LWOB" && type != "LWLO")
        return Fail("the FORM holds no LightWave object of a known kind", 8);
    // The size field leaves out the eight bytes of tag and size, so a 100-byte file must say 92.
    if (U4(4) != file.size() - 8)
        return Fail("the FORM size does not match the file's", 4);
    for (std::size_t at = FormHeaderBytes; at < file.size();)
    {
        if (file.size() - at < ChunkHeaderBytes)
            return Fail("a chunk header is cut short", at);
        const std::size_t size = U4(at + 4);
        // Compared with what is left rather than added to the offset; the header test above keeps
        // the subtraction from wrapping.
        if (size > file.size() - at - ChunkHeaderBytes)
            return Fail(Name(at) + " runs past the end of the file", at);
        // The reader steps over no pad byte: an odd chunk would be misread.
        if (size % 2 != 0)
            return Fail(Name(at) + " has an odd size", at);
        const std::string_view id = file.substr(at, 4);
        const std::size_t start = at + ChunkHeaderBytes;
        const std::size_t end = start + size;
        // LWLO files take the LWOB path.
        if (!(type == "LWO2" ? Lwo2Chunk(id, start, end) : LwobChunk(id, start, end)))
            return false;
        at = end;
    }
    return true;
}

bool LightWaveCheck::Lwo2Chunk(std::string_view id, std::size_t start, std::size_t end)
{
    const std::size_t header = start - ChunkHeaderBytes;
    if (id == "FORM")
        return Fail("a FORM nested in the file", header);
    if (id == "LAYR")
    {
        // Point numbering starts again with each layer, so no index is valid until the layer's own
        // PNTS chunk arrives.
        layerPoints = pointsBefore = 0;
        return end - start >= LayerMinBytes || Fail("a LAYR chunk too short for a layer", header);
    }
    if (id == "PNTS")
        return Points(start, end);
    if (id == "POLS")
        return Lwo2Polygons(start, end);
    if (id == "PTAG")
        return PolygonTags(start, end);
    if (id == "VMAP" || id == "VMAD")
        return VertexMap(start, end, id == "VMAD");
    if (id == "TAGS")
        return Strings(start, end);
    std::size_t at = start;
    if (id == "SURF" && !(String(at, end) && String(at, end)))
        return Fail("a SURF chunk's names run past its end", header);
    if (id == "CLIP" && !Skip(at, end, 4))
        return Fail("a CLIP chunk too short for its index", header);
    // Chunks of other kinds pass with only their header checked, which Walk has already done.
    return (id == "SURF" || id == "CLIP") ? SubChunks(at, end) : true;
}

bool LightWaveCheck::LwobChunk(std::string_view id, std::size_t start, std::size_t end)
{
    if (id == "LAYR")
        layerPoints = pointsBefore = 0;
    if (id == "PNTS")
        return Points(start, end);
    if (id == "POLS")
        return LwobPolygons(start, end);
    if (id == "SRFS")
        return Strings(start, end);
    std::size_t at = start;
    if (id == "SURF" && !String(at, end))
        return Fail("a SURF chunk's name runs past its end", start - ChunkHeaderBytes);
    return id == "SURF" ? SubChunks(at, end) : true;
}

bool LightWaveCheck::Points(std::size_t start, std::size_t end)
{
    if ((end - start) % PointBytes != 0)
        return Fail("a PNTS chunk holds a part of a point", start - ChunkHeaderBytes);
    // With chunks of 8 and then 4 points in one layer, pointsBefore is 8 and layerPoints 12, so
    // index 3 is accepted (8 + 3 < 12) and index 4 is refused.
    pointsBefore = layerPoints;
    layerPoints += (end - start) / PointBytes;
    return true;
}

bool LightWaveCheck::PointExists(std::uint32_t index) const
{
    // The library's reader takes an index one past the last point, or any
    // before the layer has points, and reads outside its point list.
    return pointsBefore + index < layerPoints;
}

bool LightWaveCheck::Lwo2Polygons(std::size_t start, std::size_t end)
{
    std::size_t at = start;
    if (!Skip(at, end, 4))
        return Fail("a POLS chunk too short for its type", start);
    while (at < end)
    {
        const std::size_t polygon = at;
        if (!Skip(at, end, 2))
            return Fail("a polygon runs past the end of its POLS chunk", polygon);
        const unsigned corners = U2(polygon) & CornerCountMask;
        // An index is two or four bytes wide, so the polygon's length is known only by stepping
        // through its corners. A polygon of no corners passes.
        for (unsigned k = 0; k < corners; ++k)
        {
            std::uint32_t point = 0;
            if (!Index(at, end, &point))
                return Fail("a polygon runs past the end of its POLS chunk", polygon);
            if (!PointExists(point))
                return Fail("a polygon names a point that does not exist", polygon);
        }
    }
    return true;
}

bool LightWaveCheck::LwobPolygons(std::size_t start, std::size_t end)
{
    std::size_t at = start;
    while (at < end)
    {
        const std::size_t polygon = at;
        // A polygon is a corner count, that many two-byte indices and a surface number: 3 corners
        // take 2 + 6 + 2 = 10 bytes. The first Skip has to stay first, as it proves that the count
        // read by the second is there.
        if (!Skip(at, end, 2) || !Skip(at, end, 2 * std::size_t(U2(polygon))) || !Skip(at, end, 2))
            return Fail("a polygon runs past the end of its POLS chunk", polygon);
        for (std::size_t corner = polygon + 2; corner < at - 2; corner += 2)
            if (!PointExists(U2(corner)))
                return Fail("a polygon names a point that does not exist", polygon);
        // A negative surface says a count of detail polygons follows.
        const auto surface = static_cast<std::int16_t>(U2(at - 2));
        // Only the count is stepped over; the detail polygons themselves are then checked by this
        // same loop as ordinary ones.
        if (surface < 0 && !Skip(at, end, 2))
            return Fail("a polygon's detail count runs past the end of its POLS chunk", polygon);
    }
    return true;
}

bool LightWaveCheck::PolygonTags(std::size_t start, std::size_t end)
{
    std::size_t at = start;
    if (!Skip(at, end, 4))
        return Fail("a PTAG chunk too short for its type", start);
    while (at < end)
    {
        const std::size_t pair = at;
        if (!Index(at, end) || !Skip(at, end, 2))
            return Fail("a polygon tag runs past the end of its PTAG chunk", pair);
    }
    return true;
}

bool LightWaveCheck::VertexMap(std::size_t start, std::size_t end, bool perPolygon)
{
    std::size_t at = start;
    if (!Skip(at, end, 6) || !String(at, end))
        return Fail("a vertex map's type, dimension and name run past its chunk", start);
    // The dimension follows the four-byte type and gives the number of four-byte values per entry,
    // so a dimension of 2 means 8 bytes after the indices.
    const std::size_t entryValues = std::size_t(4) * U2(start + 4);
    while (at < end)
    {
        const std::size_t entry = at;
        std::uint32_t point = 0;
        // A per-polygon map has a polygon index between the point and the values.
        if (!Index(at, end, &point) || (perPolygon && !Index(at, end)) || !Skip(at, end, entryValues))
            return Fail("a vertex map entry runs past the end of its chunk", entry);
        // The library's reader steps over an entry of a missing point by
        // the size it expects, not the file's, and loses its place.
        if (!PointExists(point))
            return Fail("a vertex map entry names a point that does not exist", entry);
    }
    return true;
}

bool LightWaveCheck::Strings(std::size_t start, std::size_t end)
{
    for (std::size_t at = start; at < end;)
    {
        const std::size_t name = at;
        if (!String(at, end))
            return Fail("a name runs past the end of its chunk", name);
    }
    return true;
}

bool LightWaveCheck::SubChunks(std::size_t at, std::size_t end)
{
    while (at < end)
    {
        const std::size_t header = at;
        if (!Skip(at, end, SubChunkHeaderBytes))
            return Fail("a sub-chunk header runs past the end of its chunk", header);
        const std::size_t size = U2(header + 4);
        if (size % 2 != 0)
            return Fail("a sub-chunk has an odd size", header);
        if (!Skip(at, end, size))
            return Fail("a sub-chunk runs past the end of its chunk", header);
    }
    return true;
}

bool LightWaveCheck::Skip(std::size_t& at, std::size_t end, std::size_t bytes) const
{
    // Needs at to be no greater than end. Comparing with the bytes left avoids an overflow in at +
    // bytes, and a refused step leaves at where it was.
    if (bytes > end - at)
        return false;
    at += bytes;
    return true;
}

bool LightWaveCheck::Index(std::size_t& at, std::size_t end, std::uint32_t* value) const
{
    // Two bytes, or four when the first is 0xFF.
    if (at >= end)
        return false;
    const bool wide = static_cast<unsigned char>(file[at]) == 0xFF;
    const std::size_t first = at;
    if (!Skip(at, end, wide ? 4 : 2))
        return false;
    // The mask drops the 0xFF marker and keeps 24 bits: FF 01 00 00 gives 65536.
    if (value != nullptr)
        *value = wide ? U4(first) & 0xFFFFFF : U2(first);
    return true;
}

bool LightWaveCheck::String(std::size_t& at, std::size_t end) const
{
    // Ends at its zero byte, padded to an even length.
    const std::size_t zero = file.substr(0, end).find('\0', at);
    if (zero == std::string_view::npos)
        return false;
    // The length includes the zero byte: "abc" takes 4 bytes, and "ab" takes 3 and one of padding.
    const std::size_t length = zero + 1 - at;
    return Skip(at, end, length + length % 2);
}

// Numbers are stored high byte first. The casts stop a byte above 0x7F from being sign-extended
// where char is signed. There is no bounds check here: the caller must know that both bytes exist.
std::uint16_t LightWaveCheck::U2(std::size_t at) const
{
    return static_cast<std::uint16_t>((static_cast<unsigned char>(file[at]) << 8) |
                                      static_cast<unsigned char>(file[at + 1]));
}

std::uint32_t LightWaveCheck::U4(std::size_t at) const
{
    return (std::uint32_t(U2(at)) << 16) | U2(at + 2);
}

std::string LightWaveCheck::Name(std::size_t at) const
{
    // An id with unprintable bytes is left out, so that a damaged file cannot put control
    // characters into the message.
    for (const char c : file.substr(at, 4))
        if (c < ' ' || c > '~')
            return "a chunk";
    return "a " + std::string(file.substr(at, 4)) + " chunk";
}

// Returning false every time lets callers write "return Fail(...)" or "test || Fail(...)".
bool LightWaveCheck::Fail(const std::string& what, std::size_t at)
{
    damage = "The LightWave file is damaged: " + what + " at byte " + std::to_string(at);
    return false;
}
