#pragma once

#include "GalleryPage.h"

class AssetManager;
class VornBranchNode;
class MUITreeMonsterBox;
class VornMainMUITreeControl;
class VornMonsterBox;

// The control-tree page: a tree panel holding one row of every kind, a
// branch of object buttons and another collapsed, an expanded branch, an
// error row, a list-box branch and the end marker.
class TreePage : public GalleryPage
{
public:
    TreePage(wxWindow* parent, AssetManager* assets);

    void ShowDemoStates() override;

private:
    static void FillTable(VornMonsterBox* table, AssetManager* assets);

    VornMainMUITreeControl* tree = nullptr;
    VornBranchNode* objectsBranch = nullptr;
    MUITreeMonsterBox* tableRow = nullptr;
    VornBranchNode* expanded = nullptr;
    VornBranchNode* listBranch = nullptr;
};
