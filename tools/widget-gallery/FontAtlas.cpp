/*
 * Draws printable ASCII into a bitmap, one fixed cell per character, and writes a matching text
 * table of sizes and texture coordinates. The bitmap is then turned into a white texture with the
 * glyph shapes in its alpha channel. Table and pixels come from the same cell arithmetic, so they
 * must change together.
 */
#include "FontAtlas.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <algorithm>
#include <locale>
#include <sstream>

namespace
{
constexpr int TextureWidth = 256;
constexpr int TextureHeight = 128;
constexpr int CellWidth = 16;
constexpr int CellHeight = 20;
// 256 / 16 = 16 cells a row. The 95 characters need six rows, 120 of the 128 pixels in height.
constexpr int Columns = TextureWidth / CellWidth;
} // namespace

FontAtlas MakeFontAtlas()
{
    wxBitmap canvas(TextureWidth, TextureHeight, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE));
    dc.SetTextForeground(*wxWHITE);

    std::ostringstream description;
    // The classic locale guarantees a point as the decimal separator and no digit grouping,
    // whatever the global locale is.
    description.imbue(std::locale::classic());
    description << "# glyph table made by widget-gallery\n";
    description << "linespace " << CellHeight << " 0 0 0 0 0\n";
    for (int code = 32; code < 127; ++code)
    {
        // For 'A', code 65, the cell is 33: column 1 and row 2, so left is 16 and top 40, written
        // as 0.0625 and 0.3125.
        const int cell = code - 32;
        const int left = (cell % Columns) * CellWidth;
        const int top = (cell / Columns) * CellHeight;
        const wxString text(static_cast<char>(code));
        // Capped at the cell width so the right texture coordinate never reaches into the next
        // glyph's cell.
        const int width = std::min(dc.GetTextExtent(text).x, CellWidth);
        dc.DrawText(text, left, top);
        // Decimal codes: every word is at least two characters long.
        description << code << ' ' << width << ' ' << CellHeight << ' '
                    << static_cast<double>(left) / TextureWidth << ' '
                    << static_cast<double>(top) / TextureHeight << ' '
                    << static_cast<double>(left + width) / TextureWidth << ' '
                    << static_cast<double>(top + CellHeight) / TextureHeight << '\n';
    }
    // The bitmap must be released from the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);

    const wxImage image = canvas.ConvertToImage();
    FontAtlas atlas{BitmapA(TextureWidth, TextureHeight, 3, 0), description.str()};
    unsigned char* pixel = atlas.texture.GetData();
    for (int y = 0; y < TextureHeight; ++y)
        for (int x = 0; x < TextureWidth; ++x, pixel += 4)
        {
            pixel[0] = pixel[1] = pixel[2] = 255;
            // White text on black makes the red channel a measure of coverage, from 0 outside a
            // glyph to 255 inside it.
            pixel[3] = image.GetRed(x, y);
        }
    return atlas;
}
