#pragma once

#include "ArtCanvas.h"

#include <string>

// Writes the art of the edit screen's panels into folder: the editors'
// title icons and stow buttons, the side window's command buttons, group
// backgrounds and hot buttons, the edit-stow panel and the message line
// over the 3-D view; false after reporting a failure.
bool WriteEditPanelArt(const std::string& folder);

// The softly lit well of an editor's title icon, 24 x 24 on the title
// bar's colour, for the subject to be drawn into.
ArtCanvas TitleIconWell();
