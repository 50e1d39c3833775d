#pragma once

#include <wx/colour.h>

#include "VornUI/VornEditInfo.h"

class AssetManager;
class wxBitmap;

// The skin of an edit box: its background picture and text area. While the
// skin cannot be had, no picture and a plain text area of the box's size
// inside a small margin, in the given colours, so the box still works.
class EditBoxSkin
{
public:
    static constexpr int PlainMargin = 2;

    EditBoxSkin(AssetManager* assets, const char* name, int width, int height, const wxColour& text = wxColour(),
                const wxColour& background = wxColour());

    bool IsSkinned() const { return backing != nullptr; }
    const wxBitmap* Backing() const { return backing; }
    // Non-const: the edit boxes take their skin by reference.
    VornEditInfo& Info() { return info; }

private:
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
};
