#pragma once

#include "shell/BaseStateClass.h"

class wxImage;

// The start-up screen's front page: the welcome over the background, the
// community button with its side text, the tutorial and continue buttons.
class VornFrontState : public BaseStateClass
{
public:
    enum
    {
        ContinueId = 100,
        TutorialId = 101,
        CommunityId = 105
    };

    VornFrontState(VornStartUpScreenDialog* dialog, const wxImage& splash);
    ~VornFrontState() override;
    void OnButton(int id) override;
};
