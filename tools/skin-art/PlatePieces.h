#pragma once

#include "ArtCanvas.h"

// Pieces the browse blender's and settings panel's plates share.

// A screw head sunk into the plate at (x, y).
void Screw(ArtCanvas& art, double x, double y);
// A recessed box: a dark rim lit along its lower edge round the floor.
void Recess(ArtCanvas& art, double x0, double y0, double x1, double y1, const ArtColour& floor);
// Plain text on the plate, its left edge at x and its row centred on cy.
void PlateText(ArtCanvas& art, const char* text, int size, double x, double cy, const ArtColour& colour);
