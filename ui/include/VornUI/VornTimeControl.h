#pragma once

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornAngleControl.h"

#include <wx/bitmap.h>

#include <memory>

class BitmapA;
class VornBitmapACache;

// A time-of-day dial: a face image with a marker (one image per state:
// off, off with the pointer over it, off held down) riding on a circle and
// turning two whole turns per unit of value. The picture is recomposed only
// when the value or the marker image changes. The face and the markers
// belong to the caller.
class VornTimeControl : public VornAngleControl
{
public:
    VornTimeControl();
    // Note the height before the width.
    VornTimeControl(const VornBitmapACache* markers, const BitmapA* face, int centreX, int centreY, int radius,
                    int x, int y, int height, int width, wxWindow* parent, int id,
                    VornControlGroupValue* group, long style);
    // Sized to the face image.
    VornTimeControl(const VornBitmapACache* markers, const BitmapA* face, int centreX, int centreY, int radius,
                    int x, int y, wxWindow* parent, int id, VornControlGroupValue* group, long style);
    ~VornTimeControl() override;

    using VornAngleControl::Create;
    virtual bool Create(const VornBitmapACache* markers, const BitmapA* face, int centreX, int centreY,
                        int radius, int x, int y, int height, int width, wxWindow* parent, int id,
                        VornControlGroupValue* group, long style);

    void OnDraw(wxDC* dc) override;
    void RecalcState() override;
    VORNIMAGETYPE GetImageState() const { return imageState; }

protected:
    // The marker for the current state, walking the fallback chain; null
    // without a cache.
    const BitmapA* GetImage();
    bool GetImage(VORNIMAGETYPE state, const VornBitmapACache& cache, const BitmapA*& image) const;
    void OnMouseButton() override;

private:
    void Compose(const BitmapA& marker);

    const BitmapA* face = nullptr;
    std::unique_ptr<wxBitmap> faceBitmap;
    std::unique_ptr<wxBitmap> composed;
    const VornBitmapACache* markers = nullptr;
    float lastValue = -1000.0f;
    const BitmapA* lastMarker = nullptr;
    VORNIMAGETYPE imageState = VORNIMAGE_NONE;
};
