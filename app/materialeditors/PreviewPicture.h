#pragma once

#include <vector>

// What a preview pass has made so far: the 2-D picture (150 x 150 RGB,
// three bytes a pixel, row by row), the value texture's block and pixel
// values with the coarse and displayed value ranges, and how far the
// refinement got (strips of five rows, top to bottom).
struct PreviewPicture
{
    static constexpr int Side = 150;
    static constexpr int Blocks = 30;
    static constexpr int BlockSide = 5;

    unsigned generation = 0;
    bool coarse = false;
    int strips = 0;
    std::vector<unsigned char> image = std::vector<unsigned char>(3 * Side * Side, 0);
    std::vector<double> blockValues = std::vector<double>(Blocks * Blocks, 0.0);
    std::vector<float> pixelValues = std::vector<float>(Side * Side, 0.0f);
    double coarseMinimum = 0.0;
    double coarseMaximum = 0.0;
    double shownMinimum = 0.0;
    double shownMaximum = 0.0;

    bool IsFinished() const { return coarse && strips == Blocks; }
    const unsigned char* Pixel(int x, int y) const { return &image[3 * (x + Side * y)]; }
    unsigned char* Pixel(int x, int y) { return &image[3 * (x + Side * y)]; }
};
