#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"

#include <vector>

class HelperObject;
class ParamObj;
class SkyEditSFLBBranch;

// Every cloud layer's function parameters as seen through the Scatterfall
// object selected when the editor opened; it does not follow later
// selections.
class VornMUISkySFEdit : public VornMUIBaseEditPanel
{
public:
    // The object is not used: the Scatterfall object is the selection's.
    VornMUISkySFEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title, const wxString& iconImage,
                     bool toolBarOnTop, const wxPoint& position);
    ~VornMUISkySFEdit() override;

    int GetEditorID() override { return 113; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;

    HelperObject* GetScatterfall() const { return scatterfall; }
    VornMainMUITreeControl* GetTreePanel() const { return panel; }
    const std::vector<SkyEditSFLBBranch*>& GetBranches() const { return branches; }

private:
    // A child window of the body; Teardown destroys it with every branch.
    VornMainMUITreeControl* panel = nullptr;
    HelperObject* scatterfall;
    std::vector<SkyEditSFLBBranch*> branches;
};
