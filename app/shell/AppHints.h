#pragma once

#include "VornUI/VornControlHint.h"

// Broadcast through the application's control group when the program pauses.
class PauseTextHint : public VornControlHint
{
public:
    ~PauseTextHint() override;
};

// Broadcast when the program resumes.
class UnPauseTextHint : public VornControlHint
{
public:
    ~UnPauseTextHint() override;
};

// Sent to a mode's receivers once per idle step.
class IdleHint : public VornControlHint
{
public:
    ~IdleHint() override;
};
