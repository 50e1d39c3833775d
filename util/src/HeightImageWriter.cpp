/*
 * Turns an ElevationGrid into a binary PGM or a grey PNG of 8 or 16 bits. The grid is checked, its
 * heights are scaled to whole samples over its own range, and the samples go to the encoder for
 * the chosen kind. Write encodes everything in memory first, so a grid that cannot be encoded
 * never reaches the disk.
 */
#include "VornUtil/HeightImageWriter.h"

#include "VornUtil/ElevationGrid.h"
#include "VornUtil/PngEncoder.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
// Both depths share 16-bit storage; top is the largest sample wanted, 255 or 65535, and must fit
// an unsigned short.
std::vector<unsigned short> Samples(const ElevationGrid& grid, unsigned top)
{
    double lowest = 0.0;
    double highest = 0.0;
    grid.Range(lowest, highest);
    std::vector<unsigned short> samples(grid.heights.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<unsigned short>(QuantiseHeight(grid.heights[i], lowest, highest, top));
    return samples;
}

// A 4 by 3 grid at 8 bits gives the 11-byte header "P5\n4 3\n255\n" and 12 sample bytes, 23 in
// all; at 16 bits it is 13 and 24.
void EncodePgm(const std::vector<unsigned short>& samples, const ElevationGrid& grid, int bitDepth,
               std::vector<unsigned char>& bytes)
{
    const std::string header = "P5\n" + std::to_string(grid.width) + " " + std::to_string(grid.height) + "\n" +
                               (bitDepth == 8 ? "255" : "65535") + "\n";
    bytes.assign(header.begin(), header.end());
    bytes.reserve(bytes.size() + samples.size() * std::size_t(bitDepth / 8));
    for (const unsigned short s : samples)
    {
        // PGM stores 16-bit samples high byte first, so 0x1234 becomes 0x12, 0x34.
        if (bitDepth == 16)
            bytes.push_back(static_cast<unsigned char>(s >> 8));
        bytes.push_back(static_cast<unsigned char>(s & 0xff));
    }
}
} // namespace

bool HeightImageWriter::Encode(const ElevationGrid& grid, Kind kind, int bitDepth, std::vector<unsigned char>& bytes,
                               std::string& error)
{
    // Cleared before the checks, so a refused grid or bit depth leaves no old bytes behind.
    bytes.clear();
    if (!grid.Check(error))
        return false;
    if (bitDepth != 8 && bitDepth != 16)
    {
        error = "A height picture has 8 or 16 bits, not " + std::to_string(bitDepth) + ".";
        return false;
    }
    const std::vector<unsigned short> samples = Samples(grid, bitDepth == 8 ? 255u : 65535u);
    if (kind == Kind::Pgm)
    {
        EncodePgm(samples, grid, bitDepth, bytes);
        return true;
    }
    if (!PngEncoder::EncodeGrey(samples, grid.width, grid.height, bitDepth, bytes))
    {
        error = "The PNG picture could not be made (too large, or out of memory).";
        return false;
    }
    return true;
}

bool HeightImageWriter::Write(const ElevationGrid& grid, Kind kind, int bitDepth, const std::string& path,
                              std::string& error)
{
    std::vector<unsigned char> bytes;
    if (!Encode(grid, kind, bitDepth, bytes, error))
        return false;
    return WriteFileReplacing(path, bytes.data(), bytes.size(), error) == FileWriteStatus::Written;
}
