// The start-up screen's pages are picture pages: a planet scene behind,
// glass panels with text over it and sunken beds where the page's buttons
// sit. The program tints each button's region of the page (grey at rest,
// red under the pointer), so a bed is dark with a lit lower lip and a
// shadowed upper edge: its bevel shows through the tint in every state.
#include "StartupScreenArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "PlanetScenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int PageWidth = 720;
constexpr int PageHeight = 540;

const ArtColour TitleColour = Rgb(232, 240, 255);
const ArtColour BodyColour = Rgb(196, 210, 232);
const ArtColour AccentColour = Rgb(255, 196, 120);

// Dark glass: a body darkening downwards, a thin light rim, a sheen over
// its upper part and a soft shadow under it.
void GlassPanel(ArtCanvas& art, double x0, double y0, double x1, double y1, double radius, double opacity)
{
    art.Fill(RoundedRectangle(x0 + 3, y0 + 4, x1 + 3, y1 + 4, radius), Rgb(0, 0, 0, 0.35 * opacity));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, radius), [=](double, double y) {
        const ArtColour c = Mix(Rgb(30, 40, 60), Rgb(8, 12, 22), (y - y0) / (y1 - y0));
        return ArtColour{c.r, c.g, c.b, opacity};
    });
    art.Fill(Without(RoundedRectangle(x0, y0, x1, y1, radius), RoundedRectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1)),
             Rgb(150, 180, 230, 0.55));
    art.Fill(RoundedRectangle(x0 + 2, y0 + 2, x1 - 2, y0 + std::min(60.0, (y1 - y0) / 3), radius - 2),
             [=](double, double y) { return Rgb(255, 255, 255, 0.1 * (1.0 - (y - y0) / 60.0)); });
}

// The sunken place of a button: opaque, dark, shadowed along the top and
// left, lit along the bottom and right.
void ButtonBed(ArtCanvas& art, double x, double y, double w, double h)
{
    const double r = 6;
    art.Fill(RoundedRectangle(x, y, x + w, y + h, r), Rgb(170, 196, 236));
    art.Fill(RoundedRectangle(x, y, x + w - 1, y + h - 1, r), Rgb(0, 0, 0));
    art.Fill(RoundedRectangle(x + 1, y + 1, x + w - 1, y + h - 1, r - 1),
             [=](double, double py) { return Mix(Rgb(6, 10, 18), Rgb(34, 46, 70), (py - y) / h); });
    art.Fill(Without(RoundedRectangle(x + 1, y + 1, x + w - 1, y + h - 1, r - 1),
                     RoundedRectangle(x + 3, y + 4, x + w - 1, y + h - 1, r - 1)),
             Rgb(0, 0, 0, 0.6));
}

void Text(ArtCanvas& art, const std::string& text, int pixels, double x, double centreY, bool bold,
          const ArtColour& colour)
{
    Caption(art.Width(), art.Height(), text, pixels, x, centreY, bold).Draw(art, colour, 0.7);
}

// Lines of body text from top, one every step pixels.
void Paragraph(ArtCanvas& art, const std::vector<std::string>& lines, double x, double top, double step)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        Text(art, lines[i], 14, x, top + i * step, false, BodyColour);
}

void Bullet(ArtCanvas& art, double x, double y)
{
    art.Fill(Disc(x, y, 4.2), Rgb(0, 0, 0, 0.6));
    art.Fill(Disc(x, y, 3.4), [=](double px, double py) {
        return Mix(Rgb(255, 226, 170), Rgb(220, 130, 40), std::hypot(px - x + 1, py - y + 1) / 4.5);
    });
}

// A planet picture in a thin bevelled frame.
void Thumbnail(ArtCanvas& art, PlanetScene scene, int x, int y, int w, int h)
{
    art.Fill(Rectangle(x - 3, y - 3, x + w + 3, y + h + 3), Rgb(0, 0, 0, 0.8));
    art.Fill(Rectangle(x - 2, y - 2, x + w + 2, y + h + 2), Rgb(190, 205, 230));
    art.Fill(Rectangle(x - 1, y - 1, x + w + 2, y + h + 2), Rgb(70, 80, 100));
    art.Place(PaintPlanetScene(scene, w, h, {0, 0, static_cast<double>(w), static_cast<double>(h)}), x, y);
    art.Fill(Rectangle(x, y, x + w, y + h * 0.4), [=](double, double py) {
        return Rgb(255, 255, 255, 0.12 * (1.0 - (py - y) / (h * 0.4)));
    });
}

bool WriteWithMask(const ArtCanvas& art, const std::string& folder, const std::string& name,
                   const std::string& mask)
{
    const bool ok = art.WriteColour(folder, name);
    return art.WriteAlpha(folder, mask, true) && ok;
}

bool Backgrounds(const std::string& folder)
{
    const SceneFrame page{0, 0, PageWidth, PageHeight};
    const std::pair<PlanetScene, const char*> scenes[] = {{PlanetScene::Orbit, "startup_splash_image1.jpg"},
                                                          {PlanetScene::Landscape, "startup_splash_image2.jpg"},
                                                          {PlanetScene::RingedGiant, "startup_splash_image3.jpg"}};
    bool ok = true;
    for (const auto& [scene, name] : scenes)
        ok = PaintPlanetScene(scene, PageWidth, PageHeight, page).WriteColour(folder, name) && ok;
    return ok;
}

// Front page, at (18, 0): a ribbon hanging from the top with the welcome and
// the bed of the community button (page 56, 388).
bool Welcome(const std::string& folder)
{
    ArtCanvas art(240, 450, Rgb(0, 0, 0, 0));
    GlassPanel(art, 4, -12, 236, 444, 12, 0.86);
    Text(art, "Welcome to", 16, 22, 28, false, BodyColour);
    Text(art, "ARVELLE", 36, 20, 62, true, TitleColour);
    art.Fill(Rectangle(22, 88, 218, 89), Rgb(150, 180, 230, 0.6));
    Paragraph(art, {"Make whole planets,", "walk, fly and hover over", "them, and render what", "you find."}, 22, 112,
              22);
    Paragraph(art, {"Other explorers share", "their worlds, plug-ins", "and pictures:"}, 22, 228, 22);
    ButtonBed(art, 38, 388, 165, 40);
    return WriteWithMask(art, folder, "StartWelcome.png", "StartWelcome_alpha.png");
}

// Front page, at (395, 63): the release's plate and, below the caption
// left clear for Startup_ContinueOn, the beds of the tutorial and continue
// buttons (page 508, 328 and 508, 388).
bool ReleasePlate(const std::string& folder)
{
    ArtCanvas art(300, 380, Rgb(0, 0, 0, 0));
    GlassPanel(art, 4, 4, 296, 200, 12, 0.84);
    Text(art, "ARVELLE 2.0", 28, 22, 34, true, TitleColour);
    art.Fill(Rectangle(22, 56, 278, 57), Rgb(150, 180, 230, 0.6));
    const char* const features[] = {"Planets from functions and fractals", "Real-time walk, flight and UFO views",
                                    "Ray-traced stills, panoramas, movies", "A render queue that works while you roam"};
    for (int i = 0; i < 4; ++i)
    {
        Bullet(art, 28, 80 + i * 30);
        Text(art, features[i], 13, 40, 80 + i * 30, false, BodyColour);
    }
    ButtonBed(art, 113, 265, 165, 40);
    ButtonBed(art, 113, 325, 165, 40);
    return WriteWithMask(art, folder, "StartRoamexPro.png", "StartRoamexPro_alpha.png");
}

// Front page, at (520, 289): the caption over the two buttons.
bool ContinueCaption(const std::string& folder)
{
    ArtCanvas art(170, 36, Rgb(0, 0, 0, 0));
    const auto arrow = Polygon({{6, 10}, {16, 18}, {6, 26}});
    art.Fill(arrow, AccentColour);
    Text(art, "Ready to explore?", 15, 24, 18, true, Rgb(255, 236, 200));
    return WriteWithMask(art, folder, "Startup_ContinueOn.png", "Startup_ContinueOn_alpha.png");
}

// A community page: the content panel on the left and, on the right, a
// glass strip with the beds of the page's buttons (page x 530, 150 x 40).
ArtCanvas CommunityPage(const std::string& title, const std::vector<int>& buttonRows)
{
    ArtCanvas art(PageWidth, PageHeight, Rgb(0, 0, 0, 0));
    GlassPanel(art, 24, 24, 490, 516, 14, 0.88);
    Text(art, title, 26, 46, 58, true, TitleColour);
    art.Fill(Rectangle(46, 84, 468, 85), Rgb(150, 180, 230, 0.6));
    GlassPanel(art, 512, 290, 698, 500, 12, 0.8);
    for (int row : buttonRows)
        ButtonBed(art, 530, row, 150, 40);
    return art;
}

bool CommunityPages(const std::string& folder)
{
    ArtCanvas kiv = CommunityPage("The Arvelle community", {375, 435});
    Paragraph(kiv, {"Thousands of explorers make planets with Arvelle.", "Share your worlds, scenes and renders,",
                    "swap materials and object libraries, and learn", "new techniques from people who love",
                    "building planets as much as you do."},
              46, 116, 24);
    Thumbnail(kiv, PlanetScene::Orbit, 46, 262, 130, 86);
    Thumbnail(kiv, PlanetScene::Landscape, 192, 262, 130, 86);
    Thumbnail(kiv, PlanetScene::RingedGiant, 338, 262, 130, 86);
    Paragraph(kiv, {"Meet them on the forums, in the gallery and", "in the plug-in exchange: the next pages show how."},
              46, 386, 24);
    bool ok = WriteWithMask(kiv, folder, "Startup_KivSplash.png", "Startup_KivSplash_alpha.png");

    ArtCanvas plugin = CommunityPage("Extend Arvelle with plug-ins", {315, 375, 435});
    Paragraph(plugin, {"Every function node of a planet can come from", "a plug-in. The free kit has the headers,",
                       "worked examples and the documentation to", "write your own nodes in C++."},
              46, 116, 24);
    // A small function graph: three nodes wired into a fourth.
    const std::pair<double, double> nodes[] = {{70, 250}, {70, 320}, {70, 390}, {300, 320}};
    for (int i = 0; i < 3; ++i)
    {
        const double ax = nodes[i].first + 110;
        const double ay = nodes[i].second + 18;
        const double bx = nodes[3].first;
        const double by = nodes[3].second + 18;
        plugin.Fill(
            [=](double x, double y) {
                if (x < ax - 2 || x > bx + 2)
                    return false;
                const double t = (x - ax) / (bx - ax);
                const double s = t * t * (3 - 2 * t);
                return std::fabs(y - (ay + (by - ay) * s)) < 1.6;
            },
            AccentColour);
    }
    const char* const labels[] = {"Ridged noise", "Gradient", "Craters", "Surface"};
    for (int i = 0; i < 4; ++i)
    {
        const double x = nodes[i].first;
        const double y = nodes[i].second;
        plugin.Fill(RoundedRectangle(x + 2, y + 3, x + 112, y + 39, 6), Rgb(0, 0, 0, 0.5));
        plugin.Fill(RoundedRectangle(x, y, x + 110, y + 36, 6), [=](double, double py) {
            return Mix(Rgb(92, 112, 150), Rgb(40, 52, 78), (py - y) / 36);
        });
        plugin.Fill(Without(RoundedRectangle(x, y, x + 110, y + 36, 6), RoundedRectangle(x + 1, y + 1, x + 110, y + 36, 6)),
                    Rgb(255, 255, 255, 0.35));
        Text(plugin, labels[i], 12, x + 10, y + 18, true, TitleColour);
        plugin.Fill(Disc(x + 110, y + 18, 4), AccentColour);
    }
    ok = WriteWithMask(plugin, folder, "Startup_Plugin.png", "Startup_Plugin_alpha.png") && ok;

    ArtCanvas gallery = CommunityPage("The gallery", {315, 375, 435});
    Paragraph(gallery, {"Pictures and movies made by Arvelle users,", "with the planets that made them. Take a world",
                        "home, fly over it and render it your way."},
              46, 116, 24);
    Thumbnail(gallery, PlanetScene::RingedGiant, 46, 206, 200, 130);
    Thumbnail(gallery, PlanetScene::Landscape, 268, 206, 200, 130);
    Thumbnail(gallery, PlanetScene::Orbit, 46, 356, 422, 130);
    ok = WriteWithMask(gallery, folder, "Startup_Gallary_splash.png", "Startup_Gallary_alpha.png") && ok;
    return ok;
}
} // namespace

bool WriteStartupScreenArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = Backgrounds(folder);
    ok = Welcome(folder) && ok;
    ok = ReleasePlate(folder) && ok;
    ok = ContinueCaption(folder) && ok;
    return CommunityPages(folder) && ok;
}
