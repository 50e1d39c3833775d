#ifndef VORNUTIL_HEIGHTGRID_H
#define VORNUTIL_HEIGHTGRID_H

#include <cstddef>
#include <memory>

// Heights read from a greyscale image: width x height floats, row after row,
// row 0 being the first row stored in the file; nominally 0 to 1.
struct HeightGrid
{
    // A height image may not hold more values than this (512 MiB of floats).
    static constexpr std::size_t kMaxValues = std::size_t(1) << 27;

    int width = 0;
    int height = 0;
    std::unique_ptr<float[]> values;
};

// In-memory decoders shared by the file loader and the fuzz harnesses. Each
// checks the size against kMaxValues and the bytes at hand before it
// allocates, and leaves grid untouched when it answers false.

// PGM, plain text ("P2") or binary ("P5", 8 or 16 bits a sample): values
// over the maximum. Comments are not allowed, and every value must be present.
bool DecodePgmHeights(const unsigned char* data, std::size_t size, HeightGrid& grid);

// TIFF with one 8- or 16-bit unsigned sample per pixel in strips.
bool DecodeTiffHeights(const unsigned char* data, std::size_t size, HeightGrid& grid);

// PNG with one 8- or 16-bit channel (grey, or palette indices).
bool DecodePngHeights(const unsigned char* data, std::size_t size, HeightGrid& grid);

#endif
