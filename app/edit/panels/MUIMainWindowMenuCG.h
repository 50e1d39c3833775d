#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIHQ;

// The fixed items of the edit-mode render pop-up and the menu itself: each
// item closes the pop-up, then runs its render command.
class MUIMainWindowMenuCG : public VornControlGroup
{
public:
    enum : unsigned
    {
        LogEntryItem = 101,
        UplinkEntryItem = 102,
        PanoramaItem = 103,
        ShowLastRenderItem = 104,
        LoadImageItem = 105,
        PlanetExportItem = 106,
        RenderSettingsItem = 107,
        RenderMenu = 444
    };

    explicit MUIMainWindowMenuCG(VornMUIHQ* host) : host(host) {}
    ~MUIMainWindowMenuCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;

private:
    VornMUIHQ* host;
};
