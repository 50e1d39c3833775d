/*
 * Draws a caption over a state image or a plain background and reports clicks to its control
 * group. One constructor takes an explicit size and no images, the other takes its size from an
 * image cache. No visual state is stored: the mouse handlers merely ask for a repaint, and OnDraw
 * picks image and colour from the mouse flags at that moment.
 */
#include "VornUI/VornTextPushButton.h"

#include "VornUI/StateImage.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <utility>

// Negative sizes become zero before they reach the base control.
VornTextPushButton::VornTextPushButton(std::string text, int x, int y, wxFont captionFont,
                                       wxColour textCol, wxColour backgroundCol,
                                       wxColour highlightCol, int w, int h, wxWindow* parent,
                                       int id, VornControlGroup* group, long style)
    : VornControl(x, y, std::max(w, 0), std::max(h, 0), parent, id, group, style),
      caption(std::move(text)), captionX(x), captionY(y), font(captionFont),
      background(backgroundCol), textColour(textCol), highlight(highlightCol)
{
    SetFont(font);
    SetBgColour(background);
}

VornTextPushButton::VornTextPushButton(const VornwxBitmapCache* cache, int capX, int capY,
                                       std::string text, int x, int y, wxFont captionFont,
                                       wxColour textCol, wxColour backgroundCol,
                                       wxColour highlightCol, wxWindow* parent, int id,
                                       VornControlGroup* group, long style)
    : VornControl(x, y, parent, id, group, style), imageCache(cache), caption(std::move(text)),
      captionX(capX), captionY(capY), font(captionFont), background(backgroundCol),
      textColour(textCol), highlight(highlightCol)
{
    SetFont(font);
    int w = 0;
    int h = 0;
    // If the cache gives no size, the control keeps the one its base constructor chose.
    if (imageCache != nullptr && imageCache->GetSize(w, h))
        SetSize(w, h);
}

VornTextPushButton::~VornTextPushButton() = default;

void VornTextPushButton::SetText(std::string text)
{
    caption = std::move(text);
    Refresh(false);
}

// Swapping the cache leaves the control's size alone, unlike construction with one. The pointer is
// kept, not copied, so the cache must stay alive while the button can draw.
void VornTextPushButton::SetImageCache(const VornwxBitmapCache* cache)
{
    imageCache = cache;
    Refresh(false);
}

bool VornTextPushButton::GetImage(VORNIMAGETYPE state, WallpaperImageInfo<wxBitmap>& info) const
{
    // The bitmap is read only after the lookup succeeds, so info has been filled in by then.
    return FindStateImage(imageCache, state, info) && info.bitmap->IsOk();
}

void VornTextPushButton::OnDraw(wxDC* dc)
{
    if (imageCache == nullptr)
    {
        dc->SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
        dc->Clear();
    }
    dc->SetFont(font);
    VORNIMAGETYPE state = VORNIMAGE_OFF;
    wxColour colour = textColour;
    if (GetMouseOver())
    {
        // The down image needs the pointer over the button. Dragging off while still pressed falls
        // back to the off image and the normal text colour.
        state = GetMouseDownLeft() ? VORNIMAGE_OFF_DOWN : VORNIMAGE_OFF_MOUSE_OVER;
        colour = highlight;
    }
    WallpaperImageInfo<wxBitmap> info;
    if (GetImage(state, info))
    {
        wxMemoryDC source;
        // Selecting as a source is read-only, which spares wxWidgets from making a private copy of
        // the shared bitmap.
        source.SelectObjectAsSource(*info.bitmap);
        // The state's picture starts at info.x, info.y inside the bitmap and lands at the
        // control's origin.
        dc->Blit(0, 0, info.width, info.height, &source, info.x, info.y, wxCOPY, false);
        source.SelectObject(wxNullBitmap);
    }
    dc->SetTextForeground(colour);
    // Transparent mode keeps the image visible behind the letters.
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->DrawText(wxString::FromUTF8(caption.c_str()), captionX, captionY);
}

void VornTextPushButton::OnMouseButton()
{
    // A group handler may destroy this button, so the watch decides whether the final repaint is
    // still allowed.
    const auto alive = Watch();
    if (VornControlGroup* group = GetGroup())
    {
        // Releasing away from the button tells the group nothing.
        if (GetMouseDown())
            group->ControlSelected(GetId(), this);
        else if (GetMouseOver())
            group->ControlUnSelected(GetId(), this);
    }
    if (!alive.expired())
        Refresh(false);
}

void VornTextPushButton::OnMouseOver()
{
    Refresh(false);
}
