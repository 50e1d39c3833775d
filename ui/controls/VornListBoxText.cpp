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

VornListBoxText::VornListBoxText(const std::string& itemText, void* data, wxWindow* owner)
    : VornListBoxElement(DefaultCharHeight(owner), data, true), text(itemText)
{
}

VornListBoxText::~VornListBoxText() = default;

void VornListBoxText::Draw(wxDC& dc, int x, int y)
{
    dc.DrawText(wxString::FromUTF8(text.data(), text.size()), x, y);
}
