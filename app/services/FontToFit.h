#pragma once

#include <string>

class VornTextBox;
class wxFont;
class wxWindow;

// The width of text in the font, as the window draws it.
int TextWidth(const wxWindow& window, const wxFont& font, const std::string& text);

// The font, made smaller a tenth at a time (not below 4 points) until text
// is at most width pixels wide: a number too long for its box is shown
// whole, never cut. The font itself when the text fits.
wxFont FontToFit(const wxWindow& window, const wxFont& font, const std::string& text, int width);

// The font, made smaller as FontToFit does, for text in the box's text area.
wxFont FontToFitBox(const VornTextBox& box, const wxFont& font, const std::string& text);
