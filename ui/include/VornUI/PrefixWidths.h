#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <vector>

// The pixel widths of every prefix of the text in the font, measured in one
// pass: element k is the width of the first k characters, element 0 is 0.
// Hit tests and clipping of long texts stay linear in the text's length.
std::vector<int> PrefixWidths(const wxString& text, const wxFont& font);
