/*
 * Measures the pixel width of each prefix of a text, giving length + 1 entries that start with 0.
 */
#include "VornUI/PrefixWidths.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

std::vector<int> PrefixWidths(const wxString& text, const wxFont& font)
{
    std::vector<int> widths(text.length() + 1, 0);
    if (text.empty())
        return widths;
    wxBitmap surface(10, 10);
    wxMemoryDC dc(surface);
    if (font.IsOk())
        dc.SetFont(font);
    wxArrayInt partial;
    if (dc.GetPartialTextExtents(text, partial) && partial.size() == text.length())
    {
        for (size_t i = 0; i < partial.size(); ++i)
            widths[i + 1] = partial[i];
        return widths;
    }
    // Without one extent per character, each prefix is measured on its own, at one call per
    // character.
    for (size_t i = 1; i <= text.length(); ++i)
        widths[i] = dc.GetTextExtent(text.Left(i)).x;
    return widths;
}
