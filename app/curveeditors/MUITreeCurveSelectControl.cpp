/*
 * Runs one curve's row of buttons. Each press comes through a CurveSelectGroup to ButtonChanged,
 * which changes the holder or the display's current curve and then has the display rebuilt. Rows
 * know each other only through the shared hub: a newly selected row sends a TabSelectHint there,
 * and OnUpdate turns the select button off in the rows that receive it.
 */
#include "curveeditors/MUITreeCurveSelectControl.h"

#include "VornCore/CurveHolder.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornRadioButton.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveSelectGroup.h"
#include "curveeditors/TabSelectHint.h"
#include "services/GlobalAssets.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
wxString ToggleTip(const char* key) { return wxString::FromUTF8(GlobalAssetManager.GetMessage(key).c_str()); }
} // namespace

MUITreeCurveSelectControl::MUITreeCurveSelectControl(CurveDisplayControl* display, int index, CurveHolder* holder,
                                                     VornControlGroup* hub)
    : toggleGroup(std::make_unique<CurveSelectGroup>(this)), selectGroup(std::make_unique<CurveSelectGroup>(this)),
      display(display), hub(hub), holder(holder), index(index)
{
    if (hub != nullptr)
        hub->Register(static_cast<VornControl*>(this));
}

MUITreeCurveSelectControl::~MUITreeCurveSelectControl()
{
    // Leaving the hub comes first, so that no hint reaches a row whose buttons are already gone.
    if (hub != nullptr)
        hub->DeRegister(static_cast<VornControl*>(this));
    // The buttons are released while both groups still exist, since each button was created with a
    // pointer to one of them.
    background.reset();
    enable.reset();
    eye.reset();
    select.reset();
}

bool MUITreeCurveSelectControl::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    const bool made = VornMUIControl::Create(parent, id, group, style);
    if (!background)
        MakeBackground();
    eye = std::make_unique<VornButtonToggle>();
    eye->Create(SkinImages("mui_curvedt_eye.sts"), 36, 5, this, EyeId, toggleGroup.get(), 0);
    eye->SetToolTip(ToggleTip("Hide/UnHide Curve"));
    eye->Show();
    enable = std::make_unique<VornButtonToggle>();
    enable->Create(SkinImages("mui_curvedt_smcurvbtn.sts"), 68, 3, this, EnableId, toggleGroup.get(), 0);
    enable->SetToolTip(ToggleTip("Enable/Disable Curve"));
    enable->Show();
    static const char* const selectImages[] = {"mui_curvedt_curvsel1.sts", "mui_curvedt_curvsel2.sts",
                                               "mui_curvedt_curvsel3.sts"};
    select = std::make_unique<VornRadioButton>();
    // Indices count from 1, so index 2 takes the second image. The clamp keeps the lookup inside
    // the array: 0 would give the first image and 5 the third.
    select->Create(SkinImages(selectImages[std::clamp(index, 1, 3) - 1]), 2, 1, this, SelectId, selectGroup.get(), 0);
    select->Show();
    return made;
}

// Paints the row's fill and tree line once into a bitmap, which OnDraw then only copies.
void MUITreeCurveSelectControl::MakeBackground()
{
    background = std::make_unique<wxBitmap>(GetMaxWidth(), GetMaxHeight());
    wxMemoryDC memory(*background);
    const wxColour back = CtoWxC(GetBackgroundCol());
    memory.SetBrush(wxBrush(back));
    memory.SetPen(wxPen(back, 1));
    memory.SetBackground(wxBrush(back));
    memory.Clear();
    const wxColour line = CtoWxC(GetLineCol());
    memory.SetBrush(wxBrush(line));
    memory.SetPen(wxPen(line, 1));
    memory.DrawLine(GetAllignmentPt(), 0, GetAllignmentPt(), GetMaxHeight());
}

void MUITreeCurveSelectControl::OnDraw(wxDC* dc)
{
    if (background)
        dc->DrawBitmap(*background, 0, 0);
}

void MUITreeCurveSelectControl::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    // The sender must keep its own button on, and other kinds of hint are not meant for it. The
    // select button is null until Create has run.
    if (source == this || dynamic_cast<TabSelectHint*>(hint) == nullptr || !select)
        return;
    select->SetOn(false);
    select->Refresh(false);
}

void MUITreeCurveSelectControl::ButtonChanged(unsigned id, bool on)
{
    switch (id)
    {
    case EyeId:
        holder->SetVisible(index, on);
        break;
    case EnableId:
        holder->SetEnabled(index, on);
        break;
    case SelectId:
        // Only switching on selects a curve. The off report returns before the rebuild, because
        // the current curve has not changed.
        if (!on)
            return;
        if (hub != nullptr)
        {
            // The hint lives on the stack, so receivers may use it only during the Update call.
            TabSelectHint hint;
            hub->Update(0, this, &hint);
        }
        display->SetCurrentCurve(index);
        break;
    // An unknown id changes nothing and so skips the rebuild below.
    default:
        return;
    }
    display->Rebuild();
    display->Refresh(false);
}
