#pragma once

#include "ArtCanvas.h"

#include <string>

// The pictures of edit mode's components (editors, objects, world members),
// each drawn on a 24 x 24 grid so the side window's buttons, the stow
// buttons and the editors' title icons show one subject alike at any size.
class IconPlace
{
public:
    // The drawing's point (u, v) lands on (x + u * scale, y + v * scale);
    // dim 0-1 greys the colours out (disabled looks).
    IconPlace(ArtCanvas& art, double x, double y, double scale, double dim = 0.0);

    void Fill(const ArtCanvas::Shape& inside, const ArtCanvas::Paint& paint);
    void Fill(const ArtCanvas::Shape& inside, const ArtColour& colour);
    // A soft shadow of the shape one pixel down and right.
    void Shadow(const ArtCanvas::Shape& inside);
    // Fill over its shadow.
    void Raised(const ArtCanvas::Shape& inside, const ArtCanvas::Paint& paint);

private:
    ArtCanvas& art;
    double x;
    double y;
    double scale;
    double dim;
};

// Draws the subject ("sun", "torus", "camera" ...); false for a name it
// does not know.
bool DrawEditIcon(const std::string& subject, IconPlace& place);
