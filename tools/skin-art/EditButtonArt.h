#pragma once

#include "ArtCanvas.h"

#include <string>

// The buttons of edit mode's panels and windows: the shared bevelled face
// on the ground around it, with a white glyph or a shaded subject picture.
enum class ButtonStates
{
    // off, over, down and disabled: push buttons.
    Push,
    // all eight, with the on looks: radio and toggle buttons.
    Toggle
};

// A glyph (a shape in the button's own coordinates), white at rest, light
// blue when on, grey when disabled; pressed looks move it half a pixel.
// extra lines end the script of a Toggle set (a list button's list).
bool WriteGlyphButton(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                      int height, const ArtColour& ground, ButtonStates states, const ArtCanvas::Shape& glyph,
                      const std::string& comment, const std::string& extra = "");

// An edit-mode subject picture ("sphere", "lightsun" ...) drawn at scale
// from (x, y) on the face, greyed out when disabled.
bool WriteSubjectButton(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                        int height, const ArtColour& ground, ButtonStates states, const std::string& subject,
                        double x, double y, double scale, const std::string& comment);
