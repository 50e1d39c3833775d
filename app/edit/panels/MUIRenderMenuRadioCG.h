#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornMUIHQ;

// The render-setting items of the edit-mode render pop-up, one on at a
// time: an item's id is the id of the render setting it makes current.
class MUIRenderMenuRadioCG : public VornControlGroup1ofN
{
public:
    explicit MUIRenderMenuRadioCG(VornMUIHQ* host) : host(host) {}
    ~MUIRenderMenuRadioCG() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;

private:
    VornMUIHQ* host;
};
