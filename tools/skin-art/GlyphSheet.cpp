#include "GlyphSheet.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/image.h>

#include <charconv>
#include <cstdio>
#include <fstream>

namespace
{
const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const FaceName = "DejaVu Sans Mono";
// 15 pixels from ascent to descent: 7 pixels a character, small enough for
// the frame-rate read-out yet legible at scale 1.
constexpr int PixelHeight = 15;
constexpr int TextureSize = 128;
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;
constexpr int Columns = TextureSize / CellWidth;
constexpr int FirstCode = 32;
constexpr int LastCode = 126;
constexpr int LineSpacing = 16;

std::string Number(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A line of the description cannot start with a blank or "#", and a
// one-character word is taken as that character: those two go as codes.
std::string Word(int code)
{
    if (code == ' ' || code == '#')
        return std::to_string(code);
    return std::string(1, static_cast<char>(code));
}

bool Fail(const std::string& text)
{
    std::fprintf(stderr, "skin-art: %s\n", text.c_str());
    return false;
}
} // namespace

bool WriteGlyphSheet(const std::string& folder, const std::string& name)
{
    if (!wxFileExists(FontFile))
        return Fail(std::string(FontFile) + " is missing (Debian package fonts-dejavu-core)");
    wxFont::AddPrivateFont(FontFile);
    const wxFont font(wxFontInfo(wxSize(0, PixelHeight)).FaceName(FaceName));

    wxBitmap canvas(TextureSize, TextureSize, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    const wxSize advance = dc.GetTextExtent("M");
    if (advance.x >= CellWidth || advance.y >= CellHeight)
        return Fail("the glyphs of " + std::string(FaceName) + " do not fit their cells");

    std::string description = "# " + name + ": " + FaceName + ", " + std::to_string(PixelHeight) +
                              " pixels high, drawn by tools/skin-art.\n"
                              "# Each line: the character (blank and number sign as decimal codes),\n"
                              "# width and height in pixels, then left, top, right and bottom in\n"
                              "# texture coordinates.\n"
                              "linespace " + std::to_string(LineSpacing) + " 0 0 0 0 0\n";
    for (int code = FirstCode; code <= LastCode; ++code)
    {
        const wxString character(static_cast<char>(code));
        if (dc.GetTextExtent(character) != advance)
            return Fail(std::string(FaceName) + " is not monospaced at character " + std::to_string(code));
        const int cell = code - FirstCode;
        const int left = (cell % Columns) * CellWidth;
        const int top = (cell / Columns) * CellHeight;
        // Only what lies in the quad is ever drawn: a stroke reaching past
        // the advance (as in "#") is cut here, not in the next cell's gap.
        dc.SetClippingRegion(left, top, advance.x, advance.y);
        dc.DrawText(character, left, top);
        dc.DestroyClippingRegion();
        description += Word(code) + " " + std::to_string(advance.x) + " " + std::to_string(advance.y) + " " +
                       Number(double(left) / TextureSize) + " " + Number(double(top) / TextureSize) + " " +
                       Number(double(left + advance.x) / TextureSize) + " " +
                       Number(double(top + advance.y) / TextureSize) + "\n";
    }
    dc.SelectObject(wxNullBitmap);

    // White everywhere; how much of a pixel the glyph covers is its alpha.
    const wxImage drawn = canvas.ConvertToImage();
    wxImage texture(TextureSize, TextureSize);
    texture.SetRGB(wxRect(0, 0, TextureSize, TextureSize), 255, 255, 255);
    texture.SetAlpha();
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x)
            texture.SetAlpha(x, y, drawn.GetRed(x, y));

    const std::string imagePath = folder + "/" + name + ".png";
    if (!texture.SaveFile(wxString::FromUTF8(imagePath), wxBITMAP_TYPE_PNG))
        return Fail("cannot write " + imagePath);
    std::printf("%s\n", imagePath.c_str());
    const std::string textPath = folder + "/" + name + ".txt";
    std::ofstream text(textPath, std::ios::binary);
    if (!(text << description) || !text.flush())
        return Fail("cannot write " + textPath);
    std::printf("%s\n", textPath.c_str());
    return true;
}
