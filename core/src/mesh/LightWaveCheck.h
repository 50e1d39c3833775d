#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Walks a LightWave object file (LWO2, or the older LWOB and LWLO) through
// its chunks and the lists inside them. The mesh library's reader trusts
// the counts a file gives and reads past its copy of a damaged one, so a
// file is only handed over once every chunk, list and string ends where
// its chunk says it does.
class LightWaveCheck
{
public:
    // Empty when the file is sound, else
    // "The LightWave file is damaged: <what> at byte N".
    static std::string Damage(std::string_view file);

private:
    explicit LightWaveCheck(std::string_view file) : file(file) {}

    bool Walk();
    bool Lwo2Chunk(std::string_view id, std::size_t start, std::size_t end);
    bool LwobChunk(std::string_view id, std::size_t start, std::size_t end);
    bool Points(std::size_t start, std::size_t end);
    bool PointExists(std::uint32_t index) const;
    bool Lwo2Polygons(std::size_t start, std::size_t end);
    bool LwobPolygons(std::size_t start, std::size_t end);
    bool PolygonTags(std::size_t start, std::size_t end);
    bool VertexMap(std::size_t start, std::size_t end, bool perPolygon);
    bool Strings(std::size_t start, std::size_t end);
    bool SubChunks(std::size_t at, std::size_t end);

    // Each steps over one item if it lies before end.
    bool Skip(std::size_t& at, std::size_t end, std::size_t bytes) const;
    bool Index(std::size_t& at, std::size_t end, std::uint32_t* value = nullptr) const;
    bool String(std::size_t& at, std::size_t end) const;

    std::uint16_t U2(std::size_t at) const;
    std::uint32_t U4(std::size_t at) const;
    std::string Name(std::size_t at) const;
    bool Fail(const std::string& what, std::size_t at);

    std::string_view file;
    std::string damage;
    // The current layer's points, and those before its latest PNTS chunk,
    // which polygon and vertex map indices count from.
    std::size_t layerPoints = 0;
    std::size_t pointsBefore = 0;
};
