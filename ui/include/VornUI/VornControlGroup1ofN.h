#pragma once

#include "VornUI/VornControlGroup.h"

// One-of-N selection over the buttons of the id map: the radio buttons'
// group. Remembers the id of the selected member.
class VornControlGroup1ofN : public VornControlGroup
{
public:
    VornControlGroup1ofN() = default;
    VornControlGroup1ofN(const VornControlGroup1ofN& other) = default;
    VornControlGroup1ofN& operator=(const VornControlGroup1ofN& other) = default;
    ~VornControlGroup1ofN() override;

    // Switching on records id as selected, member or not.
    void SetOnControl(unsigned id, bool on, VornControlHint* hint) override;
    // Every button of the id map except chosen gets SetOn(on); chosen's id
    // becomes the selected one and its own state is left to the caller.
    void SetOnAll(VornControl* chosen, bool on, VornControlHint* hint);
    void SetOnAll(VirtualControl* chosen, bool on, VornControlHint* hint);
    int GetSelected() const { return selected; }

private:
    int selected = 0;
};
