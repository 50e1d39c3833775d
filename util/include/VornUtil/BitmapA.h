#ifndef VORNUTIL_BITMAPA_H
#define VORNUTIL_BITMAPA_H

#include "VornUtil/Bitmap.h"

// A Bitmap whose pixels carry one alpha byte after the colour channels:
// GetNumChannels counts the colour channels, the stride is one more.
// Alpha 255 is opaque.
class BitmapA : public Bitmap
{
public:
    BitmapA();
    // Every byte 0, alpha included.
    BitmapA(int width, int height, int channels, int withDepth);
    BitmapA(const BitmapA& other);
    ~BitmapA() override;
    BitmapA& operator=(const BitmapA& other);

    // Colour bytes 0, alpha bytes 255.
    bool Create(int width, int height, int channels, int withDepth) override;

    // As Bitmap's, writing 4 bytes: the three colours and alpha. They need
    // three colour channels.
    bool GetColor(double x, double y, unsigned char* out) const;
    bool GetHQColor(double x, double y, double radius, unsigned char* out) const;

protected:
    int ExtraBytesPerPixel() const override;
};

#endif
