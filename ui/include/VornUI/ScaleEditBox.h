#pragma once

#include "VornUI/MUITreeEditBase.h"

#include <string>

// A tree row's edit box over a 0..1 position: it shows lower + position x
// (upper - lower) and reports typed numbers as positions.
class ScaleEditBox : public MUITreeEditBase
{
public:
    ScaleEditBox() = default;
    ScaleEditBox(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent, int id,
                 bool editable, int style, VornControlGroup* group, long windowStyle)
        : MUITreeEditBase(backing, skin, x, y, parent, id, editable, style, group, windowStyle)
    {
    }
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void SetScale(double upper, double lower)
    {
        scaleTop = upper;
        scaleBottom = lower;
    }
    double GetScaleTop() const { return scaleTop; }
    double GetScaleBottom() const { return scaleBottom; }

protected:
    void DoSendTranslation(std::string& text) override;

private:
    double scaleTop = 100.0;
    double scaleBottom = 0.0;
};
