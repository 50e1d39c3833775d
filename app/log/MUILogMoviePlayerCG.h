#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUILogEdit;

// The log editor's movie player: go to start, play, go to end, and the
// jump to a logged place.
class MUILogMoviePlayerCG : public VornControlGroup
{
public:
    explicit MUILogMoviePlayerCG(VornMUILogEdit* editor) : editor(editor) {}
    ~MUILogMoviePlayerCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    // The play toggle turned on.
    void ControlSelected(unsigned id, VornControl* control) override;
    // A button released, or the play toggle turned off.
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUILogEdit* editor;
};
