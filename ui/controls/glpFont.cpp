/*
 * Reads a text description of a bitmap font and prints strings with it as textured OpenGL quads.
 * Load fills the table of glyphs, indexed by character code, and remembers the image; Bind copies
 * that image into the texture, and Release drops the copy. Print looks up each byte of the text
 * and moves a pen along. The order is Load, Bind, PrintPrepare, Print, with the GL context current
 * for the last two.
 */
#include "VornUI/glpFont.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUtil/BitmapA.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace
{
constexpr std::size_t LongestLine = 1023;

// The low 8 bits of the integer the word starts with (optional sign, then
// digits); 0 when it starts with no digits.
unsigned char CodeFromNumber(const std::string& word)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-'))
        negative = word[at++] == '-';
    unsigned value = 0;
    // Masking at each digit prevents overflow and leaves the same low 8 bits: "300" goes 3, 30,
    // 44. A minus sign then wraps the result, so "-1" gives 255.
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at)
        value = (value * 10 + static_cast<unsigned>(word[at] - '0')) & 0xFFu;
    if (negative)
        value = (256u - value) & 0xFFu;
    return static_cast<unsigned char>(value);
}
} // namespace

glpFont::~glpFont()
{
    Release();
    texture.Clear();
}

bool glpFont::Load(const std::string& description, const BitmapA* image)
{
    for (Glyph& glyph : glyphs)
        glyph.defined = false;
    // Only the pointer is kept, so the image must live until Bind has copied it. A font that is
    // already bound goes on using its old texture until Release and a new Bind.
    textureSource = image;

    std::size_t start = 0;
    while (start < description.size())
    {
        std::size_t end = description.find('\n', start);
        if (end == std::string::npos)
            end = description.size();
        const std::size_t length = end - start;
        // Longer lines are cut, and reading ends after the cut part.
        ReadLine(description.substr(start, std::min(length, LongestLine)));
        if (length > LongestLine)
            break;
        start = end + 1;
    }
    return true;
}

void glpFont::ReadLine(const std::string& line)
{
    // A line starting with '#' or a blank is never a glyph, so those characters have to be given
    // by number, as 35 and 32.
    if (line.size() < 10 || line[0] == '#' || line[0] == ' ' || line[0] == '\t')
        return;
    std::istringstream words(line);
    // The classic locale keeps '.' as the decimal point whatever locale the program runs in.
    words.imbue(std::locale::classic());
    std::string word;
    double numbers[6] = {0, 0, 0, 0, 0, 0};
    words >> word;
    int count = 0;
    // Stops at the first field that is not a number; count then tells how many were good.
    while (count < 6 && words >> numbers[count])
        ++count;

    if (word == "linespace")
    {
        if (count >= 1 && std::isfinite(numbers[0]) && std::fabs(numbers[0]) < 1e6)
            lineSpacing = static_cast<int>(numbers[0]);
        return;
    }
    bool sane = count == 6;
    // Width and height are cast to int further down, and a cast from a value outside the range of
    // int is undefined. The four texture coordinates stay floating point.
    for (int i = 0; sane && i < 2; ++i)
        sane = std::isfinite(numbers[i]) && std::fabs(numbers[i]) < 1e6;
    if (!sane)
    {
        dprintf("Error in font description: chstr = '%s', width = '%f', height = '%f', "
                "left = '%f', top = '%f', right = '%f', bottom = '%f'\n",
                word.c_str(), numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                numbers[5]);
        return;
    }

    // A single character stands for itself and a longer word is read as a number: "A" and "65"
    // both give 65, while "7" is the digit's own code 55 and "07" is code 7.
    const unsigned char code =
        word.size() == 1 ? static_cast<unsigned char>(word[0]) : CodeFromNumber(word);
    Glyph& glyph = glyphs[code];
    // The first definition of a character wins; later ones are reported and dropped.
    if (glyph.defined)
    {
        dprintf("Error in font description: muliple definitions of char '%c' (%d)\n",
                static_cast<char>(code), static_cast<int>(code));
        return;
    }
    glyph.defined = true;
    glyph.width = static_cast<int>(numbers[0]);
    glyph.height = static_cast<int>(numbers[1]);
    glyph.left = static_cast<float>(numbers[2]);
    glyph.top = static_cast<float>(numbers[3]);
    glyph.right = static_cast<float>(numbers[4]);
    glyph.bottom = static_cast<float>(numbers[5]);
}

void glpFont::Bind()
{
    if (bound)
        return;
    // Without an image the font still counts as bound, and the texture is left as it was.
    if (textureSource != nullptr)
        texture.Copy(*textureSource);
    bound = true;
}

void glpFont::Release()
{
    if (!bound)
        return;
    texture.Clear();
    bound = false;
}

void glpFont::PrintPrepare()
{
    glBindTexture(GL_TEXTURE_2D, texture.GetImage());
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    // Takes effect only while the caller has GL_BLEND enabled. Glyph pixels are then mixed with
    // the background by their alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
}

void glpFont::Print(float x, float y, const char* text, float scaleX, float scaleY, float z)
{
    if (text == nullptr || text[0] == '\0')
        return;
    glBindTexture(GL_TEXTURE_2D, texture.GetImage());
    const int x0 = static_cast<int>(x);
    int penX = x0;
    int penY = static_cast<int>(y);
    bool begun = false;
    for (const char* at = text; *at != '\0'; ++at)
    {
        const unsigned char code = static_cast<unsigned char>(*at);
        const Glyph& glyph = glyphs[code];
        if (glyph.defined)
        {
            const int w = static_cast<int>(static_cast<float>(glyph.width) * scaleX);
            const int h = static_cast<int>(static_cast<float>(glyph.height) * scaleY);
            // Opened at the first glyph to draw, so a text without defined glyphs makes no glBegin
            // and no glEnd.
            if (!begun)
            {
                glBegin(GL_QUADS);
                begun = true;
            }
            // The corners go bottom left, bottom right, top right, top left. The bottom lies at
            // penY + h, so y is taken to grow downwards.
            glTexCoord2f(glyph.left, glyph.bottom);
            glVertex3f(static_cast<float>(penX), static_cast<float>(penY + h), z);
            glTexCoord2f(glyph.right, glyph.bottom);
            glVertex3f(static_cast<float>(penX + w), static_cast<float>(penY + h), z);
            glTexCoord2f(glyph.right, glyph.top);
            glVertex3f(static_cast<float>(penX + w), static_cast<float>(penY), z);
            glTexCoord2f(glyph.left, glyph.top);
            glVertex3f(static_cast<float>(penX), static_cast<float>(penY), z);
            // Advances by the truncated scaled width: a glyph 7 wide at scale 1.5 moves the pen by
            // 10. Characters without a glyph take no room.
            penX += w;
        }
        else if (code == '\n')
        {
            // Reached only if the newline has no glyph of its own. The pen returns to the starting
            // x and drops by the scaled spacing: from y 10, with a spacing of 14 and scale 1.5, it
            // goes to 31.
            penX = x0;
            penY = static_cast<int>(static_cast<float>(penY) + scaleY * static_cast<float>(lineSpacing));
        }
    }
    if (begun)
        glEnd();
}
