#pragma once

#include "VornUI/VornMUIControl.h"

#include <memory>

#include <wx/bitmap.h>

class CurveDisplayControl;
class CurveHolder;
class CurveSelectGroup;
class VornButtonToggle;
class VornRadioButton;

// The curve panel's row of one curve: an eye button (shown or hidden), an
// enable button, and a select button that makes it the curve being edited.
// Only one row of a panel shows its select button on.
class MUITreeCurveSelectControl : public VornMUIControl
{
public:
    enum
    {
        EyeId = 100,
        EnableId = 101,
        SelectId = 102
    };

    MUITreeCurveSelectControl(CurveDisplayControl* display, int index, CurveHolder* holder, VornControlGroup* hub);
    ~MUITreeCurveSelectControl() override;

    using VornMUIControl::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override { return 100; }
    int GetMaxHeight() override { return 20; }
    int GetAllignmentPt() override { return 1; }
    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // A button of the row was turned on or off.
    void ButtonChanged(unsigned id, bool on);

    int GetIndex() const { return index; }
    VornButtonToggle* GetEyeButton() const { return eye.get(); }
    VornButtonToggle* GetEnableButton() const { return enable.get(); }
    VornRadioButton* GetSelectButton() const { return select.get(); }

private:
    void MakeBackground();

    std::unique_ptr<CurveSelectGroup> toggleGroup;
    std::unique_ptr<CurveSelectGroup> selectGroup;
    std::unique_ptr<wxBitmap> background;
    std::unique_ptr<VornButtonToggle> eye;
    std::unique_ptr<VornButtonToggle> enable;
    std::unique_ptr<VornRadioButton> select;
    CurveDisplayControl* display;
    VornControlGroup* hub;
    CurveHolder* holder;
    int index;
};
