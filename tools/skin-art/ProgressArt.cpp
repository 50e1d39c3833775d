// The progress window's art, on the window's own background: a sunken well
// with etched quarter marks for the bar, a glossy blue fill whose right end
// is drawn apart so a partial fill keeps its edge, a dished wheel face with
// its eight phase marks and a glass highlight laid over the turning sector,
// the pause toggle (amber bars while paused) and the stop button on the
// bevelled button face, and the sunken status field.
#include "ProgressArt.h"

#include "ArtCanvas.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

const ArtColour Back = Rgb(46, 48, 52);

// 252 x 32: the fill's 250 x 30 inside a one-pixel rim, dark above and lit
// below as a sunken trough is.
bool WriteWell(const std::string& folder)
{
    const double w = 252;
    const double h = 32;
    ArtCanvas art(252, 32, Back);
    art.Fill(RoundedRectangle(0, 0, w, h, 3), Vertical(Rgb(14, 15, 18), Rgb(110, 114, 122), 0, h));
    art.Fill(RoundedRectangle(1, 1, w - 1, h - 1, 2), Vertical(Rgb(19, 20, 23), Rgb(38, 40, 45), 1, h - 1));
    art.Fill(Rectangle(1, 1, w - 1, 3), Vertical(Rgb(0, 0, 0, 0.35), Rgb(0, 0, 0, 0.05), 1, 3));
    for (int quarter = 1; quarter < 4; ++quarter)
    {
        const double x = 1 + 62.5 * quarter;
        art.Fill(Rectangle(x - 1, 21, x, h - 4), Rgb(0, 0, 0, 0.4));
        art.Fill(Rectangle(x, 21, x + 1, h - 4), Rgb(255, 255, 255, 0.1));
    }
    return art.WriteColour(folder, "progress_well.png");
}

// 250 x 30: a blue body lit from above with a glossy upper half, a bright
// top edge and a dark lower one; the last two columns are the end cap.
bool WriteFill(const std::string& folder)
{
    const double w = 250;
    const double h = 30;
    ArtCanvas art(250, 30, Back);
    const ArtColour top = Rgb(116, 160, 240);
    const ArtColour middle = Rgb(56, 96, 206);
    const ArtColour bottom = Rgb(32, 58, 146);
    art.Fill(Everywhere(), [=](double, double y) {
        return y < h / 2 ? Mix(top, middle, y / (h / 2)) : Mix(middle, bottom, (y - h / 2) / (h / 2));
    });
    art.Fill(Rectangle(0, 1, w, 13), Vertical(Rgb(255, 255, 255, 0.3), Rgb(255, 255, 255, 0.06), 1, 13));
    art.Fill(Rectangle(0, 0, w, 1), Rgb(178, 206, 255));
    art.Fill(Rectangle(0, h - 1, w, h), Rgb(20, 34, 90));
    art.Fill(Rectangle(0, 0, 1, h), Rgb(255, 255, 255, 0.22));
    art.Fill(Rectangle(w - 2, 0, w - 1, h), Rgb(255, 255, 255, 0.35));
    art.Fill(Rectangle(w - 1, 0, w, h), Rgb(14, 26, 72));
    return art.WriteColour(folder, "progress_fill.png");
}

// 60 x 60: a dished disc of radius 29 with a mark at every eighth of a turn.
bool WriteWheel(const std::string& folder)
{
    ArtCanvas face(60, 60, Back);
    face.Fill(Disc(30, 30, 30), Vertical(Rgb(14, 15, 18), Rgb(110, 114, 122), 0, 60));
    face.Fill(Disc(30, 30, 29), Vertical(Rgb(20, 21, 25), Rgb(42, 44, 49), 1, 59));
    for (int mark = 0; mark < 8; ++mark)
    {
        const double a = mark * M_PI / 4;
        face.Fill(Stroke(30 + 22 * std::cos(a), 30 + 22 * std::sin(a), 30 + 26 * std::cos(a), 30 + 26 * std::sin(a),
                         0.7),
                  Rgb(255, 255, 255, 0.16));
    }
    face.Fill(Disc(30, 30, 3), Rgb(70, 74, 81));
    face.Fill(Disc(29.5, 29.5, 1.6), Rgb(150, 155, 164));
    // The glass over the sector: light from above, shade below.
    ArtCanvas glass(60, 60, Rgb(0, 0, 0, 0));
    glass.Fill(Disc(30, 30, 27.5), [](double, double y) {
        return y < 30 ? Rgb(255, 255, 255, 0.3 * (30 - y) / 28) : Rgb(0, 0, 0, 0.22 * (y - 30) / 28);
    });
    glass.Fill(Stroke(18, 14, 30, 8, 1.4), Rgb(255, 255, 255, 0.28));
    return face.WriteColour(folder, "progress_wheel.png") && glass.WriteColour(folder, "progress_wheel_gloss.png") &&
           glass.WriteAlpha(folder, "progress_wheel_gloss_alpha.png");
}

// The glyph's look by the face: greyed when disabled, lit under the pointer,
// amber (the pause toggle's on looks) or its own colour.
ArtColour GlyphColour(const NamedFace& face, ArtColour normal, ArtColour hot, ArtColour on)
{
    const std::string state = face.state;
    if (state.rfind("disabled", 0) == 0)
        return Rgb(120, 124, 130);
    if (state.rfind("on", 0) == 0)
        return on;
    return state == "over" ? hot : normal;
}

bool WriteButtons(const std::string& folder)
{
    constexpr int Size = 20;
    const auto& faces = ButtonFaceLooks();
    const Shape pause = [](double x, double y) {
        return Rectangle(6.5, 5.5, 9, 14.5)(x, y) || Rectangle(11, 5.5, 13.5, 14.5)(x, y);
    };
    const Shape stop = RoundedRectangle(6, 6, 14, 14, 1.5);
    bool ok = true;
    for (const NamedFace& face : faces)
    {
        ArtCanvas art(Size, Size, Back);
        CaptionFace(art, face.look, 4);
        const double drop = face.look.sunken ? 0.5 : 0.0;
        const ArtColour colour = GlyphColour(face, Rgb(226, 229, 234), Rgb(255, 255, 255), Rgb(255, 200, 92));
        art.Fill([=](double x, double y) { return pause(x - drop - 0.5, y - drop - 0.5); }, Rgb(0, 0, 0, 0.45));
        art.Fill([=](double x, double y) { return pause(x - drop, y - drop); }, colour);
        ok = art.WriteColour(folder, std::string("progress_pause_") + face.state + ".png") && ok;
    }
    // off, over, down and disabled of the faces.
    for (const int look : {0, 1, 2, 6})
    {
        const NamedFace& face = faces[look];
        ArtCanvas art(Size, Size, Back);
        CaptionFace(art, face.look, 4);
        const double drop = face.look.sunken ? 0.5 : 0.0;
        const ArtColour colour = GlyphColour(face, Rgb(222, 92, 86), Rgb(250, 136, 126), Rgb(222, 92, 86));
        art.Fill([=](double x, double y) { return stop(x - drop - 0.5, y - drop - 0.5); }, Rgb(0, 0, 0, 0.45));
        art.Fill([=](double x, double y) { return stop(x - drop, y - drop); }, colour);
        art.Fill([=](double x, double y) { return Rectangle(7, 7, 13, 8)(x - drop, y - drop); },
                 Rgb(255, 255, 255, 0.3));
        ok = art.WriteColour(folder, std::string("progress_stop_") + face.state + ".png") && ok;
    }
    return ok;
}
} // namespace

bool WriteProgressArt(const std::string& folder)
{
    bool ok = WriteWell(folder);
    ok = WriteFill(folder) && ok;
    ok = WriteWheel(folder) && ok;
    ok = WriteButtons(folder) && ok;
    ArtCanvas field(220, 18, Back);
    EditField(field, 220, 18);
    return field.WriteColour(folder, "progress_field.png") && ok;
}
