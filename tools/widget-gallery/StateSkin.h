#pragma once

#include "VornUI/VornwxBitmapCache.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>

// A skin whose image for every state is a rounded face in a colour of its
// own carrying the caption and the state's name, so that a screenshot shows
// which state each button is in.
std::unique_ptr<VornwxBitmapCache> MakeStateSkin(const wxString& caption, const wxColour& background,
                                                 int width, int height);
