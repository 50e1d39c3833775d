/*
 * Lays out a skinned dialog around a tree control and takes it down again. Build makes the window,
 * the picture and the panel, and keeps the two colours; the caller then puts its rows into the
 * panel, and Finish refreshes and shows it. DestroyWindows clears both pointers, so a second call,
 * or a Finish after it, does nothing.
 */
#include "terraindialogs/TerrainDialogFrame.h"

#include <wx/statbmp.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int TreeAlignment = 200;
constexpr int TreeTop = 70;
constexpr int TreeLeft = 10;
} // namespace

bool TerrainDialogFrame::Build(VornMUIBaseDialogEdit& dialog, wxWindow* parent, int id, const wxString& title,
                               const wxString& iconImage, const wxPoint& position, const wxSize& size,
                               const std::string& okImages)
{
    const int width = size.GetWidth();
    const int height = size.GetHeight();
    const bool made = dialog.Create(parent, id, title, iconImage, position, size);
    GlobalAssetManager.GetColour("mui_curveedit_tree_bg", background);
    GlobalAssetManager.GetColour("mui_curveedit_tree_fg", line);
    const VornwxBitmapCache* okStates = nullptr;
    // The button keeps the images it has when the set cannot be loaded or the dialog has no OK
    // button.
    if (GlobalAssetManager.LoadImagesCached(okImages.c_str(), okStates) && okStates != nullptr
        && dialog.GetOkButton() != nullptr)
        dialog.GetOkButton()->SetImageCache(okStates);
    const wxBitmap* image = nullptr;
    GlobalAssetManager.LoadImageCached("mui_dialog_bobbly.sts", image);
    const bool hasImage = image != nullptr && image->IsOk();
    // An image of 100 by 40 lands at x = 210 - 49 = 161 and y = 30. Without an image the size is 0
    // by 0, but the picture window is still made.
    const int w = hasImage ? image->GetWidth() : 0;
    const int h = hasImage ? image->GetHeight() : 0;
    // Bottom edge on the tree's top, centred near x 211.
    picture = new wxStaticBitmap(&dialog, wxID_ANY, hasImage ? *image : wxNullBitmap,
                                 wxPoint(210 - static_cast<int>(w * 0.5 - 1), TreeTop - h), wxSize(w, h));
    treePanel = new VornMainMUITreeControl();
    treePanel->Create(TreeAlignment, &GlobalAssetManager, TreeLeft, TreeTop, width - TreeLeft, height - TreeTop,
                      &dialog, -1, nullptr, 0);
    treePanel->SetBackgroundCol(background);
    treePanel->SetLineCol(line);
    // At 450 by 350 the panel is 440 by 280 and the tree in it 430 by 267.
    treePanel->SetTreeSize(width - 20, height - 83);
    return made;
}

void TerrainDialogFrame::DestroyWindows()
{
    if (treePanel != nullptr)
        treePanel->Destroy();
    if (picture != nullptr)
        picture->Destroy();
    treePanel = nullptr;
    picture = nullptr;
}

void TerrainDialogFrame::Finish(MessageReceiver* receiver)
{
    if (treePanel == nullptr)
        return;
    treePanel->RefreshTree();
    treePanel->Show(true);
    if (VornControlGroup* group = treePanel->GetTreeControlGroup())
        group->Register(receiver);
}
