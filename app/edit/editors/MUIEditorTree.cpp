/*
 * Builds, sizes and takes down an editor's parameter tree. Build can be repeated, since it first
 * releases the earlier builder and panel.
 */
#include "edit/editors/MUIEditorTree.h"

#include "edit/binding/MUITreeBuilder.h"
#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/Color.h"

// This and the destructor are defined here because unique_ptr needs the complete MUITreeBuilder to
// delete it, and the header only declares that class.
MUIEditorTree::MUIEditorTree() = default;

MUIEditorTree::~MUIEditorTree()
{
    Release();
}

void MUIEditorTree::Build(wxWindow* body, ParamObj* object, const char* blobColour)
{
    Release();
    panel = new VornMainMUITreeControl();
    panel->Create(200, &GlobalAssetManager, 0, 0, 400, 300, body, -1, nullptr, 0);
    builder = std::make_unique<MUITreeBuilder>();
    builder->Build(panel->GetTreeRoot(), object);
    builder->Connect(true);
    Color blob;
    GlobalAssetManager.GetColour(blobColour, blob);
    AddToBegin(panel, new VornBlobbyControl(blob));
}

void MUIEditorTree::Release()
{
    builder.reset();
    if (panel != nullptr)
    {
        panel->Destroy();
        // Lets Release run again, as it does from the destructor, without destroying the panel
        // twice.
        panel = nullptr;
    }
}

void MUIEditorTree::FitBody(int bodyWidth, int bodyHeight)
{
    // A body 300 wide gets a tree 350 wide.
    if (panel != nullptr)
        panel->SetTreeSize(bodyWidth + 50, bodyHeight);
}
