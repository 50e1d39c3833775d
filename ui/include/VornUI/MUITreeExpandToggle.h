#pragma once

#include "VornUI/VornButton.h"

class MUITreeExpandingRow;

// The toggle on the tree line of an expanding row; acts on a release over
// it, so dragging off cancels the click.
class MUITreeExpandToggle : public VornButton
{
public:
    MUITreeExpandToggle(MUITreeExpandingRow* owner, const VornwxBitmapCache* images, int x, int y, wxWindow* parent);

protected:
    void OnMouseButton() override;

private:
    MUITreeExpandingRow* row;
};
