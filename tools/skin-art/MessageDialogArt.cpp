// The message dialogs' art: the question and important icons of the button
// band, the don't-show-again check box in its states (neutral for plain
// dialogs, warm for messages), the one-line edit fields of the text entry
// and planet information dialogs, and the information dialog's picture.
#include "MessageDialogArt.h"

#include "ArtCanvas.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

// The dialogs' fills (vorn_colours.txt): question dialogs, plain dialogs.
const ArtColour WarningFill = Rgb(62, 55, 38);
const ArtColour PlainFill = Rgb(46, 48, 52);

Shape Either(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

// A glossy disc badge with a light rim, lit from the top left.
void Badge(ArtCanvas& art, ArtColour light, ArtColour dark)
{
    art.Fill(Disc(12, 12, 11.5), Rgb(0, 0, 0, 0.45));
    art.Fill(Disc(12, 12, 10.5), [=](double x, double y) {
        return Mix(light, dark, std::min(1.0, std::hypot(x - 8.5, y - 7.5) / 14.0));
    });
    art.Fill(Without(Disc(12, 12, 10.5), Disc(12, 12.8, 10.0)), Rgb(255, 255, 255, 0.35));
    art.Fill(Without(Disc(12, 8.5, 6.5), Disc(12, 10.5, 7.5)), Rgb(255, 255, 255, 0.18));
}

bool WriteIcon(const std::string& folder, const std::string& name, const Shape& glyph, ArtColour light,
               ArtColour dark, ArtColour ink)
{
    ArtCanvas art(24, 24, Rgb(0, 0, 0, 0.0));
    Badge(art, light, dark);
    art.Fill(glyph, ink);
    return art.WriteColour(folder, name + ".png") && art.WriteAlpha(folder, name + "_alpha.png");
}

Shape Exclamation()
{
    return Either(Stroke(12, 5.8, 12, 13.2, 1.6), Disc(12, 17.4, 1.7));
}

Shape QuestionMark()
{
    // The hook: the upper part of a ring and its right side down to the
    // stem, then the stem and the dot.
    const Shape hook = [](double x, double y) {
        const double r = std::hypot(x - 12, y - 9.2);
        return r >= 2.4 && r <= 4.6 && (y < 9.2 || x > 12);
    };
    return Either(Either(hook, Stroke(13.6, 12.6, 12, 14.2, 1.1)), Either(Stroke(12, 14.2, 12, 14.6, 1.1),
                                                                         Disc(12, 18.2, 1.6)));
}

enum Look
{
    Rest,
    Hover,
    Pressed,
    Disabled
};

// 16 x 16, square so it sits on any of the dialogs' fills: a sunken well
// with a rim, ticked when on in the accent colour.
void CheckBox(ArtCanvas& art, bool on, Look look, ArtColour accent, ArtColour fill)
{
    art.Fill(Rectangle(0, 0, 16, 16), Rgb(16, 16, 18));
    const ArtColour top = look == Pressed ? Rgb(18, 19, 22) : Rgb(26, 27, 31);
    const ArtColour bottom = look == Hover ? Rgb(70, 74, 82) : Rgb(48, 50, 56);
    art.Fill(Rectangle(1, 1, 15, 15), [=](double, double y) { return Mix(top, bottom, (y - 1) / 14); });
    art.Fill(Rectangle(1, 1, 15, 2), Rgb(0, 0, 0, 0.4));
    art.Fill(Rectangle(1, 14, 15, 15), Rgb(255, 255, 255, 0.12));
    if (look == Hover)
        art.Fill(Without(Rectangle(0, 0, 16, 16), Rectangle(1, 1, 15, 15)), Mix(accent, Rgb(255, 255, 255), 0.3));
    if (on)
    {
        const Shape tick = Either(Stroke(4.2, 8.3, 6.8, 11.2, 1.15), Stroke(6.8, 11.2, 12.2, 4.6, 1.15));
        art.Fill(tick, look == Pressed ? Mix(accent, Rgb(0, 0, 0), 0.25) : accent);
    }
    if (look == Disabled)
        art.Fill(Everywhere(), ArtColour{fill.r, fill.g, fill.b, 0.55});
}

bool WriteCheckBoxes(const std::string& folder, const std::string& prefix, ArtColour accent, ArtColour fill)
{
    const struct
    {
        const char* suffix;
        bool on;
        Look look;
    } states[] = {{"off", false, Rest},         {"over", false, Hover},         {"down", false, Pressed},
                  {"on", true, Rest},           {"on_over", true, Hover},       {"on_down", true, Pressed},
                  {"disabled", false, Disabled}, {"disabled_on", true, Disabled}};
    bool ok = true;
    for (const auto& s : states)
    {
        ArtCanvas art(16, 16, fill);
        CheckBox(art, s.on, s.look, accent, fill);
        ok = art.WriteColour(folder, prefix + s.suffix + ".png") && ok;
    }
    return ok;
}

// The information picture: a planet rising over the curve of its moon,
// under stars, in the dialogs' warm dusk colours.
bool WriteInformationPicture(const std::string& folder)
{
    constexpr int W = 388;
    constexpr int H = 120;
    ArtCanvas art(W, H, Rgb(8, 10, 18));
    art.Fill(Rectangle(0, 0, W, H), [](double, double y) { return Mix(Rgb(6, 8, 20), Rgb(30, 26, 38), y / H); });
    // Stars: a fixed scatter, some brighter.
    unsigned seed = 7;
    for (int i = 0; i < 70; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % W;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % (H - 30);
        const double r = (i % 9 == 0) ? 0.9 : 0.5;
        art.Fill(Disc(x + 0.5, y + 0.5, r), Rgb(230, 232, 255, i % 9 == 0 ? 0.95 : 0.6));
    }
    // The planet: a shaded disc with an atmosphere and banded clouds.
    const double px = 250, py = 70, pr = 44;
    art.Fill(Disc(px, py, pr + 5), [=](double x, double y) {
        const double d = std::hypot(x - px, y - py) - pr;
        return Rgb(120, 170, 255, std::max(0.0, 0.5 - d / 10));
    });
    art.Fill(Disc(px, py, pr), [=](double x, double y) {
        const double light = std::max(0.0, 1.0 - std::hypot(x - (px - 18), y - (py - 16)) / (pr * 1.7));
        const double band = 0.5 + 0.5 * std::sin((y - py) * 0.35 + std::sin((x - px) * 0.05) * 2.0);
        const ArtColour sea = Mix(Rgb(18, 48, 92), Rgb(60, 120, 190), light);
        return Mix(sea, Rgb(235, 238, 245, 1.0), band * band * 0.35 * light + 0.02);
    });
    // The moon's horizon across the bottom, lit along its rim.
    const double mx = W / 2.0, my = H + 520, mr = 560;
    art.Fill(Disc(mx, my, mr), [=](double x, double y) {
        const double depth = mr - std::hypot(x - mx, y - my);
        return Mix(Rgb(150, 132, 104), Rgb(54, 46, 36), std::min(1.0, depth / 26));
    });
    art.Fill(Without(Disc(mx, my, mr), Disc(mx, my + 1.5, mr)), Rgb(255, 226, 170, 0.8));
    // A one-pixel frame so the picture sits in the dialog like a plate.
    art.Fill(Without(Rectangle(0, 0, W, H), Rectangle(1, 1, W - 1, H - 1)), Rgb(228, 198, 128, 0.9));
    return art.WriteColour(folder, "mui_infomation_image.png");
}
} // namespace

bool WriteMessageDialogArt(const std::string& folder)
{
    bool ok = WriteIcon(folder, "msg_icon_important", Exclamation(), Rgb(236, 96, 80), Rgb(150, 30, 26),
                        Rgb(255, 255, 255));
    ok = WriteIcon(folder, "msg_icon_question", QuestionMark(), Rgb(252, 214, 120), Rgb(196, 140, 36),
                   Rgb(52, 36, 12)) && ok;
    ok = WriteCheckBoxes(folder, "dialog_chbox_neu_", Rgb(120, 176, 240), PlainFill) && ok;
    ok = WriteCheckBoxes(folder, "dialog_chbox_mes_", Rgb(246, 206, 120), WarningFill) && ok;
    const struct
    {
        const char* name;
        int width;
    } fields[] = {{"textdialog_field.png", 260}, {"textinfodialog_field.png", 290}};
    for (const auto& f : fields)
    {
        ArtCanvas field(f.width, 22, WarningFill);
        EditField(field, f.width, 22);
        ok = field.WriteColour(folder, f.name) && ok;
    }
    return WriteInformationPicture(folder) && ok;
}
