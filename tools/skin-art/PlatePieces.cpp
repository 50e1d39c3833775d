/*
 * Paints screw heads, recessed boxes and plain text onto a canvas the caller owns, keeping nothing
 * between calls. Shapes are layered from the back forward, so the order of the fills decides what
 * shows.
 */
#include "PlatePieces.h"

#include "ArtCaption.h"

void Screw(ArtCanvas& art, double x, double y)
{
    art.Fill(Disc(x, y, 3.2), Rgb(50, 53, 58));
    art.Fill(Disc(x, y, 2.5),
             [=](double px, double py) { return Mix(Rgb(220, 222, 226), Rgb(110, 114, 120), (px - x + py - y + 3) / 6); });
    art.Fill(Stroke(x - 1.8, y + 1.8, x + 1.8, y - 1.8, 0.45), Rgb(50, 53, 58));
}

void Recess(ArtCanvas& art, double x0, double y0, double x1, double y1, const ArtColour& floor)
{
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 5), Rgb(120, 124, 132, 0.5));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 4), Rgb(12, 13, 15));
    // The floor is inset 1.5 at the top but 1 elsewhere, so the dark rim is thickest above.
    art.Fill(RoundedRectangle(x0 + 1, y0 + 1.5, x1 - 1, y1 - 1, 3.5), floor);
}

void PlateText(ArtCanvas& art, const char* text, int size, double x, double cy, const ArtColour& colour)
{
    Caption(art.Width(), art.Height(), text, size, x, cy, false).Draw(art, colour);
}
