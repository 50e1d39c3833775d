#pragma once

#include <wx/colour.h>
#include <wx/font.h>

// The skin of an edit box: its text area inside the background image, its
// colours and font. The background colour is never set by a script.
class VornEditInfo
{
public:
    VornEditInfo();
    VornEditInfo(const VornEditInfo& other);
    VornEditInfo& operator=(const VornEditInfo& other);
    virtual ~VornEditInfo();

    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
    wxColour textColour;
    wxColour selectionColour;
    wxColour backgroundColour;
    wxFont font;
};
