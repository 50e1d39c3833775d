#pragma once

#include "shell/VornCommunityState.h"

// Community page 5: the gallery and the community's web pages.
class VornCommunityGallaryState : public VornCommunityState
{
public:
    VornCommunityGallaryState(VornStartUpScreenDialog* dialog, const wxImage& splash);
    ~VornCommunityGallaryState() override;
    void OnButton(int id) override;
};
