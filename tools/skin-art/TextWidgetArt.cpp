// The finished colour art of the text and choice widgets: the sunken edit
// field and its taller multi-line form, the raised list-box face with its
// drop arrow, the list button in its states and the dot that marks the
// selected item of a drop-down list.
// Shapes are anti-aliased by 4 x 4 supersampling over the panel colour.
#include "TextWidgetArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"

#include <algorithm>
#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

// A downward chevron of two strokes with its tip at (cx, tipY).
Shape DownChevron(double cx, double tipY, double half, double rise, double thickness)
{
    const Shape left = Stroke(cx - half, tipY - rise, cx, tipY, thickness / 2);
    const Shape right = Stroke(cx, tipY, cx + half, tipY - rise, thickness / 2);
    return [=](double x, double y) { return left(x, y) || right(x, y); };
}

const ArtColour Panel = Rgb(58, 61, 66);
const ArtColour Outline = Rgb(26, 28, 31);
const ArtColour Glyph = Rgb(228, 231, 236);
const ArtColour White = Rgb(255, 255, 255);

// The multi-line field: the same sunken well, taller, with an etched groove
// down its right side that sets the scroll bar's channel off from the text.
void MultiEditField(ArtCanvas& art, int w, int h, double grooveX)
{
    EditField(art, w, h);
    art.Fill(Rectangle(grooveX, 4, grooveX + 1, h - 3), Rgb(21, 22, 25));
    art.Fill(Rectangle(grooveX + 1, 4, grooveX + 2, h - 3), Rgb(50, 53, 58));
}

void ListButtonFace(ArtCanvas& art, int w, int h, int look)
{
    // 0 at rest, 1 hovered, 2 pressed, 3 disabled.
    const ArtColour tops[] = {Rgb(92, 97, 106), Rgb(112, 118, 128), Rgb(58, 62, 68), Rgb(70, 73, 78)};
    const ArtColour bottoms[] = {Rgb(64, 68, 75), Rgb(80, 85, 93), Rgb(84, 89, 97), Rgb(60, 63, 67)};
    RaisedFace(art, w, h, tops[look], bottoms[look], look == 2);
    const double drop = look == 2 ? 1.0 : 0.0;
    art.Fill(DownChevron(w / 2.0, h / 2.0 + 2.5 + drop, 4.0, 4.0, 1.6),
             look == 3 ? Rgb(120, 124, 130) : look == 1 ? White : Glyph);
}

// A small lit disc on the drop-down's background: marks the selected item.
void SelectionDot(ArtCanvas& art, int size)
{
    const double c = size / 2.0;
    art.Fill(Disc(c, c, 3.6), Rgb(30, 50, 80));
    art.Fill(Disc(c, c, 2.8), [=](double x, double y) { return Mix(Rgb(200, 225, 255), Rgb(110, 160, 225), (x + y - 2 * c + 3) / 6); });
}
} // namespace

// The sunken field of the edit box: a dark well with its shadow along the
// top edge and a faint light along the bottom, as if pressed into the panel.
void EditField(ArtCanvas& art, int w, int h)
{
    art.Fill(RoundedRectangle(0, 0, w, h, 4), Vertical(Rgb(22, 23, 26), Rgb(96, 100, 108), 0, h));
    art.Fill(RoundedRectangle(1, 1, w - 1, h - 1, 3), Vertical(Rgb(26, 27, 31), Rgb(38, 40, 45), 1, h - 1));
    art.Fill(RoundedRectangle(1, 2.5, w - 1, h - 1, 3), Vertical(Rgb(31, 33, 37), Rgb(36, 38, 42), 2, h - 1));
}

// A raised face with a one-pixel outline, a soft vertical gradient and a
// light top edge. The pressed face turns the gradient over.
void RaisedFace(ArtCanvas& art, int w, int h, ArtColour top, ArtColour bottom, bool pressed)
{
    art.Fill(RoundedRectangle(0, 0, w, h, 4), Outline);
    art.Fill(RoundedRectangle(1, 1, w - 1, h - 1, 3), pressed ? Vertical(bottom, top, 1, h - 1) : Vertical(top, bottom, 1, h - 1));
    if (!pressed)
        art.Fill(Without(RoundedRectangle(1, 1, w - 1, h - 1, 3), RoundedRectangle(1, 2, w - 1, h - 1, 3)),
                 Mix(top, White, 0.25));
}

void ListBoxFace(ArtCanvas& art, int w, int h, bool hovered)
{
    const ArtColour top = hovered ? Rgb(112, 118, 128) : Rgb(92, 97, 106);
    const ArtColour bottom = hovered ? Rgb(80, 85, 93) : Rgb(64, 68, 75);
    RaisedFace(art, w, h, top, bottom, false);
    // The arrow's compartment: an etched divider and the drop chevron.
    const double divider = w - 22.0;
    art.Fill(Rectangle(divider, 4, divider + 1, h - 4), Rgb(44, 46, 51));
    art.Fill(Rectangle(divider + 1, 4, divider + 2, h - 4), Mix(top, White, 0.12));
    art.Fill(DownChevron(w - 11.0, h / 2.0 + 2.5, 4.0, 4.0, 1.6), hovered ? White : Glyph);
}

bool WriteEditFieldSkin(const std::string& folder, const std::string& script, const std::string& png, int w, int h,
                        const ArtColour& ground, int textX, int textY, const std::string& comment,
                        const std::string& font)
{
    ArtCanvas art(w, h, ground);
    EditField(art, w, h);
    const std::string text = "size rgb " + std::to_string(w) + " " + std::to_string(h) + "\n# " + comment +
                             "\ncopy " + png + "\nassign image\nedit " + std::to_string(textX) + " " +
                             std::to_string(textY) + " " + std::to_string(w - textX - 5) + " " +
                             std::to_string(h - textY - 1) + " mui_editor_fg mui_pp_selected" +
                             (font.empty() ? "" : " " + font) + "\nfinish\n";
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}

bool WriteListBoxSkin(const std::string& folder, const std::string& script, const std::string& prefix, int w, int h,
                      const ArtCanvas::Paint& ground, const std::string& comment, const std::string& listLines)
{
    std::string text = "size rgb " + std::to_string(w) + " " + std::to_string(h) + "\n# " + comment + "\n";
    bool ok = true;
    for (const bool hovered : {false, true})
    {
        ArtCanvas face(w, h, Rgb(0, 0, 0));
        face.Fill(Everywhere(), ground);
        ListBoxFace(face, w, h, hovered);
        const std::string png = prefix + (hovered ? "_over.png" : "_face.png");
        ok = face.WriteColour(folder, png) && ok;
        text += "copy " + png + "\nassign " + (hovered ? "on_mouse_over" : "on") + "\n";
    }
    return WriteText(folder, script, text + listLines + "lbSelDot listbox_seldot.png\nfinish\n") && ok;
}

bool WriteTextWidgetArt(const std::string& folder)
{
    constexpr int FieldWidth = 160;
    constexpr int FieldHeight = 22;
    constexpr int ButtonWidth = 24;
    constexpr int MultiFieldWidth = 260;
    constexpr int MultiFieldHeight = 96;
    bool ok = true;

    ArtCanvas field(FieldWidth, FieldHeight, Panel);
    EditField(field, FieldWidth, FieldHeight);
    ok = field.WriteColour(folder, "edit_field.png") && ok;

    // Text area 6,5 248 x 86; its last 13 pixels are the scroll bar's.
    ArtCanvas multi(MultiFieldWidth, MultiFieldHeight, Panel);
    MultiEditField(multi, MultiFieldWidth, MultiFieldHeight, 6 + 248 - 13);
    ok = multi.WriteColour(folder, "multiedit_field.png") && ok;

    for (const bool hovered : {false, true})
    {
        ArtCanvas face(FieldWidth, FieldHeight, Panel);
        ListBoxFace(face, FieldWidth, FieldHeight, hovered);
        ok = face.WriteColour(folder, hovered ? "listbox_face_over.png" : "listbox_face.png") && ok;
    }

    const char* const buttons[] = {"listbutton_off.png", "listbutton_over.png", "listbutton_down.png",
                                   "listbutton_disabled.png"};
    for (int look = 0; look < 4; ++look)
    {
        ArtCanvas face(ButtonWidth, FieldHeight, Panel);
        ListButtonFace(face, ButtonWidth, FieldHeight, look);
        ok = face.WriteColour(folder, buttons[look]) && ok;
    }

    ArtCanvas dot(12, 12, Rgb(48, 50, 54));
    SelectionDot(dot, 12);
    ok = dot.WriteColour(folder, "listbox_seldot.png") && ok;
    return ok;
}
