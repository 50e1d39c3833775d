#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIMovieEdit;

// The movie editor's five transport buttons. It keeps whether the buttons
// started a recording or a playback: a press while either runs first ends
// it, and only Go to Start and Go to End then go on to act.
class MUIMovieButtonsCG : public VornControlGroup
{
public:
    explicit MUIMovieButtonsCG(VornMUIMovieEdit* owner) : owner(owner) {}
    ~MUIMovieButtonsCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    bool IsRecording() const { return recording; }
    bool IsPlaying() const { return playing; }
    void SetRecording(bool on) { recording = on; }
    void SetPlaying(bool on) { playing = on; }

private:
    void ForgetEndedActivity();

    VornMUIMovieEdit* owner;
    bool recording = false;
    bool playing = false;
};
