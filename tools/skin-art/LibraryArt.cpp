// The library importer's finished art: the navigator's buttons on the
// bevelled dialog face in their push-button looks, the braces that frame the
// path display, the picture shown for files without a preview, and the
// toolbar icon of each kind of library item, shaded and lit from the top
// left on the dialog's background.
#include "LibraryArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

// Ground of the buttons, braces, list skin and item icons. The picture for files without a preview
// starts from a darker colour of its own.
const ArtColour Dialog = Rgb(46, 48, 52);

// Light from the top left: from the lit colour to the shaded one across the
// disc of radius r about (cx, cy).
Paint Sphere(double cx, double cy, double r, ArtColour lit, ArtColour shade)
{
    // The brightest point lies 0.4 r left of and above the centre, and the shade is reached 1.5 r
    // away from it. At the disc's centre d is about 0.38, at the lower right rim about 1.04. The
    // parameters are captured by value because the paint is used after this call has returned.
    return [=](double x, double y) {
        const double d = std::hypot(x - (cx - r * 0.4), y - (cy - r * 0.4)) / (r * 1.5);
        return Mix(lit, shade, d);
    };
}

// Navigator glyphs, centred on (cx, cy).
Shape Document(double cx, double cy)
{
    // The page's top right corner is cut off from (cx + 2, cy - 7) to (cx + 5, cy - 4), where the
    // fold goes.
    const Shape page = Polygon({{cx - 5, cy - 7}, {cx + 2, cy - 7}, {cx + 5, cy - 4}, {cx + 5, cy + 7}, {cx - 5, cy + 7}});
    const Shape fold = Polygon({{cx + 1.2, cy - 7}, {cx + 5, cy - 3.2}, {cx + 1.2, cy - 3.2}});
    const Shape lines = Any({Rectangle(cx - 3, cy - 1, cx + 3, cy), Rectangle(cx - 3, cy + 1.5, cx + 3, cy + 2.5),
                             Rectangle(cx - 3, cy + 4, cx + 1, cy + 5)});
    // Fold and text lines are holes, not a second colour: the button face shows through them, so
    // the glyph still reads when it is filled with one flat colour, as its shadow and its disabled
    // look are.
    return [=](double x, double y) { return page(x, y) && !fold(x, y) && !lines(x, y); };
}

Shape Folder(double cx, double cy)
{
    const Shape body = RoundedRectangle(cx - 7, cy - 3.5, cx + 7, cy + 5.5, 1.2);
    const Shape tab = RoundedRectangle(cx - 7, cy - 6, cx - 1, cy - 2.5, 1);
    // A slot one pixel high, cut out below to set the folder's front off from its back.
    const Shape lip = Rectangle(cx - 6, cy - 2.2, cx + 6, cy - 1.2);
    return [=](double x, double y) { return (body(x, y) || tab(x, y)) && !lip(x, y); };
}

Shape House(double cx, double cy)
{
    // The roof is a chevron, open underneath: at cx it ends at cy - 5.4 while the walls start at
    // cy - 1.5, so the face shows in the gable. Further out the roof meets the tops of the walls.
    const Shape roof = Polygon({{cx, cy - 7.5}, {cx + 8, cy - 0.5}, {cx + 5.8, cy - 0.5}, {cx, cy - 5.4},
                                {cx - 5.8, cy - 0.5}, {cx - 8, cy - 0.5}});
    const Shape walls = Rectangle(cx - 5, cy - 1.5, cx + 5, cy + 7);
    const Shape door = Rectangle(cx - 1.5, cy + 2.5, cx + 1.5, cy + 7);
    const Shape chimney = Rectangle(cx + 2.5, cy - 7, cx + 4.5, cy - 3.5);
    return [=](double x, double y) { return roof(x, y) || chimney(x, y) || (walls(x, y) && !door(x, y)); };
}

bool WriteNavigatorButtons(const std::string& folder)
{
    struct Button
    {
        const char* script;
        const char* prefix;
        // A function of the centre rather than a finished shape, since each look places the glyph
        // twice, once for the shadow and once for the glyph itself, and a sunken face moves both.
        std::function<Shape(double, double)> glyph;
        ArtColour colour;
        ArtColour hot;
        const char* comment;
    };
    const Button buttons[] = {
        {"mui_library_save_states.sts", "lib_filedlg_", Document, Rgb(226, 230, 236), Rgb(255, 255, 255),
         "Library importer: pick a file with the file dialog (a page)."},
        {"mui_library_dirsel_states.sts", "lib_dirsel_", Folder, Rgb(236, 196, 104), Rgb(252, 220, 140),
         "Library importer: choose the folder to browse (a folder)."},
        {"mui_library_home_states.sts", "lib_home_", House, Rgb(150, 200, 240), Rgb(190, 226, 255),
         "Library importer: back to the library folder of the kind (a house)."},
    };
    // off, over, down and disabled of the caption faces.
    const int pushLooks[] = {0, 1, 2, 6};
    // The numbers in pushLooks index this table, so they depend on its order and need at least
    // seven entries. The tests for 1 (over) and 6 (disabled) below rely on the same numbering.
    const auto& faces = ButtonFaceLooks();
    bool ok = true;
    for (const Button& button : buttons)
    {
        std::string script = std::string("size rgb 24 24\n# ") + button.comment + "\n";
        for (const int look : pushLooks)
        {
            const NamedFace& face = faces[look];
            ArtCanvas art(24, 24, Dialog);
            CaptionFace(art, face.look);
            // On a sunken face the glyph moves half a pixel right and down with the surface: its
            // centre goes from 12 to 12.5, and the shadow's x from 12.6 to 13.1.
            const double drop = face.look.sunken ? 0.5 : 0.0;
            const ArtColour colour = look == 6 ? Rgb(120, 124, 130) : look == 1 ? button.hot : button.colour;
            // The shadow has to be filled before the glyph, which covers all of it but the edge at
            // the lower right. The disabled look gets a fainter one.
            art.Fill(button.glyph(12 + drop + 0.6, 12 + drop + 0.7), Rgb(0, 0, 0, look == 6 ? 0.15 : 0.45));
            art.Fill(button.glyph(12 + drop, 12 + drop), colour);
            const std::string file = std::string(button.prefix) + face.state + ".png";
            ok = art.WriteColour(folder, file) && ok;
            // Image and script entry take their names from the same face, so the script names
            // exactly the files written here, in the order of pushLooks.
            script += "copy " + file + "\nassign " + face.scriptState + "\n";
        }
        script += "finish\n";
        ok = WriteText(folder, button.script, script) && ok;
    }
    return ok;
}

// The braces either side of the path display (6 x 17): an engraved bracket
// with a light rim under it, as if cut into the panel; the right one is the
// left one mirrored.
Shape Bracket(bool right, double dx)
{
    const Shape left = Any({Stroke(2.2 + dx, 2.5, 2.2 + dx, 14.5, 0.7), Stroke(2.2 + dx, 2.5, 4.8 + dx, 1.6, 0.7),
                            Stroke(2.2 + dx, 14.5, 4.8 + dx, 15.4, 0.7)});
    if (!right)
        return left;
    // Mirrored about x 3, the middle of the 6-pixel canvas. The offset is mirrored too: the
    // upright moves from 2.2 to 3.8 and its rim from 2.7 to 3.3, so on both braces the rim lies
    // towards the open side.
    return [=](double x, double y) { return left(6.0 - x, y); };
}

bool WriteBraces(const std::string& folder)
{
    bool ok = true;
    for (const bool right : {false, true})
    {
        ArtCanvas art(6, 17, Dialog);
        // The rim goes first, half a pixel aside; the bracket then covers all but its edge.
        art.Fill(Bracket(right, 0.5), Rgb(120, 124, 132, 0.6));
        art.Fill(Bracket(right, 0), Vertical(Rgb(200, 204, 212), Rgb(130, 134, 142), 1, 16));
        ok = WritePicture(folder, right ? "lib_brace_right.png" : "lib_brace_left.png",
                          right ? "MUITextRightBrace.sts" : "MUITextLeftBrace.sts", art,
                          right ? "Right brace of the library importer's path display."
                                : "Left brace of the library importer's path display.") &&
             ok;
    }
    return ok;
}

// The picture of a file without a preview (150 x 150): a dark, softly lit
// well holding a framed landscape glyph (hills under a sun) in muted
// steel, so the browser's grid keeps its rhythm.
bool WriteNullPreview(const std::string& folder)
{
    constexpr double S = 150;
    ArtCanvas art(150, 150, Rgb(30, 32, 36));
    art.Fill(Everywhere(), [](double x, double y) {
        // A bell-shaped glow about (75, 60), a little above the middle: 1 at its centre, about 0.1
        // in the bottom corners, so the well darkens gradually without a visible edge.
        const double glow = std::exp(-(std::pow(x - 75, 2) + std::pow(y - 60, 2)) / (2 * 55.0 * 55.0));
        return Mix(Rgb(32, 34, 39), Rgb(62, 68, 78), glow);
    });
    art.Fill(Without(RoundedRectangle(0, 0, S, S, 10), RoundedRectangle(2, 2, S - 2, S - 2, 8)), Rgb(18, 19, 22));
    // The inner rectangle starts two pixels lower, so only a strip along the top, y 2 to 4, is
    // left: the shadow the rim casts into the well.
    art.Fill(Without(RoundedRectangle(2, 2, S - 2, S - 2, 8), RoundedRectangle(2, 4, S - 2, S - 2, 8)),
             Rgb(0, 0, 0, 0.5));
    // The frame of the picture glyph.
    const Shape frame = Without(RoundedRectangle(35, 40, 115, 104, 6), RoundedRectangle(41, 46, 109, 98, 3));
    // The same rectangle as the hole in the frame, so the view and the hills clipped to it fill
    // the opening without a gap.
    const Shape inside = RoundedRectangle(41, 46, 109, 98, 3);
    const ArtColour steel = Rgb(112, 118, 128);
    art.Fill(Shifted(frame, 1.2, 1.5), Rgb(0, 0, 0, 0.45));
    art.Fill(frame, Vertical(Rgb(150, 156, 166), Rgb(92, 97, 106), 40, 104));
    art.Fill(inside, Vertical(Rgb(44, 48, 56), Rgb(56, 62, 72), 46, 98));
    // Two bell curves as skylines; y grows downwards, so a point is hill when it lies at or below
    // either one. The far peak is at (88, 70), the near one at (60, 74).
    const Shape hills = [=](double x, double y) {
        const double far = 82 - 12 * std::exp(-std::pow((x - 88) / 14.0, 2));
        const double near = 90 - 16 * std::exp(-std::pow((x - 60) / 12.0, 2));
        return inside(x, y) && (y >= far || y >= near);
    };
    art.Fill(hills, Vertical(steel, Rgb(74, 79, 88), 64, 98));
    // Painted after the hills, but not touching them: the sun ends at y 66.5, while the far hill
    // below its centre starts near y 71.
    art.Fill(Disc(93, 60, 6.5), Sphere(93, 60, 6.5, Rgb(196, 200, 208), Rgb(120, 126, 136)));
    // A thin diagonal bar across the glyph: there is no picture here.
    const Shape bar = Stroke(46, 110, 104, 34, 2.2);
    art.Fill(Shifted(bar, 1, 1.2), Rgb(0, 0, 0, 0.4));
    art.Fill(bar, Rgb(168, 96, 92));
    // Asset names are the file names lower-cased: this is "LibraryNULLPreview.PNG".
    return art.WriteColour(folder, "LibraryNullPreview.png");
}

// The toolbar icon of each kind of library item (24 x 24 on the dialog).
void PlanetIcon(ArtCanvas& art)
{
    art.Fill(Disc(12, 12, 9), Sphere(12, 12, 9, Rgb(120, 190, 250), Rgb(20, 50, 110)));
    // The patches are clipped to the globe. At their present sizes the furthest reaches about 8.2
    // of the radius 9, so the clip only acts once one is moved or enlarged.
    const Shape land = [](double x, double y) {
        return Disc(12, 12, 9)(x, y) && (Disc(9, 9, 4)(x, y) || Disc(15.5, 15, 3.3)(x, y) || Disc(7, 15.5, 2)(x, y));
    };
    // The same centre and radius as for the sea, so land and water are lit from one point.
    art.Fill(land, Sphere(12, 12, 9, Rgb(140, 210, 110), Rgb(40, 90, 40)));
    art.Fill(Disc(9, 8, 2.2), Rgb(255, 255, 255, 0.35));
}

void TextureIcon(ArtCanvas& art)
{
    art.Fill(RoundedRectangle(3, 3, 21, 21, 2), Rgb(20, 21, 24));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            const double x = 4 + 5.67 * col;
            const double y = 4 + 5.67 * row;
            // Odd sums are dark, which makes the corner tiles and the middle one light.
            const bool dark = (row + col) % 2 == 1;
            // The gradient runs over the tile's own height, so each row starts bright again and
            // looks like separate raised tiles.
            art.Fill(Rectangle(x, y, x + 5.67, y + 5.67),
                     Vertical(dark ? Rgb(150, 110, 70) : Rgb(220, 186, 130), dark ? Rgb(110, 76, 44) : Rgb(180, 140, 90),
                              y, y + 5.67));
            art.Fill(Rectangle(x, y, x + 5.67, y + 0.8), Rgb(255, 255, 255, 0.25));
        }
}

void MaterialIcon(ArtCanvas& art)
{
    art.Fill(Disc(12, 12, 8.5), Sphere(12, 12, 8.5, Rgb(250, 222, 150), Rgb(120, 80, 20)));
    art.Fill(Ring(12, 12, 7.6, 8.5), Rgb(0, 0, 0, 0.25));
    art.Fill(Disc(9, 8.5, 2.2), Rgb(255, 255, 255, 0.75));
}

void MoonIcon(ArtCanvas& art)
{
    // A disc with a second one, shifted right and up, bitten out of it; what remains is thickest
    // at the lower left.
    const Shape crescent = [](double x, double y) { return Disc(12, 12, 8.5)(x, y) && !Disc(16.5, 9.5, 7.5)(x, y); };
    // The light is centred on x 10, not on the disc's 12, which puts the brightest point at (6.6,
    // 8.6), well inside the crescent instead of close to the bitten edge.
    art.Fill(crescent, Sphere(10, 12, 8.5, Rgb(240, 240, 232), Rgb(130, 132, 140)));
    art.Fill([=](double x, double y) { return crescent(x, y) && (Disc(7, 12, 1.3)(x, y) || Disc(10, 17, 1)(x, y)); },
             Rgb(120, 122, 130, 0.7));
}

Shape Star(double cx, double cy, double r)
{
    // Tips at distance r alternate with notches at a quarter of r on both axes. For r 6.5 the
    // notches lie 1.6 pixels out, which gives the thin, sharp points.
    return Polygon({{cx, cy - r}, {cx + r * 0.25, cy - r * 0.25}, {cx + r, cy}, {cx + r * 0.25, cy + r * 0.25},
                    {cx, cy + r}, {cx - r * 0.25, cy + r * 0.25}, {cx - r, cy}, {cx - r * 0.25, cy - r * 0.25}});
}

void StarsIcon(ArtCanvas& art)
{
    art.Fill(Star(9, 9, 6.5), Rgb(255, 248, 220));
    art.Fill(Star(17, 15, 4.5), Rgb(210, 225, 255));
    art.Fill(Star(8, 18, 3), Rgb(255, 230, 190));
    art.Fill(Disc(9, 9, 1.4), Rgb(255, 255, 255));
}

void SunIcon(ArtCanvas& art)
{
    for (int i = 0; i < 8; ++i)
    {
        // Eight rays, 45 degrees apart, from radius 7 to 10.5. They start outside the disc of
        // radius 5.8, and their ends at 1.5 and 22.5 stay on the 24-pixel canvas.
        const double a = 3.14159265358979323846 * i / 4;
        art.Fill(Stroke(12 + 7 * std::cos(a), 12 + 7 * std::sin(a), 12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a), 1),
                 Rgb(255, 190, 60));
    }
    art.Fill(Disc(12, 12, 5.8), Sphere(12, 12, 5.8, Rgb(255, 250, 170), Rgb(240, 140, 20)));
}

void PrimitiveIcon(ArtCanvas& art)
{
    // The three faces share the corner (12, 12.5). Their brightness falls from top to left to
    // right, in keeping with light from the top left; moving the corner means changing all three
    // and the edge strokes below.
    const Shape top = Polygon({{12, 3.5}, {20, 8}, {12, 12.5}, {4, 8}});
    const Shape left = Polygon({{4, 8}, {12, 12.5}, {12, 21}, {4, 16.5}});
    const Shape right = Polygon({{12, 12.5}, {20, 8}, {20, 16.5}, {12, 21}});
    art.Fill(top, Rgb(200, 214, 236));
    art.Fill(left, Rgb(120, 138, 170));
    art.Fill(right, Rgb(80, 96, 128));
    art.Fill(Any({Stroke(12, 12.5, 12, 21, 0.3), Stroke(4, 8, 12, 12.5, 0.3), Stroke(12, 12.5, 20, 8, 0.3)}),
             Rgb(255, 255, 255, 0.5));
}

Shape Cloud(double dx, double dy)
{
    // The rounded rectangle fills the dips between the discs and gives the cloud a flat base at y
    // 18, level with the bottom of the left disc.
    return Any({Disc(8 + dx, 14 + dy, 4), Disc(13 + dx, 10.5 + dy, 5.2), Disc(17 + dx, 14 + dy, 3.8),
                RoundedRectangle(5 + dx, 13 + dy, 20 + dx, 18 + dy, 2.5)});
}

void AtmosphereIcon(ArtCanvas& art)
{
    art.Fill(Cloud(0.7, 0.9), Rgb(0, 0, 0, 0.4));
    art.Fill(Cloud(0, 0), Vertical(Rgb(255, 255, 255), Rgb(160, 190, 226), 5, 18));
}

void OceanIcon(ArtCanvas& art)
{
    for (int i = 0; i < 3; ++i)
    {
        const double y0 = 7 + 5 * i;
        // The band reaches 1.1 pixels above and below a sine of height 1.6 about y0, which is 7,
        // 12 and 17; with these values the waves stay between y 4.3 and 19.7.
        const Shape wave = [=](double x, double y) {
            return x > 3 && x < 21 && std::abs(y - (y0 + 1.6 * std::sin((x - 3) * 0.75))) < 1.1;
        };
        // i / 2.0 gives 0, 0.5 and 1, from the light top wave to the deep blue bottom one; an
        // integer division would give the middle wave the top one's colour.
        art.Fill(wave, Mix(Rgb(150, 214, 250), Rgb(40, 110, 200), i / 2.0));
    }
}

void CurveIcon(ArtCanvas& art)
{
    art.Fill(Any({Stroke(4, 3, 4, 20, 0.55), Stroke(4, 20, 21, 20, 0.55)}), Rgb(150, 154, 160));
    std::vector<Shape> pieces;
    double px = 4;
    double py = 18;
    for (int i = 1; i <= 16; ++i)
    {
        const double x = 4 + i;
        const double t = i / 16.0;
        // An S curve, level at both ends: y is 18 at t 0, 11.5 at t 0.5 and 5 at t 1. Sixteen
        // short strokes, each starting where the last one ended, approximate it.
        const double y = 18 - 13 * (3 * t * t - 2 * t * t * t);
        pieces.push_back(Stroke(px, py, x, y, 0.9));
        px = x;
        py = y;
    }
    // The strokes are filled as one shape, so the places where neighbours overlap are painted
    // once.
    art.Fill([=](double x, double y) {
        for (const Shape& s : pieces)
            if (s(x, y))
                return true;
        return false;
    },
             Rgb(255, 210, 90));
}

void GradientIcon(ArtCanvas& art)
{
    art.Fill(RoundedRectangle(2.5, 5, 21.5, 15, 2), Rgb(18, 19, 22));
    art.Fill(RoundedRectangle(3.5, 6, 20.5, 14, 1.5), [](double x, double) {
        // t runs from 0 to 1 across the bar's 17 pixels. Each half has its own blend, stretched to
        // 0..1: x 7.75 gives t 0.25, halfway from red to yellow, and x 12 is pure yellow, where
        // both halves meet.
        const double t = (x - 3.5) / 17.0;
        return t < 0.5 ? Mix(Rgb(220, 60, 50), Rgb(250, 220, 80), t * 2) : Mix(Rgb(250, 220, 80), Rgb(50, 110, 220), t * 2 - 1);
    });
    art.Fill(Rectangle(3.5, 6, 20.5, 7), Rgb(255, 255, 255, 0.3));
    // Markers with their tips a pixel below the bar, under its two ends and the yellow middle.
    for (const double x : {4.0, 12.0, 20.0})
        art.Fill(Polygon({{x, 16}, {x + 2.5, 20}, {x - 2.5, 20}}), Rgb(220, 222, 226));
}

// The "View By:" and "Sort By:" lists: the list-box face at 140 x 22, so
// both fit between their labels and the dialog's edge.
bool WriteListSkin(const std::string& folder)
{
    // The ground is passed as a function of position; here it is the same colour everywhere.
    return WriteListBoxSkin(folder, "mui_libpreview_lisbox.lbs", "lib_list", 140, 22,
                            [](double, double) { return Dialog; },
                            "Library importer: the \"View By:\" and \"Sort By:\" lists.",
                            "lbText 7 3 108 17 mui_editor_fg\nlbExpand 60 mui_pp_bg mui_pp_selected white\n");
}

bool WriteItemIcons(const std::string& folder)
{
    // File names are spelled out in full because they follow no single pattern: the curve and
    // gradient scripts lack the "lib_" part that the others have, though their images carry it.
    const struct
    {
        const char* script;
        const char* png;
        void (*draw)(ArtCanvas&);
        const char* comment;
    } icons[] = {
        {"mui_lib_icon_planet.sts", "lib_icon_planet.png", PlanetIcon, "Library importer icon: planets."},
        {"mui_lib_icon_texture.sts", "lib_icon_texture.png", TextureIcon, "Library importer icon: textures."},
        {"mui_lib_icon_material.sts", "lib_icon_material.png", MaterialIcon, "Library importer icon: materials."},
        {"mui_lib_icon_moon.sts", "lib_icon_moon.png", MoonIcon, "Library importer icon: moons and rings."},
        {"mui_lib_icon_stars.sts", "lib_icon_stars.png", StarsIcon, "Library importer icon: starfields."},
        {"mui_lib_icon_sun.sts", "lib_icon_sun.png", SunIcon, "Library importer icon: suns."},
        {"mui_lib_icon_primitive.sts", "lib_icon_primitive.png", PrimitiveIcon, "Library importer icon: primitives."},
        {"mui_lib_icon_atmos.sts", "lib_icon_atmos.png", AtmosphereIcon,
         "Library importer icon: atmospheres and cloud layers."},
        {"mui_lib_icon_ocean.sts", "lib_icon_ocean.png", OceanIcon, "Library importer icon: oceans."},
        {"mui_icon_curve.sts", "lib_icon_curve.png", CurveIcon, "Library importer icon: curves."},
        {"mui_icon_gradient.sts", "lib_icon_gradient.png", GradientIcon, "Library importer icon: gradients."},
    };
    bool ok = true;
    for (const auto& icon : icons)
    {
        // A fresh canvas for each icon, since the drawing functions only add to what is there.
        ArtCanvas art(24, 24, Dialog);
        icon.draw(art);
        ok = WritePicture(folder, icon.png, icon.script, art, icon.comment) && ok;
    }
    return ok;
}
} // namespace

bool WriteLibraryArt(const std::string& folder)
{
    // Each writer stands to the left of "&& ok", so it runs even after an earlier one failed, and
    // a single run reports every group's failures. With ok first, one failure would skip all that
    // follow.
    bool ok = WriteNavigatorButtons(folder);
    ok = WriteBraces(folder) && ok;
    ok = WriteNullPreview(folder) && ok;
    ok = WriteListSkin(folder) && ok;
    ok = WriteItemIcons(folder) && ok;
    return ok;
}
