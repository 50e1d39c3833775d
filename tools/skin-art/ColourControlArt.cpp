// The finished colour art of the colour picker and the gradient control:
// the six number fields of the picker, each with its channel's letter on a
// tinted tab, the two buttons that step the saturation and the gradient
// slug's two page tabs, each in its states.
#include "ColourControlArt.h"

#include "ArtCanvas.h"
#include "TextWidgetArt.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using Path = std::vector<std::pair<double, double>>;

const ArtColour Panel = Rgb(58, 61, 66);
const ArtColour White = Rgb(255, 255, 255);

// Strokes through the points of each path, for letters and chevrons.
Shape Strokes(std::vector<Path> paths, double halfWidth)
{
    std::vector<Shape> parts;
    for (const Path& path : paths)
        for (std::size_t i = 1; i < path.size(); ++i)
            parts.push_back(Stroke(path[i - 1].first, path[i - 1].second, path[i].first, path[i].second, halfWidth));
    return [parts](double x, double y) {
        for (const Shape& part : parts)
            if (part(x, y))
                return true;
        return false;
    };
}

Path ShiftedPath(Path path, double dx, double dy)
{
    for (auto& point : path)
    {
        point.first += dx;
        point.second += dy;
    }
    return path;
}

// Letters on a 7 x 10 grid, their top-left at (0, 0).
std::vector<Path> Letter(char letter)
{
    switch (letter)
    {
    case 'R':
        return {{{0, 10}, {0, 0}, {4.5, 0}, {6, 1.5}, {6, 3.5}, {4.5, 5}, {0, 5}}, {{3, 5}, {6.5, 10}}};
    case 'G':
        return {{{6, 1.5}, {4.5, 0}, {2, 0}, {0, 2}, {0, 8}, {2, 10}, {4.5, 10}, {6.5, 8}, {6.5, 5.5}, {3.5, 5.5}}};
    case 'B':
        return {{{0, 10}, {0, 0}, {4, 0}, {5.5, 1.3}, {5.5, 3.5}, {4, 4.8}, {0, 4.8}},
                {{4, 4.8}, {6.2, 6.2}, {6.2, 8.6}, {4.8, 10}, {0, 10}}};
    case 'H':
        return {{{0, 0}, {0, 10}}, {{6, 0}, {6, 10}}, {{0, 5}, {6, 5}}};
    case 'S':
        return {{{6, 1.2}, {4.8, 0}, {1.5, 0}, {0, 1.5}, {0, 3.5}, {1.5, 5}, {4.5, 5}, {6, 6.5}, {6, 8.5}, {4.5, 10},
                 {1.2, 10}, {0, 8.8}}};
    default:
        return {{{0, 0}, {3.25, 10}, {6.5, 0}}};
    }
}

// The number field: the sunken well of the edit box with a tab at its left
// in the channel's colour carrying the letter.
void NumberField(ArtCanvas& art, char letter, ArtColour tint)
{
    const int w = art.Width();
    const int h = art.Height();
    EditField(art, w, h);
    art.Fill(RoundedRectangle(2, 2, 12, h - 2, 2.5), [=](double, double y) {
        return Mix(Mix(tint, White, 0.25), Mix(tint, Rgb(0, 0, 0), 0.35), (y - 2) / (h - 4));
    });
    art.Fill(Rectangle(12, 3, 13, h - 3), Rgb(20, 21, 24));
    std::vector<Path> glyph;
    for (const Path& path : Letter(letter))
        glyph.push_back(ShiftedPath(path, 3.7, (h - 10) / 2.0));
    art.Fill(Strokes(glyph, 0.75), Rgb(250, 250, 252));
}

// Looks of a state: 0 at rest, 1 under the pointer, 2 held down, 3 disabled.
void ButtonFace(ArtCanvas& art, int look)
{
    const ArtColour tops[] = {Rgb(92, 97, 106), Rgb(112, 118, 128), Rgb(58, 62, 68), Rgb(70, 73, 78)};
    const ArtColour bottoms[] = {Rgb(64, 68, 75), Rgb(80, 85, 93), Rgb(84, 89, 97), Rgb(60, 63, 67)};
    RaisedFace(art, art.Width(), art.Height(), tops[look], bottoms[look], look == 2);
}

ArtColour GlyphColour(int look)
{
    return look == 3 ? Rgb(120, 124, 130) : look == 1 ? White : Rgb(228, 231, 236);
}

const char* const Looks[4] = {"off", "over", "down", "disabled"};

// A chevron pointing up or down in the middle of the button.
bool StepButtons(const std::string& folder)
{
    bool ok = true;
    for (const bool up : {true, false})
        for (int look = 0; look < 4; ++look)
        {
            ArtCanvas art(20, 10, Panel);
            ButtonFace(art, look);
            const double drop = look == 2 ? 0.5 : 0.0;
            const double tip = up ? 3.2 : 6.8;
            const double arms = up ? 6.6 : 3.4;
            art.Fill(Strokes({{{6.5, arms + drop}, {10, tip + drop}, {13.5, arms + drop}}}, 0.8), GlyphColour(look));
            ok = art.WriteColour(folder, std::string("colour_step_") + (up ? "up_" : "down_") + Looks[look] + ".png") &&
                 ok;
        }
    return ok;
}

// A tall tab with a chevron pointing out of the slug and three grip lines.
bool PageTabs(const std::string& folder)
{
    bool ok = true;
    for (const bool left : {true, false})
        for (int look = 0; look < 4; ++look)
        {
            ArtCanvas art(15, 75, Panel);
            ButtonFace(art, look);
            const double drop = look == 2 ? 0.5 : 0.0;
            const double tip = left ? 5.0 : 10.0;
            const double arms = left ? 9.5 : 5.5;
            const ArtColour glyph = GlyphColour(look);
            art.Fill(Strokes({{{arms, 32 + drop}, {tip, 37.5 + drop}, {arms, 43 + drop}}}, 0.85), glyph);
            for (const double y : {20.0, 23.0, 52.0, 55.0})
                art.Fill(Stroke(5, y + drop, 10, y + drop, 0.5), Mix(glyph, Panel, 0.5));
            ok = art.WriteColour(folder, std::string("grad_page_") + (left ? "left_" : "right_") + Looks[look] + ".png") &&
                 ok;
        }
    return ok;
}
} // namespace

bool WriteColourControlArt(const std::string& folder)
{
    const std::pair<char, ArtColour> channels[] = {{'R', Rgb(200, 52, 52)},  {'G', Rgb(52, 160, 70)},
                                                   {'B', Rgb(60, 96, 210)},  {'H', Rgb(170, 120, 40)},
                                                   {'S', Rgb(140, 80, 170)}, {'V', Rgb(110, 116, 126)}};
    bool ok = true;
    for (const auto& [letter, tint] : channels)
    {
        ArtCanvas field(62, 19, Panel);
        NumberField(field, letter, tint);
        const char lower = static_cast<char>(letter - 'A' + 'a');
        ok = field.WriteColour(folder, std::string("colourpick_edit_") + lower + ".png") && ok;
    }
    ok = StepButtons(folder) && ok;
    ok = PageTabs(folder) && ok;
    return ok;
}
