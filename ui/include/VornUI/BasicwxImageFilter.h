#pragma once

#include "VornUI/PixelSurfaceFilter.h"

class wxImage;

// A wxImage as a filter (alpha reads as 1 and is not stored). Writes round
// each channel to the nearest byte. The image is borrowed.
class BasicwxImageFilter : public PixelSurfaceFilter
{
public:
    explicit BasicwxImageFilter(wxImage& image);
    ~BasicwxImageFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    // Outside: false, the colour left as it was.
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    void Create(int width, int height) override;

    const wxImage* GetImage() const { return image; }

private:
    unsigned char* PixelAt(int x, int y) const;

    wxImage* image;
};
