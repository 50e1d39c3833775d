#pragma once

#include "edit/editors/ObjectRowsBranch.h"

#include <string>

class CloudLayer;
class HelperObject;

// One cloud layer in the sky Scatterfall editor: only the parameters that
// accept a function, as the editor's Scatterfall object sees them. The
// header shows the title alone; there is nothing to choose.
class SkyEditSFLBBranch : public ObjectRowsBranch
{
public:
    SkyEditSFLBBranch(VornTreeNode* tree, CloudLayer* layer, HelperObject* scatterfall);

    void OnStartUp() override;
    void OnItemSelected() override;
    void UpDateData(VornListBox* box) override;

    CloudLayer* GetLayer() const { return layer; }

protected:
    void ConfigureBuilder(MUITreeBuilder& builder) override;

private:
    CloudLayer* layer;
    HelperObject* scatterfall;
};
