#pragma once

#include "VornUI/VornControlHint.h"

// A value change is complete. setByProgram is true only when a program call
// made the change (an edit box's SetText with notification).
class MUIControlChanged : public VornControlHint
{
public:
    explicit MUIControlChanged(bool byProgram = false) : setByProgram(byProgram) {}
    ~MUIControlChanged() override;

    bool setByProgram;
};
