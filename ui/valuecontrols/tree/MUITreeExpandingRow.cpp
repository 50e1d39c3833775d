/*
 * Base for a row with a toggle that shows or hides an attached window. Derived classes supply the
 * window through Attached and the button through MakeToggle. SetExpanded keeps the toggle, the
 * window and the expanded flag in step and then refreshes the tree root. The row's size follows
 * the flag. Collapsed, it is drawn by the base class; expanded, it draws its own cached picture
 * with the name at the top.
 */
#include "VornUI/MUITreeExpandingRow.h"

#include "VornUI/MUITreeExpandToggle.h"

#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <utility>

MUITreeExpandingRow::MUITreeExpandingRow(AssetManager* assets, std::string label)
    : MUITreeControlBase(assets, std::move(label), false)
{
}

MUITreeExpandingRow::~MUITreeExpandingRow()
{
    delete toggle;
    toggle = nullptr;
}

bool MUITreeExpandingRow::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    const VornwxBitmapCache* images = nullptr;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadImagesCached("Muitree_branchtog.sts", images);
    const int w = images != nullptr ? images->GetWidth() : 0;
    const int h = images != nullptr ? images->GetHeight() : 0;
    // Centres the image on x alignment + 1 and y 17: with alignment 100 and an image of 9 by 9 the
    // button goes to 97, 13. The indent is then 4.
    toggle = MakeToggle(images, GetAllignmentPt() + 1 - w / 2, 17 - h / 2);
    indent = w / 2;
    // The flag may already be set before the toggle exists, so the toggle takes its state from it.
    toggle->SetOn(expanded);
    toggle->Show();
    return true;
}

int MUITreeExpandingRow::GetMaxWidth()
{
    VornWindow* window = Attached();
    if (expanded && window != nullptr)
        return GetAllignmentPt() + indent + window->GetWidth();
    return GetAllignmentPt() + indent + 1;
}

int MUITreeExpandingRow::GetMaxHeight()
{
    VornWindow* window = Attached();
    // Expanded, the window's height plus 16 pixels for the name strip above it, so a window of 200
    // gives 216. Collapsed, or with no window, a plain row of 32.
    return expanded && window != nullptr ? window->GetHeight() + 16 : 32;
}

void MUITreeExpandingRow::SetToggle(bool on)
{
    if (toggle == nullptr)
        return;
    toggle->SetOn(on);
    toggle->wxWindow::Refresh(false);
}

void MUITreeExpandingRow::SetExpanded(bool expand, bool setToggle)
{
    VornWindow* window = Attached();
    // A row with nothing attached refuses to open unless OpensEmpty allows it. The toggle is put
    // back because a click has already switched it on.
    if (expand && window == nullptr && !OpensEmpty())
    {
        SetToggle(false);
        return;
    }
    if (expand == expanded)
        return;
    // The toggle passes false here, having changed its own state already; other callers pass true
    // to bring it along.
    if (setToggle)
        SetToggle(expand);
    if (window != nullptr)
        window->Show(expand);
    // Set before the root is refreshed, because GetMaxWidth and GetMaxHeight read this flag.
    expanded = expand;
    VornMUIControlNode* node = GetMUIControlNode();
    if (node != nullptr && node->GetRoot() != nullptr)
        node->GetRoot()->Refresh();
}

void MUITreeExpandingRow::OnDraw(wxDC* dc)
{
    const wxColour back = CtoWxC(GetBackgroundCol());
    dc->SetPen(wxPen(back, 1));
    dc->SetBrush(wxBrush(back));
    dc->SetBackground(wxBrush(back));
    dc->Clear();
    if (!expanded)
    {
        MUITreeControlBase::OnDraw(dc);
        return;
    }
    const int w = std::max(GetMaxWidth(), 1);
    const int h = GetMaxHeight();
    const int position = GetParent() == nullptr ? 0 : GetPosX();
    // The picture is rebuilt when the row outgrows it or moves sideways. A smaller row reuses it:
    // with a picture of 300 by 200, a row of 250 by 150 copies just the top left part, which is
    // still right because the name is at the top and the line runs the full height.
    if (!picture || h > pictureHeight || w > pictureWidth || position != pictureX)
    {
        picture = std::make_unique<wxBitmap>(w, h);
        wxMemoryDC canvas(*picture);
        canvas.SetBackground(wxBrush(back));
        canvas.Clear();
        const int a = GetAllignmentPt();
        canvas.SetPen(wxPen(CtoWxC(GetLineCol()), 1));
        canvas.DrawLine(a, 0, a, h);
        if (GetNameFont().IsOk())
            canvas.SetFont(GetNameFont());
        wxColour text(*wxWHITE);
        if (GetAssetManager() != nullptr)
            GetAssetManager()->GetColour("muiedit_tree_ContNameCol", text);
        canvas.SetTextForeground(text);
        std::string shown;
        int x = 0;
        // The name is centred on y 16, the middle of a collapsed row, so it stays level when the
        // row opens. A character height of 14 gives y 9.
        if (GetCoolMushName(GetRowLabel(), shown, x, &canvas))
            canvas.DrawText(wxString::FromUTF8(shown), x, 16 - canvas.GetCharHeight() / 2);
        canvas.SelectObject(wxNullBitmap);
        pictureHeight = h;
        pictureWidth = w;
        pictureX = position;
    }
    wxMemoryDC source(*picture);
    dc->Blit(0, 0, w, h, &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}
