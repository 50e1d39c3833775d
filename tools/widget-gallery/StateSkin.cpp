/*
 * Draws a complete button skin in memory, without image files. MakeStateSkin walks a table of
 * states and has DrawFace paint one bitmap for each, which it files in a new cache under that
 * state and hands to the caller.
 */
#include "StateSkin.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace
{
struct StateLook
{
    VORNIMAGETYPE state;
    const char* name;
    wxColour face;
    wxColour text;
};

// A state without a row here gets no picture in the skin.
const StateLook Looks[] = {
    {VORNIMAGE_OFF, "off", wxColour(78, 82, 90), wxColour(235, 235, 235)},
    {VORNIMAGE_ON, "on", wxColour(45, 105, 200), wxColour(255, 255, 255)},
    {VORNIMAGE_ON_MOUSE_OVER, "on over", wxColour(95, 155, 240), wxColour(255, 255, 255)},
    {VORNIMAGE_OFF_MOUSE_OVER, "off over", wxColour(125, 131, 142), wxColour(255, 255, 255)},
    {VORNIMAGE_DISABLED_ON, "disabled on", wxColour(46, 62, 88), wxColour(125, 130, 140)},
    {VORNIMAGE_DISABLED_OFF, "disabled off", wxColour(52, 54, 58), wxColour(120, 122, 126)},
    {VORNIMAGE_ON_DOWN, "on down", wxColour(235, 145, 40), wxColour(20, 20, 20)},
    {VORNIMAGE_OFF_DOWN, "off down", wxColour(165, 85, 40), wxColour(255, 255, 255)},
};

// The caller receives a new bitmap that DrawFace keeps no hold on.
wxBitmap* DrawFace(const StateLook& look, const wxString& caption, const wxColour& background,
                   int width, int height)
{
    auto* image = new wxBitmap(width, height, 24);
    wxMemoryDC dc(*image);
    // The fill remains visible in the corners outside the rounded face, so it should match what
    // lies behind the button.
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetPen(wxPen(look.face.ChangeLightness(130), 1));
    dc.SetBrush(wxBrush(look.face));
    dc.DrawRoundedRectangle(1, 1, width - 2, height - 2, 5);

    dc.SetTextForeground(look.text);
    dc.SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold());
    const wxSize top = dc.GetTextExtent(caption);
    // The caption ends at mid-height and the state's name starts there. Each is measured after its
    // own font is set, since the extent depends on the font.
    dc.DrawText(caption, (width - top.x) / 2, height / 2 - top.y);
    dc.SetFont(wxFontInfo(7).Family(wxFONTFAMILY_SWISS));
    const wxString name(look.name);
    const wxSize bottom = dc.GetTextExtent(name);
    dc.DrawText(name, (width - bottom.x) / 2, height / 2);
    dc.SelectObject(wxNullBitmap);
    return image;
}
} // namespace

std::unique_ptr<VornwxBitmapCache> MakeStateSkin(const wxString& caption, const wxColour& background,
                                                 int width, int height)
{
    auto skin = std::make_unique<VornwxBitmapCache>();
    for (const StateLook& look : Looks)
        skin->AssignImageOwn(look.state, DrawFace(look, caption, background, width, height));
    return skin;
}
