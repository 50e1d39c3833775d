/*
 * Gives each cloud layer of the world one branch in a tree, built once in the constructor from the
 * layers that exist then. A branch receives its layer and the helper object that was selected at
 * that moment, so layers and selection must be in place before the editor opens. The tree holds
 * the branches, and the vector here only points at them.
 */
#include "edit/editors/VornMUISkySFEdit.h"

#include "edit/editors/BlobTreePanel.h"
#include "edit/editors/SkyEditSFLBBranch.h"
#include "services/App.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/HelperObject.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"

VornMUISkySFEdit::VornMUISkySFEdit(wxWindow* parent, int id, ParamObj*, const wxString& title,
                                   const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position),
      scatterfall(dynamic_cast<HelperObject*>(GlobalAppState.selectedObject))
{
    AddRTRButtons();
    panel = NewBlobTreePanel(GetBodyPanel(), 400, 400);
    VornTreeNode* tree = GetTree(panel);
    const TList<CloudLayer*>& layers = globalCore->CloudLayers();
    // Goes from the last layer to the first: with three layers the branches stand for layers 2, 1,
    // 0, and branches[0] is that of layer 2.
    for (int i = layers.Count() - 1; i >= 0; --i)
    {
        auto* branch = new SkyEditSFLBBranch(tree, layers.GetAt(i), scatterfall);
        tree->AddToEnd(branch);
        branch->DoStartSequence();
        branches.push_back(branch);
    }
    AddToEnd(panel, new VornTerminatorControl());
    FitToTree(panel);
    panel->RefreshTree();
}

VornMUISkySFEdit::~VornMUISkySFEdit()
{
    Teardown();
}

const VornwxBitmapCache* VornMUISkySFEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_sky.sts");
}

std::string VornMUISkySFEdit::GetTitle()
{
    // The area may have been deleted since the editor opened.
    const bool alive = scatterfall != nullptr && globalCore->IsWorldObject(scatterfall);
    // The membership test comes before Name(), so a deleted area is not read through its old
    // pointer.
    return alive ? scatterfall->Name() : "None";
}

void VornMUISkySFEdit::Teardown()
{
    // The branches go with the panel, so their pointers are dropped first. The null test lets the
    // destructor call this again after an earlier Teardown.
    branches.clear();
    if (panel != nullptr)
    {
        panel->Destroy();
        panel = nullptr;
    }
}

void VornMUISkySFEdit::LayoutContents()
{
    if (panel == nullptr)
        return;
    const wxSize body = GetBodyPanel()->GetSize();
    panel->SetTreeSize(body.x + 50, body.y);
}
