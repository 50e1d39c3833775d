/*
 * Draws a column's heading text at the top of the column, indented as the base class decides. It
 * draws on a context shared with other headings, so font and text colour settings stay in force
 * afterwards.
 */
#include "VornUI/TextColumnHeading.h"

#include "VornUI/MonsterColumn.h"

#include <wx/dc.h>

TextColumnHeading::TextColumnHeading(MonsterColumn* owner, const std::string& headingText, const wxColour& colour,
                                     bool isCentred)
    : ColumnHeading(owner, isCentred), text(headingText), textColour(colour)
{
}

TextColumnHeading::TextColumnHeading(MonsterColumn* owner, const std::string& headingText, const wxColour& colour,
                                     const wxFont& headingFont, bool isCentred)
    : ColumnHeading(owner, isCentred), text(headingText), font(headingFont), textColour(colour), hasFont(true)
{
}

TextColumnHeading::~TextColumnHeading() = default;

void TextColumnHeading::Draw(wxDC* dc)
{
    // Keeps a long heading from running into the next column.
    wxDCClipper clip(*dc, column->x, 0, column->width, 9999);
    // Left set on purpose: later headings without a font of their own use it.
    if (hasFont && font.IsOk())
        dc->SetFont(font);
    const wxString shown = wxString::FromUTF8(text);
    // Measured after the font is chosen, so the indent fits the text as drawn.
    const int d = Indent(dc->GetTextExtent(shown).x);
    dc->SetTextForeground(textColour);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->DrawText(shown, column->x + d, 0);
}
