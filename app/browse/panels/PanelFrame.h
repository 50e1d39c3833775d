#pragma once

class wxBitmap;
class wxColour;
class wxDC;

// Paints a browse panel's ground: the colour everywhere, the header picture
// at the top and the screen picture right under it. A missing picture is
// left out, and the screen then starts at the top.
void PaintPanelFrame(wxDC& dc, const wxColour& ground, const wxBitmap* header, const wxBitmap* screen);
