#pragma once

#include "VornUI/VornButton.h"

class VornControlGroup1ofN;

// One of N: when the last mouse button is released over an off button, it
// turns on and its group turns every other button off. A selected button
// pressed again turns off only in toggle mode.
class VornRadioButton : public VornButton
{
public:
    VornRadioButton();
    VornRadioButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                    VornControlGroup1ofN* group, long style);
    VornRadioButton(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                    wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    ~VornRadioButton() override;

    // The one-of-N group while the button is still registered in it.
    virtual VornControlGroup1ofN* GetGroup() const;
    using VornButton::Create;
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                        wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup1ofN* group, long style);

    // Allows deselecting the selected button by pressing it again.
    void SetToggle(bool allow) { toggle = allow; }

protected:
    void OnMouseButton() override;

private:
    VornControlGroup1ofN* oneOfN = nullptr;
    bool toggle = false;
};
