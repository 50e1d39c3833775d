/*
 * Paints a column panel's background on one canvas and writes it out with its script. The
 * constructor lays the ground, the titled header and the edge lines; the other drawing methods add
 * to that same canvas, and Write hands it over as it stands. Later fills cover earlier ones, so a
 * channel has to be cut before the beds inside it are drawn, or its dark fill would hide them.
 */
#include "ColumnPanelArt.h"

#include "ArtCaption.h"
#include "BrowseArt.h"
#include "EditScreenColours.h"

namespace
{
const ArtColour Etched = Rgb(170, 178, 190);
} // namespace

ColumnPanelArt::ColumnPanelArt(int height, const std::string& title) : art(Width, height, editcolours::PanelGround)
{
    const double h = height;
    art.Fill(Everywhere(), [=](double, double y) { return Mix(Rgb(64, 67, 73), Rgb(52, 55, 60), y / h); });
    art.Fill(Rectangle(0, 0, Width, 1), Rgb(255, 255, 255, 0.14));
    art.Fill(Rectangle(4, HeaderHeight - 1, Width - 4, HeaderHeight), Rgb(0, 0, 0, 0.4));
    art.Fill(Rectangle(4, HeaderHeight, Width - 4, HeaderHeight + 1), Rgb(255, 255, 255, 0.12));
    Caption(Width, height, title, 11, 11, HeaderHeight / 2.0).Draw(art, Rgb(196, 214, 236));
    art.Fill(Rectangle(Width - 1, 0, Width, h), editcolours::PanelLine);
    art.Fill(Rectangle(0, h - 1, Width, h), editcolours::PanelLine);
}

void ColumnPanelArt::Channel(double x0, double y0, double x1, double y1)
{
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 4), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 3.5), Vertical(Rgb(26, 28, 31), editcolours::PanelChannel, y0, y1));
    // Two differences of shapes leave thin slivers: the top 1.5 pixels of the channel turn dark,
    // and the line just under the rim, from y1 + 1 to y1 + 2, turns light.
    art.Fill(Without(RoundedRectangle(x0, y0, x1, y1, 3.5), RoundedRectangle(x0, y0 + 1.5, x1, y1, 3.5)),
             Rgb(0, 0, 0, 0.6));
    art.Fill(Without(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 2, 4), RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 4)),
             Rgb(255, 255, 255, 0.15));
}

void ColumnPanelArt::Bed(double x, double y, double w, double h)
{
    art.Fill(Without(RoundedRectangle(x + 1, y + 1, x + w - 1, y + h - 1, 3.5),
                     RoundedRectangle(x + 2, y + 2, x + w - 2, y + h - 2, 3)),
             Rgb(255, 255, 255, 0.06));
    art.Fill(RoundedRectangle(x + 2, y + 2, x + w - 2, y + h - 2, 3), Rgb(0, 0, 0, 0.18));
}

int ColumnPanelArt::FittingSize(const std::string& text, double maxWidth, int size)
{
    // A size of 7 or less comes back unchanged, and at 7 the text may still be wider than
    // maxWidth.
    while (size > 7 && Caption::Measure(text, size, false) > maxWidth)
        --size;
    return size;
}

void ColumnPanelArt::Label(const std::string& text, double x, double centreY, double maxWidth, int size)
{
    const int fitting = FittingSize(text, maxWidth, size);
    Caption(art.Width(), art.Height(), text, fitting, x, centreY, false).Draw(art, Etched, 0.8);
}

void ColumnPanelArt::LabelRight(const std::string& text, double x, double centreY, double maxWidth, int size)
{
    // The left edge depends on the text's width at its final size, so the size is settled first;
    // Label fits it again but arrives at the same size.
    const int fitting = FittingSize(text, maxWidth, size);
    Label(text, x - Caption::Measure(text, fitting, false), centreY, maxWidth, fitting);
}

void ColumnPanelArt::Rivet(double x, double y)
{
    art.Fill(Disc(x, y, 2.4), Rgb(36, 38, 42));
    art.Fill(Disc(x, y, 1.7), [=](double px, double py) {
        // Shades along the diagonal: the centre gets the halfway mix, and an offset of (-1, -1)
        // gives 0, the light colour.
        return Mix(Rgb(220, 224, 230), Rgb(110, 114, 122), (px - x + py - y + 2) / 4);
    });
}

bool ColumnPanelArt::Write(const std::string& folder, const std::string& png, const std::string& script,
                           const std::string& comment)
{
    return WritePicture(folder, png, script, art, comment);
}
