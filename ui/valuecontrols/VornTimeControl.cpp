/*
 * Draws a dial as a fixed face with a marker bitmap turned to the current value, while
 * VornAngleControl supplies the value and the marker's place. The marker is looked up by mouse
 * state, which is worked out again when the dirty flag is set. The finished picture is kept in
 * composed and rebuilt only when the value or the marker changes, so other repaints just show it.
 */
#include "VornUI/VornTimeControl.h"

#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBitmapACache.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

VornTimeControl::VornTimeControl() = default;

VornTimeControl::VornTimeControl(const VornBitmapACache* markerCache, const BitmapA* faceImage, int cx,
                                 int cy, int r, int x, int y, int height, int width, wxWindow* parent,
                                 int id, VornControlGroupValue* group, long style)
{
    Create(markerCache, faceImage, cx, cy, r, x, y, height, width, parent, id, group, style);
}

VornTimeControl::VornTimeControl(const VornBitmapACache* markerCache, const BitmapA* faceImage, int cx,
                                 int cy, int r, int x, int y, wxWindow* parent, int id,
                                 VornControlGroupValue* group, long style)
{
    Create(markerCache, faceImage, cx, cy, r, x, y, painting::Height(faceImage), painting::Width(faceImage),
           parent, id, group, style);
}

VornTimeControl::~VornTimeControl() = default;

bool VornTimeControl::Create(const VornBitmapACache* markerCache, const BitmapA* faceImage, int cx, int cy,
                             int r, int x, int y, int height, int width, wxWindow* parent, int id,
                             VornControlGroupValue* group, long style)
{
    markers = markerCache;
    face = faceImage;
    faceBitmap.reset();
    // Without a composed picture the next draw builds one, whatever lastValue holds.
    composed.reset();
    lastValue = -1000.0f;
    lastMarker = nullptr;
    imageState = VORNIMAGE_NONE;
    return VornAngleControl::Create(cx, cy, r, x, y, width, height, parent, id, group, style);
}

// Later tests win, so a held button takes precedence over a pointer that is merely above the
// control.
void VornTimeControl::RecalcState()
{
    imageState = VORNIMAGE_OFF;
    if (GetMouseOver())
        imageState = VORNIMAGE_OFF_MOUSE_OVER;
    if (GetMouseDown())
        imageState = VORNIMAGE_OFF_DOWN;
    ClearDirty();
}

// The marker shows the held state.
void VornTimeControl::OnMouseButton()
{
    // Makes the next GetImage work out the mouse state afresh.
    SetDirty();
    Refresh(false);
    VornAngleControl::OnMouseButton();
}

// Falls back to plainer states until the cache has an image: OFF_DOWN tries OFF_MOUSE_OVER, then
// OFF, then gives up with false. Each fallback leads towards NONE, so the loop ends.
bool VornTimeControl::GetImage(VORNIMAGETYPE state, const VornBitmapACache& cache, const BitmapA*& image) const
{
    image = nullptr;
    while (state != VORNIMAGE_NONE)
    {
        if (cache.GetImage(state, image))
            return true;
        switch (state)
        {
        case VORNIMAGE_ON_MOUSE_OVER:
        case VORNIMAGE_DISABLED_ON:
            state = VORNIMAGE_ON;
            break;
        case VORNIMAGE_OFF_MOUSE_OVER:
        case VORNIMAGE_DISABLED_OFF:
            state = VORNIMAGE_OFF;
            break;
        case VORNIMAGE_ON_DOWN:
            state = VORNIMAGE_ON_MOUSE_OVER;
            break;
        case VORNIMAGE_OFF_DOWN:
            state = VORNIMAGE_OFF_MOUSE_OVER;
            break;
        default:
            state = VORNIMAGE_NONE;
        }
    }
    return false;
}

const BitmapA* VornTimeControl::GetImage()
{
    if (markers == nullptr)
        return nullptr;
    if (IsDirty())
        RecalcState();
    const BitmapA* image = nullptr;
    GetImage(imageState, *markers, image);
    return image;
}

void VornTimeControl::Compose(const BitmapA& marker)
{
    // The face is converted once and reused until Create drops it.
    if (!faceBitmap)
    {
        wxImage converted;
        ConvertTo(converted, *face);
        faceBitmap = std::make_unique<wxBitmap>(converted);
        composed = std::make_unique<wxBitmap>(faceBitmap->GetWidth(), faceBitmap->GetHeight());
    }
    const int w = marker.GetWidth();
    const int h = marker.GetHeight();
    int ex = 0;
    int ey = 0;
    GetCurPosition(ex, ey);
    wxImage work;
    {
        std::unique_ptr<Filter> target = CreateFilter(work);
        // Cuts a window twice the marker's size around its centre, which leaves room for turning:
        // a marker of 20 by 20 works in 40 by 40.
        std::unique_ptr<Filter> window = Crop(ex - w, ey - h, ex + w, ey + h, painting::Source(*face));
        // The face's own pixels lie beneath, so the marker's smoothed edges blend with what they
        // will cover.
        Copy(*target, *window);
    }
    {
        // The marker makes two turns over the range: value 0.25 gives -180 and value 1 gives -720.
        // The pivot w, h is the middle of the window.
        std::unique_ptr<Filter> turned = Rotate(-720.0 * GetValue(), w, h, AntiAlias(CreateFilter(work)));
        std::unique_ptr<Filter> source = painting::Source(marker);
        // Centres the marker on the pivot: a width of 20 starts at 10 and ends at 30.
        Blit(*turned, *source, w - w / 2, h - h / 2);
    }
    wxMemoryDC memory(*composed);
    // The whole face is drawn first to wipe out the marker's previous place.
    painting::DrawWhole(memory, faceBitmap.get(), 0, 0);
    const wxBitmap patch(work);
    // Back at the corner it was cut from, so the patch joins the face without a seam.
    painting::DrawWhole(memory, &patch, ex - w, ey - h);
}

void VornTimeControl::OnDraw(wxDC* dc)
{
    const BitmapA* marker = GetImage();
    if (marker == nullptr || painting::Width(face) <= 0 || marker->GetWidth() <= 0)
        return;
    if (!composed || GetValue() != lastValue || marker != lastMarker)
    {
        Compose(*marker);
        lastValue = GetValue();
        lastMarker = marker;
    }
    painting::Show(*dc, *composed, IsEnabled(), GetBackgroundColour());
}
