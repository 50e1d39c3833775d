#pragma once

#include "shell/VornCommunityState.h"

// Community page 3: what the community offers.
class VornCommunityKivState : public VornCommunityState
{
public:
    VornCommunityKivState(VornStartUpScreenDialog* dialog, const wxImage& splash);
    ~VornCommunityKivState() override;
    void OnButton(int id) override;
};
