#pragma once

#include "VornUI/ColourPickerComp.h"
#include "VornUtil/Bitmap.h"

#include <wx/bitmap.h>

#include <vector>

// The hue-value field of the colour picker: hue runs across, value runs
// down at the current saturation, and a grey ramp lies along the bottom.
// A press or a drag with the left button picks hue and value (or, on the
// ramp, a grey) and reports the colour as HSV to the group.
class HueValueControl : public ColourPickerComp
{
public:
    HueValueControl();
    ~HueValueControl() override;

    // Drops the field image: the next paint rebuilds it.
    void Clear();
    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Hue of image column j of an image wi wide: 0 at the left five
    // columns, 1 at the right five, even steps between.
    static double ColumnHue(int j, int wi);
    // Value of image row i of an image hi high; -1 for the grey ramp.
    static double RowValue(int i, int hi);
    // The image is the client less the frame: at least 2 x 2.
    static int ImageWidth(int clientWidth);
    static int ImageHeight(int clientHeight);

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseDownLeft() override;

private:
    void Rebuild(int w, int h);
    void Pick(int x, int y);

    Bitmap field;
    std::vector<double> hues;
    std::vector<double> values;
    wxBitmap image;
    int drawnWidth = -1;
    int drawnHeight = -1;
};
