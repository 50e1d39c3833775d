#pragma once

#include <string>
#include <vector>

#include "shell/BaseStateClass.h"

class wxImage;

// A community page of the start-up screen: a full-page picture blended over
// the background under its mask, and a column of buttons.
class VornCommunityState : public BaseStateClass
{
public:
    struct ButtonPlace
    {
        int id;
        const char* caption;
        int x;
        int y;
    };

    ~VornCommunityState() override;

protected:
    VornCommunityState(VornStartUpScreenDialog* dialog, const wxImage& splash, const std::string& picture,
                       const std::string& mask, const std::vector<ButtonPlace>& buttons);
};
