/*
 * Common base of the tree rows: it draws the row's name and a vertical line with a circle on it,
 * and can carry a list button for choosing where the value comes from. Create sets up the control
 * and then the button; a pick comes back through functionGroup to OnFunctionButtonPush, which
 * tells the outer group. Changes in the row's own controls go up the same way, translated into
 * node hints by NotifyParentGroup. The drawn row is kept as a bitmap that OnDraw rebuilds when the
 * position or the label differs from the cached one.
 */
#include "VornUI/MUITreeControlBase.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/Filter.h"
#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/MUIControlChanged.h"
#include "VornUI/MUIControlChanging.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
ColorA Opaque(const Color& colour)
{
    return ColorA(colour.r, colour.g, colour.b, 1.0);
}
} // namespace

MUITreeControlBase::MUITreeControlBase(AssetManager* assetManager, std::string name, bool withFunctionButton)
    : functionGroup(this),
      hasFunctionButton(withFunctionButton),
      label(std::move(name)),
      nameFont(*wxNORMAL_FONT),
      nameColour(*wxWHITE),
      assets(assetManager)
{
    // Without an asset manager the row keeps the wx normal font and white text set above.
    if (assets != nullptr)
    {
        assets->GetFont("muiedit_tree_contname", nameFont);
        assets->GetColour("muiedit_tree_ContNameCol", nameColour);
    }
    // Has to follow the font lookup, because the name is measured in nameFont.
    SetNameTextSizes();
}

MUITreeControlBase::~MUITreeControlBase()
{
    // The button was created with the address of functionGroup, so it goes while that member still
    // exists. Clearing the owner then stops the group from calling into a row that is being
    // destroyed.
    delete functionButton;
    functionButton = nullptr;
    functionGroup.SetOwner(nullptr);
}

void MUITreeControlBase::SetNameTextSizes()
{
    // The extent does not depend on the bitmap, so a small scratch will do.
    wxBitmap scratch(8, 8);
    wxMemoryDC dc(scratch);
    if (nameFont.IsOk())
        dc.SetFont(nameFont);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(wxString::FromUTF8(label), &w, &h);
    // An empty label takes no width, while the measured height is still kept for placing text.
    nameWidth = label.empty() ? 0 : w;
    nameHeight = h;
    dc.SelectObject(wxNullBitmap);
}

bool MUITreeControlBase::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    VornMUIControl::Create(parent, id, group, style);
    // The button becomes a child of this window, so the control itself has to be created first.
    if (hasFunctionButton)
        CreateFunctionButton();
    created = true;
    return true;
}

void MUITreeControlBase::CreateFunctionButton()
{
    if (assets == nullptr)
        return;
    wxFont font = *wxNORMAL_FONT;
    assets->GetFont("muiedit_tree_lbfont", font);
    VornListBoxInfo skin;
    // With no skin image there is no size to place the button by. It is then not made, and
    // functionButton stays null, which OnFunctionButtonPush checks.
    if (!assets->LoadListBoxCached("mui_tree_funcbutn.lbs", skin) || skin.imageCache == nullptr)
        return;
    const int imageWidth = skin.imageCache->GetWidth();
    const int imageHeight = skin.imageCache->GetHeight();
    functionButton = new VornListButton();
    // Centres the image in the row, one pixel low: a row height of 32 and an image height of 16
    // give 16 + 1 - 8 = 9.
    const int y = static_cast<int>(0.5 * GetMaxHeight() + 1.0 - 0.5 * imageHeight);
    // The button's right edge lies on the alignment point, so it sits just left of the vertical
    // line.
    functionButton->Create(skin, GetAllignmentPt() - imageWidth, y, this, font, -1, &functionGroup, 0);
    functionButton->SetDisplayCallback(this);
    functionButton->Show();
}

void MUITreeControlBase::OfferSource(int source, bool offered)
{
    // Just these two sources can be withheld; OffersSource answers true for every other one.
    if (source == SourceTexture)
        textureOffered = offered;
    else if (source == SourceFunction)
        functionOffered = offered;
}

bool MUITreeControlBase::OffersSource(int source) const
{
    if (source == SourceTexture)
        return textureOffered;
    if (source == SourceFunction)
        return functionOffered;
    return true;
}

void MUITreeControlBase::UpDateData(VornListButton* button)
{
    button->ClearAll();
    button->Append("Widget", nullptr);
    // The entry without text takes index 1, which makes Texture 2 and Function 3. The switch in
    // OnFunctionButtonPush depends on this order.
    button->Append();
    button->Append("Texture", nullptr, OffersSource(SourceTexture));
    button->Append("Function", nullptr, OffersSource(SourceFunction));
}

void MUITreeControlBase::OnFunctionButtonPush()
{
    if (functionButton == nullptr)
        return;
    int chosen = SourceNone;
    switch (functionButton->GetSelected())
    {
    case 0:
        chosen = SourceWidget;
        break;
    case 2:
        chosen = SourceTexture;
        break;
    case 3:
        chosen = SourceFunction;
        break;
    default:
        break;
    }
    // The keyboard can still pick a greyed entry.
    if (!OffersSource(chosen))
        return;
    FunctionButtonPushHint hint(GetNodeIdForHints(), chosen, SourceWidget);
    // This row already is the widget form, so picking Widget changes nothing and sends no hint.
    if (chosen != SourceWidget && GetGroup() != nullptr)
        GetGroup()->Update(0, this, &hint);
}

void MUITreeControlBase::NotifyParentGroup(unsigned, VornControl* source, VornControlHint* hint)
{
    // Updates that this row sent itself are dropped, and without an outer group there is nobody to
    // tell.
    if (source == this || GetGroup() == nullptr)
        return;
    // The inner hint is replaced by one that carries the node id, so the outer group learns which
    // node changes. Hints of other types stop here.
    if (dynamic_cast<MUIControlChanging*>(hint) != nullptr)
    {
        NodeChangingHint changing(GetNodeIdForHints());
        GetGroup()->Update(0, this, &changing);
    }
    else if (dynamic_cast<MUIControlChanged*>(hint) != nullptr)
    {
        NodeChangedHint changed(GetNodeIdForHints());
        GetGroup()->Update(0, this, &changed);
    }
}

void MUITreeControlBase::ChangeName(std::string name)
{
    label = std::move(name);
    // A repaint is enough, since OnDraw compares the label with its cached copy and renders the
    // row again.
    if (created)
        wxWindow::Refresh(false);
}

// Keeps the name readable while the row is scrolled left. At position -30 with a name 80 wide, the
// text is clipped to 50 and drawn at x 30, which is the visible left edge. It returns false,
// meaning draw no name, once the alignment point itself has scrolled out, as with alignment 100
// and position -120.
bool MUITreeControlBase::GetCoolMushName(std::string name, std::string& shown, int& x, wxDC*)
{
    const int position = GetParent() == nullptr ? 0 : GetPosX();
    if (GetAllignmentPt() < -position)
        return false;
    if (position < 0)
    {
        shown = UIClipText(std::move(name), nameFont, position + nameWidth);
        x = -position;
        return true;
    }
    shown = std::move(name);
    x = 0;
    return true;
}

void MUITreeControlBase::RenderRowImage()
{
    const int w = GetMaxWidth();
    const int h = GetMaxHeight();
    const int a = GetAllignmentPt();
    // Keeps the image at least one pixel each way, even if the row reports a size of zero.
    wxImage picture(std::max(w, 1), std::max(h, 1));
    if (auto surface = CreateFilter(picture))
    {
        const ColorA line = Opaque(GetLineCol());
        Clear(*surface, Opaque(GetBackgroundCol()));
        DrawCircle(*surface, a, h / 2, 3, line, false);
        // The two line pieces stop 3 pixels from the centre, where the circle is: at height 32
        // they run from 0 to 13 and from 19 to 32.
        DrawLine(*surface, a, 0, a, h / 2 - 3, line);
        DrawLine(*surface, a, h / 2 + 3, a, h, line);
    }
    rowImage = std::make_unique<wxBitmap>(picture);
    wxMemoryDC dc(*rowImage);
    if (nameFont.IsOk())
        dc.SetFont(nameFont);
    dc.SetTextForeground(nameColour);
    std::string shown;
    int x = 0;
    if (GetCoolMushName(label, shown, x, &dc))
        dc.DrawText(wxString::FromUTF8(shown), x, static_cast<int>(0.5 * h - 0.5 * nameHeight));
    dc.SelectObject(wxNullBitmap);
}

void MUITreeControlBase::OnDraw(wxDC* dc)
{
    const int position = GetParent() == nullptr ? 0 : GetPosX();
    // The position counts because the clipping of the name depends on it, so scrolling sideways
    // renders the row again.
    if (!rowImage || position != cachedX || label != cachedLabel)
    {
        cachedX = position;
        cachedLabel = label;
        RenderRowImage();
    }
    wxMemoryDC source(*rowImage);
    dc->Blit(0, 0, GetMaxWidth(), GetMaxHeight(), &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}
