/*
 * Draws one line of UTF-8 text as a list row. The row height passed to the base is one character
 * height, measured on the owner window or, without an owner, on a plain memory DC.
 */
#include "VornUI/VornListBoxText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
int DefaultCharHeight(wxWindow* owner)
{
    if (owner != nullptr)
    {
        wxClientDC dc(owner);
        return dc.GetCharHeight();
    }
    wxMemoryDC dc;
    return dc.GetCharHeight();
}
} // namespace

VornListBoxText::VornListBoxText(const std::string& itemText, void* data, wxWindow* owner, bool enabled)
    : VornListBoxElement(DefaultCharHeight(owner), data, enabled), text(itemText)
{
}

VornListBoxText::~VornListBoxText() = default;

void VornListBoxText::Draw(wxDC& dc, int x, int y)
{
    const wxString shown = wxString::FromUTF8(text.data(), text.size());
    if (!IsDisabled())
    {
        dc.DrawText(shown, x, y);
        return;
    }
    const wxColour ink = dc.GetTextForeground();
    const wxColour paper = dc.GetTextBackground();
    // Disabled text takes the midpoint of text and background colour: 0 on 255 gives 127 in that
    // channel. The sum is an int, so it cannot wrap.
    const auto halfway = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>((a + b) / 2); };
    dc.SetTextForeground(wxColour(halfway(ink.Red(), paper.Red()), halfway(ink.Green(), paper.Green()),
                                  halfway(ink.Blue(), paper.Blue())));
    dc.DrawText(shown, x, y);
    dc.SetTextForeground(ink);
}
