#pragma once

#include "VornUI/CGLImage.h"

#include <array>
#include <string>

class BitmapA;

// A bitmap font for OpenGL: a glyph texture and, per character code, the
// glyph's size in pixels and its rectangle in the texture, read from a glyph
// description text. Text is drawn as one textured quad per character.
//
// Description lines of fewer than 10 characters, or starting with '#', a
// blank or a tab, are skipped. Others read: word width height left top
// right bottom. The word "linespace" sets the line spacing from its first
// number; a one-character word names that character; a longer word is a
// decimal code whose low 8 bits are used.
class glpFont
{
public:
    static constexpr int GlyphCount = 256;

    glpFont() = default;
    glpFont(const glpFont&) = delete;
    glpFont& operator=(const glpFont&) = delete;
    // Releases the texture: needs the OpenGL context current when bound.
    ~glpFont();

    // Reads the description and keeps the texture (not owned) until Bind;
    // always true.
    bool Load(const std::string& description, const BitmapA* texture);
    // Uploads the texture once; marks the font bound even when that failed.
    void Bind();
    void Release();
    // Texture, identity matrix, smooth shading, alpha blend function,
    // texturing on, colour white. Blending itself is left to the caller.
    void PrintPrepare();
    // Draws the text with its top-left corner at (x, y), y growing
    // downwards; characters without a glyph are skipped, a line feed without
    // one starts a new line. Nothing happens for a null or empty text.
    void Print(float x, float y, const char* text, float scaleX, float scaleY, float z);
    void Configure() {}

    bool IsBound() const { return bound; }
    int GetLineSpacing() const { return lineSpacing; }
    const CGLImage& GetTexture() const { return texture; }

    struct Glyph
    {
        bool defined = false;
        int width = 0;
        int height = 0;
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };
    const Glyph& GetGlyph(unsigned char code) const { return glyphs[code]; }

private:
    void ReadLine(const std::string& line);

    CGLImage texture;
    bool bound = false;
    int lineSpacing = 0;
    const BitmapA* textureSource = nullptr;
    std::array<Glyph, GlyphCount> glyphs{};
};
