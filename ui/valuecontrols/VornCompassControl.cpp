/*
 * Shows a compass strip that slides behind a frame and wraps around at its ends. The heading is
 * held as a whole position from 0 to length, and value is that position as a fraction. Drags,
 * arrow moves and key or wheel steps go through MoveBy, which wraps the position, reports to the
 * group and repaints, whereas SetValue with a fraction sends no report. OnDraw turns the position
 * into a pixel offset and rebuilds the cached picture when that or the enabled state changes.
 */
#include "VornUI/VornCompassControl.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUtil/BitmapA.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <cmath>

namespace
{
constexpr double TapePixels = 321.0;
} // namespace

VornCompassControl::VornCompassControl() = default;

VornCompassControl::VornCompassControl(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay,
                                       int x, int y, int width, int height, wxWindow* parent, int id,
                                       VornControlGroup* group, long style)
{
    Create(frame, strip, overlay, x, y, width, height, parent, id, group, style);
}

VornCompassControl::~VornCompassControl() = default;

bool VornCompassControl::Create(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay, int x,
                                int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                                long style)
{
    frameImage = frame;
    stripImage = strip;
    overlayImage = overlay;
    value = 0.0f;
    position = 0;
    // Length is ten times TapePixels, so one position is a tenth of a pixel of strip and a step of
    // 10 is one pixel.
    length = 3210;
    step = 10;
    cached.reset();
    lastOffset = -1000.0f;
    const bool made = VornControl::Create(x, y, width, height, parent, id, group, style);
    AttachSteps(this);
    return made;
}

void VornCompassControl::SetValue(float v)
{
    if (std::isnan(v))
        return;
    // Wraps whole turns away, so 1.25 becomes 0.25 and -0.25 becomes 0.75, while 1 itself stays.
    if (v < 0.0f || v > 1.0f)
        v -= std::floor(v);
    const int oldPosition = position;
    position = static_cast<int>(length * v);
    if (position > length)
        position -= length;
    // Read back from the truncated position, so the stored value can be slightly below the one
    // passed in: 0.3333 gives position 1069 and about 0.3330.
    value = static_cast<float>(position) / length;
    // The strip moves in whole pixels; a smaller turn draws nothing new.
    if (position != oldPosition)
        Refresh(false);
}

void VornCompassControl::MoveBy(int tenths)
{
    // A positive amount lowers the position. From 5, moving by 10 gives -5, which wraps to 3205.
    position -= tenths;
    while (position > length)
        position -= length;
    while (position < 0)
        position += length;
    value = static_cast<float>(position) / length;
    // Selected is the report of a move here. When it answers false the control is gone and must
    // not be refreshed.
    if (!valuereports::Selected(*this, GetGroup()))
        return;
    Refresh(false);
}

void VornCompassControl::MoveLeft()
{
    MoveBy(-step);
}

void VornCompassControl::MoveRight()
{
    MoveBy(step);
}

void VornCompassControl::OnMouseButton()
{
    if (GetMouseDown())
    {
        CaptureMouse();
        int y = 0;
        GetLastMousePos(lastMouseX, y);
        return;
    }
    ReleaseMouse();
}

void VornCompassControl::SetValue(int x, int)
{
    // A 3 pixel drag moves 30 positions, or 3 while the meta key is held.
    const int delta = GetMetaKey() ? x - lastMouseX : (x - lastMouseX) * step;
    lastMouseX = x;
    // Without movement along x there is no report to the group.
    if (delta != 0)
        MoveBy(delta);
}

void VornCompassControl::OnMouseMove(int x, int y)
{
    if (GetMouseDown())
        SetValue(x, y);
}

// A step is one pixel of tape, as the arrow buttons move it; a fine step a
// tenth of one. Up and right turn towards MoveLeft's direction.
void VornCompassControl::StepValue(int steps, bool fine)
{
    MoveBy(-steps * (fine ? 1 : step));
}

void VornCompassControl::OnDraw(wxDC* dc)
{
    if (stripImage == nullptr || painting::Width(overlayImage) <= 0 || painting::Width(frameImage) <= 0)
        return;
    // Position 1605 is half of the length and gives offset 160.5, which is cut to 160 for the
    // picture.
    const float offset = static_cast<float>(position / static_cast<double>(length) * TapePixels);
    if (!cached || offset != lastOffset || IsEnabled() != lastEnabled)
    {
        wxBitmap picture =
            painting::WheelPicture(*stripImage, *overlayImage, *frameImage, static_cast<int>(offset), false);
        if (!IsEnabled() && picture.IsOk())
        {
            // Greying works on a wxImage, so the bitmap is converted and then rebuilt from the
            // result.
            wxImage image = picture.ConvertToImage();
            painting::Grey(image, GetBackgroundColour());
            picture = wxBitmap(image);
        }
        cached = std::make_unique<wxBitmap>(picture);
        lastOffset = offset;
        lastEnabled = IsEnabled();
    }
    painting::DrawWhole(*dc, cached.get(), 0, 0);
}
