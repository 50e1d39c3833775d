#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornMUILogEdit;

// The log editor's movie slider: a drag seeks the camera path.
class MUILogMovieSliderCG : public VornControlGroupValue
{
public:
    explicit MUILogMovieSliderCG(VornMUILogEdit* editor) : editor(editor) {}
    ~MUILogMovieSliderCG() override;

    void ControlDrag(unsigned id, VornControl* control) override;

private:
    VornMUILogEdit* editor;
};
