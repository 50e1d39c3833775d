#pragma once

#include "VornUI/VornControlGroup.h"

class VornMoviePanelWidget;

// The movie panel's transport: the seven buttons and the two duration
// fields. It keeps whether the panel started a recording or a playback; a
// press while either runs first ends it, and only Go to Start and Go to End
// then go on to act.
class MovieButtonsControlGroup : public VornControlGroup
{
public:
    explicit MovieButtonsControlGroup(VornMoviePanelWidget* panel) : panel(panel) {}
    ~MovieButtonsControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    bool IsRecording() const { return recording; }
    bool IsPlaying() const { return playing; }
    void SetRecording(bool on) { recording = on; }

private:
    // What a press does once nothing runs.
    void Act(unsigned id);

    VornMoviePanelWidget* panel;
    bool recording = false;
    bool playing = false;
};
