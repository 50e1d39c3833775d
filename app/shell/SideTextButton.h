#pragma once

#include <memory>

#include "shell/BaseStartUpButton.h"

class wxBitmap;

// A start-up button that shows a picture with text beside it (to its right)
// while the pointer is over it, a darker one while it is also pressed.
class SideTextButton : public BaseStartUpButton
{
public:
    SideTextButton(BaseStateClass* page, int id, std::unique_ptr<VornwxBitmapCache> images, int x, int y, int width,
                   int height, std::unique_ptr<wxBitmap> side, std::unique_ptr<wxBitmap> pressedSide);
    ~SideTextButton() override;

    void Draw(wxDC& dc) override;
    wxPoint GetSidePosition() const { return wxPoint(sideX, sideY); }

private:
    std::unique_ptr<wxBitmap> side;
    std::unique_ptr<wxBitmap> pressedSide;
    int sideX;
    int sideY;
};
