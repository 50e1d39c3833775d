/*
 * Shows the function parameters of one cloud layer under a fixed title. OnStartUp fills a
 * one-entry list, has OnItemSelected build the rows and then hides the list; the base class calls
 * ConfigureBuilder before it builds. Without a layer the entry is "None" and no rows are made.
 */
#include "edit/editors/SkyEditSFLBBranch.h"

#include "edit/binding/MUITreeBuilder.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornListBox.h"

SkyEditSFLBBranch::SkyEditSFLBBranch(VornTreeNode* tree, CloudLayer* shown, HelperObject* area)
    : ObjectRowsBranch(tree, shown != nullptr ? shown->Name() : std::string("None")), layer(shown), scatterfall(area)
{
}

void SkyEditSFLBBranch::UpDateData(VornListBox* box)
{
    box->ClearAll();
    Plugin* kind = layer != nullptr ? globalCore->Registry().GetByID(layer->ObjectID()) : nullptr;
    if (kind != nullptr)
        box->Append(kind->Name(), layer);
    else
        box->Append("None", nullptr);
    box->SetSelected(0, false);
}

void SkyEditSFLBBranch::OnStartUp()
{
    UpDateData(GetListBox());
    OnItemSelected();
    GetListBox()->Hide();
}

void SkyEditSFLBBranch::OnItemSelected()
{
    // The builder test keeps a repeated selection from laying the same rows out again.
    if (layer != nullptr && GetListBox()->GetSelected() == 0 && GetBuilder() == nullptr)
        ShowRows(layer);
}

void SkyEditSFLBBranch::ConfigureBuilder(MUITreeBuilder& builder)
{
    builder.SetFunctionParamsOnly(true);
    // Each row resolves through the Scatterfall object once texture leaves
    // can be told apart; until then the rows edit the layer's own values.
    builder.SetScatterfall(scatterfall);
}
