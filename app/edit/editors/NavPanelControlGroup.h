#pragma once

#include "VornUI/VornControlGroupValue.h"

class NavPanel;

// The navigation editor's controls: typed places and angles, the GPS
// marker, the horizon, the map-mode list and the pause toggle. Everything
// the user does here moves or turns the core's current camera at once.
class NavPanelControlGroup : public VornControlGroupValue
{
public:
    explicit NavPanelControlGroup(NavPanel* panel);
    ~NavPanelControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDrag(unsigned id, VornControl* control) override;

private:
    void EnterLatLong();
    void EnterPitchHeading();
    void ReleaseMarker();
    void DragHorizon();

    NavPanel* panel;
};
