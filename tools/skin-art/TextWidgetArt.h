#pragma once

#include "ArtCanvas.h"

#include <string>

// Writes the colour art of the edit box, the multi-line edit, list box, list
// button and the drop-down's selection dot into folder; false after
// reporting a failure.
bool WriteTextWidgetArt(const std::string& folder);

// The sunken field of an edit box, w x h.
void EditField(ArtCanvas& art, int w, int h);
// A raised face with a one-pixel outline and a vertical gradient from top
// to bottom, turned over when pressed.
void RaisedFace(ArtCanvas& art, int w, int h, ArtColour top, ArtColour bottom, bool pressed);
// The raised face of a list box with its drop arrow at the right.
void ListBoxFace(ArtCanvas& art, int w, int h, bool hovered);
// Writes an edit box's picture (the sunken field, w x h on the ground) as
// png and its image script: text from (textX, textY) to 5 pixels short
// of the right edge and 1 of the bottom, in "mui_editor_fg" and, when
// given, the font table's font; false after reporting a failure.
bool WriteEditFieldSkin(const std::string& folder, const std::string& script, const std::string& png, int w, int h,
                        const ArtColour& ground, int textX, int textY, const std::string& comment,
                        const std::string& font = "");
// Writes a list box's image script: its face at w x h on the ground, at rest
// ("<prefix>_face.png", state on) and under the pointer ("<prefix>_over.png",
// state on_mouse_over), then the script's text and drop-down lines; false
// after reporting a failure.
bool WriteListBoxSkin(const std::string& folder, const std::string& script, const std::string& prefix, int w, int h,
                      const ArtCanvas::Paint& ground, const std::string& comment, const std::string& listLines);
