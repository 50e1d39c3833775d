#pragma once

#include "VornUI/VornMenuOwnerButton.h"

// Opens its menu beside itself, top edges aligned: to the right with a
// non-zero first placement value, else to the left (the second value is
// kept without effect). Reports ControlSelected to its group on opening.
class VornPopSideButton : public VornMenuOwnerButton
{
public:
    VornPopSideButton();
    VornPopSideButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                      int placement2, int x, int y, wxWindow* parent, int id,
                      VornControlGroup* group, long style);
    VornPopSideButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                      int placement2, int x, int y, int w, int h, wxWindow* parent, int id,
                      VornControlGroup* group, long style);
    ~VornPopSideButton() override;

protected:
    void SetUpMenu() override;
    void ShowMenu() override;
};
