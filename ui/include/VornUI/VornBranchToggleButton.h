/*
 * Hooks mouse-button changes of a skinned button to act for a branch header.
 */
#pragma once

#include "VornUI/VornButton.h"

class VornMUIBranchControl;

// A branch's expand toggle; acts on release.
class VornBranchToggleButton : public VornButton
{
public:
    VornBranchToggleButton(VornMUIBranchControl* header, const VornwxBitmapCache* images, int x, int y,
                           wxWindow* parent, int id, VornControlGroup* group, long style);

protected:
    void OnMouseButton() override;

private:
    // A plain pointer: destroying the button leaves the header alone.
    VornMUIBranchControl* owner;
};
