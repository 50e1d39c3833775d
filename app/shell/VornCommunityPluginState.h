#pragma once

#include "shell/VornCommunityState.h"

// Community page 4: plug-ins and the free kit for writing them.
class VornCommunityPluginState : public VornCommunityState
{
public:
    VornCommunityPluginState(VornStartUpScreenDialog* dialog, const wxImage& splash);
    ~VornCommunityPluginState() override;
    void OnButton(int id) override;
};
