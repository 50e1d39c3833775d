/*
 * Adds one or two captions to an image radio button. Constructors and Create store the captions
 * and colours and allocate an off-screen bitmap, sized either by the caller or by the image cache.
 * OnDraw builds the whole picture in that bitmap and copies it to the screen in one step. Without
 * the bitmap nothing is drawn, so any new way of setting up the button must allocate it.
 */
#include "VornUI/VornTextRadioButton.h"

#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>

VornTextRadioButton::VornTextRadioButton() = default;

VornTextRadioButton::VornTextRadioButton(const std::string& text, int x1, int y1,
                                         const wxFont& captionFont, const wxColour& textCol,
                                         const wxColour& kept, const VornwxBitmapCache* cache,
                                         int x, int y, wxWindow* parent, int id,
                                         VornControlGroup1ofN* group, long style)
    : VornRadioButton(cache, x, y, parent, id, group, style)
{
    // No highlight colour is passed in, so the normal text colour serves for both and the caption
    // looks the same on, off or under the mouse.
    SetCaptions(text, x1, y1, captionFont, textCol, kept, textCol);
    MakeCompositionFromCache();
}

VornTextRadioButton::VornTextRadioButton(const std::string& text, int x1, int y1,
                                         const wxFont& captionFont, const wxColour& textCol,
                                         const wxColour& kept, const wxColour& highlight,
                                         const VornwxBitmapCache* cache, int x, int y,
                                         wxWindow* parent, int id, VornControlGroup1ofN* group,
                                         long style)
    : VornRadioButton(cache, x, y, parent, id, group, style)
{
    SetCaptions(text, x1, y1, captionFont, textCol, kept, highlight);
    MakeCompositionFromCache();
}

VornTextRadioButton::VornTextRadioButton(const std::string& text, int x1, int y1,
                                         const wxFont& captionFont, const wxColour& textCol,
                                         const wxColour& kept, const VornwxBitmapCache* cache,
                                         int x, int y, int w, int h, wxWindow* parent, int id,
                                         VornControlGroup1ofN* group, long style)
    : VornRadioButton(cache, x, y, std::max(w, 0), std::max(h, 0), parent, id, group, style)
{
    SetCaptions(text, x1, y1, captionFont, textCol, kept, textCol);
    // Gets the raw sizes, not the ones raised to zero for the base: either one being zero or
    // negative means no bitmap.
    MakeComposition(w, h);
}

VornTextRadioButton::VornTextRadioButton(const std::string& text1, int x1, int y1,
                                         const std::string& text2, int x2, int y2,
                                         const wxFont& captionFont, const wxColour& textCol,
                                         const wxColour& kept, const VornwxBitmapCache* cache,
                                         int x, int y, wxWindow* parent, int id,
                                         VornControlGroup1ofN* group, long style)
    : VornRadioButton(cache, x, y, parent, id, group, style)
{
    SetCaptions(text1, x1, y1, captionFont, textCol, kept, textCol);
    // Must follow SetCaptions, which clears the second caption and its position.
    caption2 = text2;
    caption2X = x2;
    caption2Y = y2;
    MakeCompositionFromCache();
}

VornTextRadioButton::~VornTextRadioButton() = default;

bool VornTextRadioButton::Create(const std::string& text, int x1, int y1,
                                 const wxFont& captionFont, const wxColour& textCol,
                                 const wxColour& kept, const VornwxBitmapCache* cache, int x,
                                 int y, int w, int h, wxWindow* parent, int id,
                                 VornControlGroup1ofN* group, long style)
{
    // Stored before the window exists, so that even an early draw finds its text, font and colours
    // ready.
    SetCaptions(text, x1, y1, captionFont, textCol, kept, textCol);
    const bool made = VornRadioButton::Create(cache, x, y, parent, id, group, style);
    // The base creates the window without a size, so the requested one is applied afterwards, and
    // only if there is a window to resize.
    if (made)
        SetSize(std::max(w, 0), std::max(h, 0));
    MakeComposition(w, h);
    return made;
}

bool VornTextRadioButton::Create(const std::string& text, int x1, int y1,
                                 const wxFont& captionFont, const wxColour& textCol,
                                 const wxColour& kept, const VornwxBitmapCache* cache, int x,
                                 int y, wxWindow* parent, int id, VornControlGroup1ofN* group,
                                 long style)
{
    SetCaptions(text, x1, y1, captionFont, textCol, kept, textCol);
    const bool made = VornRadioButton::Create(cache, x, y, parent, id, group, style);
    // Runs after the base Create, which receives the cache that GetImageCache is asked for here.
    MakeCompositionFromCache();
    return made;
}

void VornTextRadioButton::SetCaptions(const std::string& text, int x1, int y1,
                                      const wxFont& captionFont, const wxColour& textCol,
                                      const wxColour& kept, const wxColour& highlight)
{
    caption1 = text;
    caption1X = x1;
    caption1Y = y1;
    caption2.clear();
    // A Y of -1 marks the second caption as absent. Resetting it here means a later Create does
    // not keep a second caption from earlier use.
    caption2X = -1;
    caption2Y = -1;
    font = captionFont;
    textColour = textCol;
    keptColour = kept;
    highlightColour = highlight;
}

void VornTextRadioButton::MakeComposition(int w, int h)
{
    // The 24-bit depth carries no alpha channel, so the finished picture is opaque. An existing
    // bitmap is replaced, or dropped when either size is not positive.
    if (w > 0 && h > 0)
        composition = std::make_unique<wxBitmap>(w, h, 24);
    else
        composition.reset();
}

void VornTextRadioButton::MakeCompositionFromCache()
{
    int w = 0;
    int h = 0;
    const VornwxBitmapCache* cache = GetImageCache();
    // Without a cache or a size from it, any older bitmap is dropped too, and OnDraw then returns
    // early.
    if (cache != nullptr && cache->GetSize(w, h))
        MakeComposition(w, h);
    else
        composition.reset();
}

void VornTextRadioButton::SetText(const std::string& text)
{
    // Setting the same text again costs no repaint. The bitmap is not resized for longer text, so
    // a caption running past its edge is cut off.
    if (text == caption1)
        return;
    caption1 = text;
    Refresh(false);
}

// Changes the words only. They are drawn where a constructor placed them, and not at all while the
// second caption's Y is -1.
void VornTextRadioButton::SetText2(const std::string& text)
{
    if (text == caption2)
        return;
    caption2 = text;
    Refresh(false);
}

void VornTextRadioButton::SetFgCol(const wxColour& colour)
{
    // Affects the button only while it is off and the mouse is elsewhere. The highlight colour
    // stays as it was, even if it began as a copy of the text colour.
    textColour = colour;
    Refresh(false);
}

void VornTextRadioButton::OnDraw(wxDC* dc)
{
    // Done before the image lookup, so that the picture matches the current state.
    if (IsDirty())
        RecalcState();
    WallpaperImageInfo<wxBitmap> info;
    // The captions depend on the image as well: if the image or the bitmap is missing, neither
    // picture nor text appears.
    if (!GetImageInfo(info) || !info.bitmap->IsOk() || composition == nullptr)
        return;
    wxMemoryDC picture(*composition);
    // Being on and being under the mouse look alike in the caption; only the image can tell them
    // apart.
    picture.SetTextForeground(GetOn() || GetMouseOver() ? highlightColour : textColour);
    picture.SetFont(font);
    picture.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    // The bitmap survives from one draw to the next. Without clearing, old captions would show
    // through wherever the image does not cover them.
    picture.Clear();
    {
        // The inner scope lets go of the shared image as soon as it has been copied.
        wxMemoryDC source;
        source.SelectObjectAsSource(*info.bitmap);
        // With info.x at 40 and a width of 20, columns 40 to 59 of the source become columns 0 to
        // 19 here.
        picture.Blit(0, 0, info.width, info.height, &source, info.x, info.y, wxCOPY, false);
    }
    picture.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Text goes on after the image, which would otherwise cover it. Positions count from the
    // bitmap's top left corner.
    picture.DrawText(wxString::FromUTF8(caption1.c_str()), caption1X, caption1Y);
    if (caption2Y != -1)
        picture.DrawText(wxString::FromUTF8(caption2.c_str()), caption2X, caption2Y);
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    dc->Blit(0, 0, w, h, &picture, 0, 0, wxCOPY, false);
}
