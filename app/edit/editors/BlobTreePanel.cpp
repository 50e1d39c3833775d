/*
 * Creates a tree panel inside body and puts a coloured blob row at its beginning, so that rows the
 * caller appends afterwards come below it.
 */
#include "edit/editors/BlobTreePanel.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/Color.h"

VornMainMUITreeControl* NewBlobTreePanel(wxWindow* body, int width, int height)
{
    auto* panel = new VornMainMUITreeControl();
    panel->Create(200, &GlobalAssetManager, 0, 0, width, height, body, -1, nullptr, 0);
    Color blob;
    GlobalAssetManager.GetColour("mui_editor_toolbar", blob);
    AddToBegin(panel, new VornBlobbyControl(blob));
    return panel;
}
