// The settings dialogs are painted on "mui_editor_bg"; their decoration is
// an engraved rail with a small ringed planet at its centre, standing on the
// parameter tree below it.
#include "EditDialogArt.h"

#include "BrowseArt.h"
#include "EditPanelArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>

namespace
{
using namespace editcolours;

ArtCanvas Decoration()
{
    constexpr int W = 240;
    constexpr int H = 16;
    constexpr double Cx = W / 2.0;
    constexpr double Cy = H / 2.0;
    ArtCanvas art(W, H, EditorGround);
    // The rail fades out towards both ends.
    const auto fade = [=](double x, double alpha) {
        return ArtColour{0, 0, 0, alpha * std::max(0.0, 1 - std::pow(std::fabs(x - Cx) / Cx, 2))};
    };
    art.Fill(Rectangle(4, Cy - 0.5, W - 4, Cy + 0.5), [=](double x, double) { return fade(x, 0.7); });
    art.Fill(Rectangle(4, Cy + 0.5, W - 4, Cy + 1.5), [=](double x, double) {
        ArtColour c = fade(x, 0.2);
        c.r = c.g = c.b = 1;
        return c;
    });
    for (const double d : {-1.0, 1.0})
    {
        const double x = Cx + d * 34;
        art.Fill(Disc(x, Cy, 2), Rgb(30, 32, 36));
        art.Fill(Disc(x, Cy, 1.4), Rgb(110, 150, 200));
    }
    // The planet: a lit disc behind a ring tilted across it.
    const auto ring = [=](double x, double y) {
        const double u = (x - Cx) / 11.5;
        const double v = (y - Cy + (x - Cx) * 0.18) / 3.2;
        const double r = u * u + v * v;
        return r <= 1 && r >= 0.62;
    };
    art.Fill(Disc(Cx, Cy, 6.6), Rgb(20, 21, 24));
    art.Fill(Disc(Cx, Cy, 5.8), [=](double x, double y) {
        return Mix(Rgb(150, 196, 240), Rgb(30, 62, 110), std::hypot(x - Cx + 2.5, y - Cy + 2.5) / 9);
    });
    art.Fill([=](double x, double y) { return ring(x, y) && (y > Cy - (x - Cx) * 0.18 || std::hypot(x - Cx, y - Cy) > 5.8); },
             Rgb(214, 190, 140));
    return art;
}

// The title icon of a dialog that shows no subject: the title icons' lit
// well with a faint dot.
ArtCanvas BlankIcon()
{
    ArtCanvas art = TitleIconWell();
    art.Fill(Disc(12, 12, 2.2), Rgb(255, 255, 255, 0.12));
    return art;
}
} // namespace

bool WriteEditDialogArt(const std::string& folder)
{
    bool ok = WriteListBoxSkin(folder, "mui_dialog_listbox.lbs", "dialog_list", 220, 20,
                               [](double, double) { return EditorGround; },
                               "Settings dialogs: the list of entries, 220 x 20.",
                               "lbText 7 2 184 16 mui_editor_fg\nlbExpand 220 mui_pp_bg mui_pp_selected white\n");
    ok = WritePicture(folder, "dialog_decoration.png", "mui_dialog_bobbly.sts", Decoration(),
                      "Settings dialogs: the decoration standing on the parameter tree, 240 x 16.") &&
         ok;
    ok = WritePicture(folder, "dialog_blank_icon.png", "mui_dialog_blankicon.sts", BlankIcon(),
                      "Settings dialogs: the title icon of a dialog without a subject.") &&
         ok;
    ok = WriteText(folder, "mui_ren_set_menu.mnu",
                   "0 @Render Settings\n101 %New Entry\n102 %Delete\n103 %Copy\nFINISH|\n") &&
         ok;
    return ok;
}
