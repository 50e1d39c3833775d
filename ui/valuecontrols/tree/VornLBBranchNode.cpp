/*
 * Gives a branch a list box inside its header row. The box does not exist until DoStartSequence
 * has loaded a skin and font and built it as a child of the header. OnExpand then moves it to the
 * top of the row and OnCollapse centres it again. Selections in the box are meant for nodeGroup,
 * which is constructed with this node.
 */
#include "VornUI/VornLBBranchNode.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/settings.h>

#include <utility>

VornLBBranchNode::VornLBBranchNode(VornTreeNode* tree, std::string title)
    : VornBranchNode(tree, std::move(title)), nodeGroup(this)
{
    auto* header = static_cast<VornMUIBranchControl*>(GetVornMUIControl());
    header->SetExpGapFromTop(0);
    header->SetExtraCollapseWidth(250);
}

VornLBBranchNode::~VornLBBranchNode()
{
    // Deleted in the destructor body because nodeGroup, which the box was given, is a member and
    // is destroyed only after it.
    delete listBox;
    listBox = nullptr;
}

void VornLBBranchNode::DoStartSequence()
{
    VornListBoxInfo skin;
    wxFont font = *wxNORMAL_FONT;
    VornTreeRootNode* root = GetRoot();
    if (AssetManager* assets = root == nullptr ? nullptr : root->GetAssetManager())
    {
        assets->LoadListBoxCached("muitree_listbox.lbs", skin);
        assets->GetFont("muiedit_tree_lbfont", font);
    }
    VornMUIControl* header = GetVornMUIControl();
    const int imageHeight = skin.imageCache != nullptr ? skin.imageCache->GetHeight() : 0;
    // Centres the box by the skin's image height: in a 36 pixel row a 20 pixel image gives 18 - 10
    // = 8. Without an image the top lies on the middle of the row.
    listBox = new VornListBox(skin, header->GetAllignmentPt() + 15, header->GetMaxHeight() / 2 - imageHeight / 2,
                              header, font, -1, &nodeGroup, 0);
    listBox->SetDisplayCallback(this);
    listBox->Show();
    OnStartUp();
}

void VornLBBranchNode::OnExpand()
{
    VornBranchNode::OnExpand();
    // The branch may be toggled before DoStartSequence has made the box.
    if (listBox != nullptr)
        listBox->SetPosition(listBox->GetPosX(), 0);
}

void VornLBBranchNode::OnCollapse()
{
    VornBranchNode::OnCollapse();
    if (listBox != nullptr)
        listBox->SetPosition(listBox->GetPosX(),
                             GetVornMUIControl()->GetMaxHeight() / 2 - listBox->GetHeight() / 2);
}
