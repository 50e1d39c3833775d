// The splash: a dark bevelled plate with a rounded window on the left, where
// the program shows one of its planet pictures, and on the right the name,
// the sunken text area the start-up messages scroll in and an emblem. The
// program prints the release below the emblem. The window's edge is soft in
// the alpha picture, so the picture fades into the bezel.
#include "SplashArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "PlanetScenes.h"

#include <wx/filefn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int Width = 990;
constexpr int Height = 480;
// The window the picture shows through.
constexpr double WinX0 = 22, WinY0 = 22, WinX1 = 732, WinY1 = 458, WinRadius = 16;
// The text area the program writes into (767-918 x 96-314) and its bed.
constexpr double TextX0 = 759, TextY0 = 88, TextX1 = 927, TextY1 = 322;

// Distance inside a rounded rectangle's edge (negative outside).
double InsideDistance(double x, double y, double x0, double y0, double x1, double y1, double radius)
{
    const double qx = std::fabs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - radius);
    const double qy = std::fabs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
    return radius - outside;
}

// A sunken bed: dark fill, shadow along the top and left, light along the
// bottom and right edge.
void SunkenBed(ArtCanvas& art, double x0, double y0, double x1, double y1, double radius, const ArtColour& top,
               const ArtColour& bottom)
{
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, radius + 1), Rgb(255, 255, 255, 0.16));
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1, y1, radius + 1), Rgb(0, 0, 0, 0.7));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, radius),
             [=](double, double y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); });
    art.Fill(Without(RoundedRectangle(x0, y0, x1, y1, radius), RoundedRectangle(x0 + 2, y0 + 3, x1, y1, radius)),
             Rgb(0, 0, 0, 0.45));
}

void Emblem(ArtCanvas& art, double cx, double cy, double r)
{
    const auto ring = [=](double x, double y, bool front) {
        const double qx = (x - cx) / (r * 1.9);
        const double qy = (y - cy) / (r * 0.5);
        const double d = std::hypot(qx, qy);
        return d > 0.78 && d < 1.0 && ((qy > 0) == front);
    };
    art.Fill([=](double x, double y) { return ring(x, y, false); }, Rgb(196, 170, 120));
    art.Fill(Disc(cx, cy, r + 2), Rgb(0, 0, 0, 0.5));
    art.Fill(Disc(cx, cy, r), [=](double x, double y) {
        const double t = std::hypot(x - cx + 0.4 * r, y - cy + 0.45 * r) / (1.7 * r);
        return Mix(Rgb(150, 200, 255), Rgb(16, 40, 96), t);
    });
    art.Fill(Disc(cx - 0.38 * r, cy - 0.42 * r, 0.22 * r), Rgb(255, 255, 255, 0.55));
    art.Fill([=](double x, double y) { return ring(x, y, true) && std::hypot(x - cx, y - cy) > r * 0.2; },
             [=](double x, double) { return Mix(Rgb(240, 216, 160), Rgb(150, 120, 80), (x - cx + 2 * r) / (4 * r)); });
}

bool Artwork(const std::string& folder)
{
    ArtCanvas art(Width, Height, Rgb(6, 7, 9));
    // The plate: steel darkening downwards, fine brushed lines, bevel.
    art.Fill(Rectangle(1, 1, Width - 1, Height - 1), [](double x, double y) {
        const double grain = std::sin(y * 2.1 + std::sin(x * 0.013) * 3.0) * 0.02;
        const ArtColour c = Mix(Rgb(46, 54, 68), Rgb(16, 19, 26), (y - 1) / (Height - 2));
        return ArtColour{c.r + grain, c.g + grain, c.b + grain * 1.3, 1.0};
    });
    art.Fill(Rectangle(1, 1, Width - 1, 2), Rgb(255, 255, 255, 0.28));
    art.Fill(Rectangle(1, 1, 2, Height - 1), Rgb(255, 255, 255, 0.18));
    art.Fill(Rectangle(1, Height - 2, Width - 1, Height - 1), Rgb(0, 0, 0, 0.55));
    art.Fill(Rectangle(Width - 2, 1, Width - 1, Height - 1), Rgb(0, 0, 0, 0.55));
    art.Fill(Rectangle(2, 2, Width - 2, Height * 0.42), [](double, double y) {
        return Rgb(255, 255, 255, 0.07 * (1.0 - y / (Height * 0.42)));
    });

    // The bezel around the window: a sunken dark ring with a lit lower lip.
    SunkenBed(art, WinX0 - 6, WinY0 - 6, WinX1 + 6, WinY1 + 6, WinRadius + 6, Rgb(8, 10, 14), Rgb(14, 17, 22));

    // Name and subtitle over the text area.
    const Caption name(Width, Height, "ARVELLE", 34, 0, 46);
    const double nameX = (TextX0 + TextX1) / 2 - name.TextWidth() / 2.0;
    Caption(Width, Height, "ARVELLE", 34, nameX, 46).Draw(art, Rgb(226, 236, 255));
    const int subWidth = Caption::Measure("planet explorer", 13, false);
    Caption(Width, Height, "planet explorer", 13, (TextX0 + TextX1) / 2 - subWidth / 2.0, 72, false)
        .Draw(art, Rgb(150, 176, 214), 0.5);

    // The sunken glass the messages scroll in, lit faintly from below.
    SunkenBed(art, TextX0, TextY0, TextX1, TextY1, 6, Rgb(7, 10, 18), Rgb(18, 28, 46));
    art.Fill(RoundedRectangle(TextX0 + 3, TextY1 - 40, TextX1 - 3, TextY1 - 3, 4), [](double, double y) {
        return Rgb(90, 140, 220, 0.12 * (y - (TextY1 - 40)) / 37.0);
    });

    Emblem(art, (TextX0 + TextX1) / 2, 384, 26);
    return art.WriteColour(folder, "splash_v2.png");
}

bool AlphaPicture(const std::string& folder)
{
    ArtCanvas alpha(Width, Height, Rgb(255, 255, 255));
    // Opaque artwork fading to the picture over the window's outer 8 pixels.
    alpha.Fill(RoundedRectangle(WinX0, WinY0, WinX1, WinY1, WinRadius), [](double x, double y) {
        const double d = InsideDistance(x, y, WinX0, WinY0, WinX1, WinY1, WinRadius);
        return Rgb(0, 0, 0, std::clamp(d / 8.0, 0.0, 1.0));
    });
    return alpha.WriteColour(folder, "splash_v2_alpha.png");
}
} // namespace

bool WriteSplashArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = Artwork(folder);
    return AlphaPicture(folder) && ok;
}

bool WriteSplashPictures(const std::string& dataFolder)
{
    const std::string folder = dataFolder + "/splashscreenimages";
    if (!wxDirExists(folder) && !wxMkdir(folder))
    {
        std::fprintf(stderr, "skin-art: cannot make %s\n", folder.c_str());
        return false;
    }
    const SceneFrame window{WinX0, WinY0, WinX1 - WinX0, WinY1 - WinY0};
    bool ok = PaintPlanetScene(PlanetScene::Orbit, Width, Height, window).WriteColour(folder, "planet_orbit.jpg");
    ok = PaintPlanetScene(PlanetScene::Landscape, Width, Height, window).WriteColour(folder, "mountain_lake.jpg") && ok;
    return PaintPlanetScene(PlanetScene::RingedGiant, Width, Height, window).WriteColour(folder, "ringed_giant.jpg") &&
           ok;
}
