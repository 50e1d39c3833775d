#pragma once

class VornEditInfo;
class wxBitmap;
class wxColour;

// The skin of an edit box, or, when the skin cannot be had, a plain text
// area of width x height in the given colours, so that the box still works.
void LoadEditSkinOrPlain(const char* name, int width, int height, const wxColour& text, const wxColour& background,
                         const wxBitmap*& backing, VornEditInfo& info);
