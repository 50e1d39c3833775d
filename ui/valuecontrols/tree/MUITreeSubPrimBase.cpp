/*
 * Provides the base for tree rows that carry one picture button beside a short connecting line. A
 * press travels from the push button to buttonGroup, which calls the row's OnButtonPush, and that
 * sends a NodeButtonPushHint to the row's own group. Images have to be loaded before Create, which
 * sizes the button from them.
 */
#include "VornUI/MUITreeSubPrimBase.h"

#include "VornUI/AssetManager.h"
#include "VornUI/NodeButtonPushHint.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <utility>

MUITreeSubPrimBase::MUITreeSubPrimBase(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton)
{
    buttonGroup.SetRow(this);
}

MUITreeSubPrimBase::~MUITreeSubPrimBase()
{
    // The button was given a pointer to buttonGroup, so it goes before the group is detached from
    // the row.
    delete pushButton;
    pushButton = nullptr;
    buttonGroup.SetRow(nullptr);
}

bool MUITreeSubPrimBase::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    const int w = imageCache != nullptr ? imageCache->GetWidth() : 0;
    const int h = imageCache != nullptr ? imageCache->GetHeight() : 0;
    // The button is centred vertically: a 12-pixel image in a 20-pixel row starts at 10 - 6 = 4.
    pushButton = new VornPushButton(imageCache, GetAllignmentPt() + 25,
                                    static_cast<int>(GetMaxHeight() / 2 - h / 2 + 0.5), w, h, this, -1,
                                    &buttonGroup, 0);
    pushButton->Show();
    return true;
}

bool MUITreeSubPrimBase::CreateWithImages(const char* scriptName, wxWindow* parent, int id, VornControlGroup* group,
                                          long style)
{
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadImagesCached(scriptName, imageCache);
    // The qualified call matters: a derived Create may itself call CreateWithImages, and a virtual
    // call here would then recurse without end.
    return MUITreeSubPrimBase::Create(parent, id, group, style);
}

int MUITreeSubPrimBase::GetMaxWidth()
{
    // With an image, the width covers the 25 pixels before the button, the button, and 10 more
    // after it.
    return imageCache == nullptr ? GetAllignmentPt() + 5 : GetAllignmentPt() + imageCache->GetWidth() + 35;
}

void MUITreeSubPrimBase::OnDraw(wxDC* dc)
{
    const int w = std::max(GetMaxWidth(), 1);
    const int h = GetMaxHeight();
    // The row is painted into a bitmap on the first draw and copied from it afterwards, so the
    // picture keeps the size and colours of that moment for as long as it is held.
    if (!picture)
    {
        picture = std::make_unique<wxBitmap>(w, h);
        wxMemoryDC canvas(*picture);
        MUITreeControlBase::OnDraw(&canvas);
        const int a = GetAllignmentPt();
        canvas.SetPen(wxPen(CtoWxC(GetLineCol()), 1));
        canvas.DrawLine(a + 3, h / 2, a + 25, h / 2);
        // A bitmap can be selected into only one memory DC at a time, so it is released before
        // source takes it.
        canvas.SelectObject(wxNullBitmap);
    }
    wxMemoryDC source(*picture);
    dc->Blit(0, 0, w, h, &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

void MUITreeSubPrimBase::OnButtonPush()
{
    if (GetGroup() == nullptr)
        return;
    NodeButtonPushHint hint(GetNodeIdForHints());
    GetGroup()->Update(0, this, &hint);
}
