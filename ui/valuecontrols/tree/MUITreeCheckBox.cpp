/*
 * A tree row with a single on/off button. The state lives in the button rather than the row:
 * GetValue asks it, and SetValue sends a hint through the inner group. The row's background is
 * painted once into a bitmap and copied on later draws.
 */
#include "VornUI/MUITreeCheckBox.h"

#include "VornUI/AssetManager.h"
#include "VornUI/IntValChanged.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/TreeHintValues.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <utility>

MUITreeCheckBox::MUITreeCheckBox(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton)
{
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
}

MUITreeCheckBox::~MUITreeCheckBox()
{
    // The button goes first, while the row and its inner group still exist, and then the row
    // leaves the group it joined in the constructor.
    delete toggle;
    toggle = nullptr;
    GetInnerGroup()->DeRegister(static_cast<VornControl*>(this));
}

bool MUITreeCheckBox::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    // Stays null when there is no asset manager. The height then counts as 0, and the button is
    // still created.
    const VornwxBitmapCache* images = nullptr;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadImagesCached("mui_tree_x.sts", images);
    const int h = images != nullptr ? images->GetHeight() : 0;
    toggle = new MUITreeSubButtonToggle();
    // Centres the button in the row: a row height of 40 and an image height of 16 give y = 12.
    toggle->Create(images, GetAllignmentPt() + 18, static_cast<int>(0.5 * GetMaxHeight() - 0.5 * h), this, -1,
                   GetInnerGroup(), 0);
    toggle->Show();
    return true;
}

void MUITreeCheckBox::OnDraw(wxDC* dc)
{
    const int w = std::max(GetMaxWidth(), 1);
    const int h = GetMaxHeight();
    // The label and connecting line are drawn just once. The button is a control of its own, so
    // its state is not part of this image.
    if (!rowImage)
    {
        rowImage = std::make_unique<wxBitmap>(w, h);
        wxMemoryDC canvas(*rowImage);
        MUITreeControlBase::OnDraw(&canvas);
        const int a = GetAllignmentPt();
        canvas.SetPen(wxPen(CtoWxC(GetLineCol()), 1));
        // Ends at the offset of 18 where Create places the button, so both must change together.
        canvas.DrawLine(a + 3, h / 2, a + 18, h / 2);
        // A bitmap may be selected into only one device context at a time, and the copy below
        // selects it again.
        canvas.SelectObject(wxNullBitmap);
    }
    wxMemoryDC source(*rowImage);
    dc->Blit(0, 0, w, h, &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

void MUITreeCheckBox::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    // Only integer hints, the kind SetValue sends too, reach the parent's group.
    if (source != this && treehint::Int(hint) != nullptr)
        NotifyParentGroup(id, source, hint);
}

void MUITreeCheckBox::GetValue(int& out)
{
    // Gives 1 for on and 0 for off, and also 0 before Create has made the button.
    out = toggle != nullptr && toggle->GetOn() ? 1 : 0;
}

void MUITreeCheckBox::SetValue(int v)
{
    // Without a button there is nowhere to keep the state, so a value set before Create is
    // dropped.
    if (toggle == nullptr)
        return;
    // Other numbers are brought into range: 7 counts as on and -3 as off.
    IntValChanged hint(false, std::clamp(v, 0, 1));
    GetInnerGroup()->Update(0, this, &hint);
}
