#pragma once

#include <string>

// Writes the overlay font of the OpenGL view: "<name>.png", a 128 x 128
// glyph texture (white, the glyph's coverage as alpha), and "<name>.txt",
// its description in the glyph-table form the font reader takes (one line
// per character: the character or its decimal code, width and height in
// pixels, left, top, right and bottom in texture coordinates). The glyphs
// are printable ASCII drawn from DejaVu Sans Mono, anti-aliased, each in a
// cell of its own with a pixel of space around it so that no neighbour
// bleeds in. Needs the GUI toolkit started (a display), as the toolkit's
// fonts do. False, after a message on standard error, when the font is
// missing or a file cannot be written.
bool WriteGlyphSheet(const std::string& folder, const std::string& name);
