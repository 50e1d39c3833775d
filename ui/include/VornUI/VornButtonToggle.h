#pragma once

#include "VornUI/VornButton.h"

// An on/off switch that flips when the last mouse button is released and
// reports the new state: turned on, ControlSelected and an IntValChanged of
// 1; turned off, ControlUnSelected and an IntValChanged of 0.
class VornButtonToggle : public VornButton
{
public:
    VornButtonToggle();
    VornButtonToggle(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                     VornControlGroup* group, long style);
    VornButtonToggle(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                     wxWindow* parent, int id, VornControlGroup* group, long style);
    ~VornButtonToggle() override;

    using VornButton::Create;
    bool Create(const VornwxBitmapCache* cache, int x, int y, int w, int h, wxWindow* parent,
                int id, VornControlGroup* group, long style) override;
    bool Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                VornControlGroup* group, long style) override;

protected:
    void OnMouseButton() override;
};
