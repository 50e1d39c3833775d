#pragma once

#include "VornUI/VornButton.h"

// A click button: ControlSelected at every press, ControlUnSelected at a
// release with the pointer still over it. Shows its pressed image.
class VornPushButton : public VornButton
{
public:
    VornPushButton();
    VornPushButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                   VornControlGroup* group, long style);
    VornPushButton(const VornwxBitmapCache* cache, int x, int y, int w, int h, wxWindow* parent,
                   int id, VornControlGroup* group, long style);
    ~VornPushButton() override;

    using VornButton::Create;
    bool Create(const VornwxBitmapCache* cache, int x, int y, int w, int h, wxWindow* parent,
                int id, VornControlGroup* group, long style) override;
    bool Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                VornControlGroup* group, long style) override;

protected:
    void OnMouseButton() override;
};
