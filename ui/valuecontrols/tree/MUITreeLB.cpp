/*
 * Base for a tree row with a list box. Create skins and places the box, then calls UpDateData so
 * that the derived class fills it.
 */
#include "VornUI/MUITreeLB.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornTreeLBCG.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/settings.h>

#include <utility>

MUITreeLB::MUITreeLB(AssetManager* assets, std::string label)
    : MUITreeControlBase(assets, std::move(label), false), listGroup(std::make_unique<VornTreeLBCG>(this))
{
}

MUITreeLB::~MUITreeLB()
{
    // The box was created with the address of listGroup, so it goes before that member does.
    delete listBox;
    listBox = nullptr;
}

bool MUITreeLB::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    VornListBoxInfo skin;
    wxFont font = *wxNORMAL_FONT;
    if (AssetManager* assets = GetAssetManager())
    {
        assets->LoadListBoxCached("muitree_listbox.lbs", skin);
        assets->GetFont("muiedit_tree_lbfont", font);
    }
    const int h = skin.imageCache != nullptr ? skin.imageCache->GetHeight() : 0;
    // Centred on y 16, so a height of 20 gives 6. The member is assigned before UpDateData runs
    // because an implementation may reach the box through GetListBox.
    listBox = new VornListBox(skin, GetAllignmentPt() + 15, 16 - h / 2, this, font, -1, listGroup.get(), 0);
    listBox->SetDisplayCallback(this);
    UpDateData(listBox);
    listBox->Show();
    return true;
}

int MUITreeLB::GetMaxWidth()
{
    // The box starts 15 right of the alignment point, so 23 leaves a margin of 8 after it.
    return listBox == nullptr ? GetAllignmentPt() + 4 : GetAllignmentPt() + listBox->GetWidth() + 23;
}
