/*
 * Measures UTF-8 text in a window and shrinks a copy of the font until the text fits, leaving the
 * caller's font unchanged.
 */
#include "services/FontToFit.h"

#include <wx/font.h>

#include "VornUI/VornTextBox.h"
#include <wx/window.h>

int TextWidth(const wxWindow& window, const wxFont& font, const std::string& text)
{
    int width = 0;
    window.GetTextExtent(wxString::FromUTF8(text), &width, nullptr, nullptr, nullptr, &font);
    return width;
}

wxFont FontToFit(const wxWindow& window, const wxFont& font, const std::string& text, int width)
{
    wxFont fitted = font;
    // Each pass takes off a tenth, so 10 points becomes 9, then 8.1. Shrinking stops at 4 or just
    // below, so very long text may still be too wide.
    while (TextWidth(window, fitted, text) > width && fitted.GetFractionalPointSize() > 4.0)
        fitted.SetFractionalPointSize(fitted.GetFractionalPointSize() * 0.9);
    return fitted;
}

wxFont FontToFitBox(const VornTextBox& box, const wxFont& font, const std::string& text)
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    box.GetTextArea(left, top, width, height);
    return FontToFit(box, font, text, width);
}
