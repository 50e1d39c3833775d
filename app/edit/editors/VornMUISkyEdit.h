#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"

#include <memory>
#include <vector>

class ParamObj;
class Plugged;
class SkyEditAtmosLBBranch;
class SkyEditCloudLBBranch;
class VornTreeNode;

// The editor of the world's sky: a branch for the atmosphere and one per
// cloud layer, each choosing its object's kind in its header list. Its menu
// saves the sky, loads a sky or cloud layers and adds a cloud layer.
class VornMUISkyEdit : public VornMUIBaseEditPanel
{
public:
    // Menu commands.
    enum
    {
        SaveSkyCommand = 101,
        LoadSkyCommand = 102,
        AddCloudLayerCommand = 103,
        LoadCloudLayersCommand = 104
    };

    // The object is not used: the editor reads the world's members.
    VornMUISkyEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title, const wxString& iconImage,
                   bool toolBarOnTop, const wxPoint& position);
    ~VornMUISkyEdit() override;

    int GetEditorID() override { return 110; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Sky Editor"; }
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // A branch that deleted itself: out of the tree, freed at the next
    // command or when the editor goes, never inside its own handler.
    void RetireCloudBranch(SkyEditCloudLBBranch* branch);
    // The tree again for the world's atmosphere and cloud layers, after an
    // undo or redo brought or took some (Teardown first, before they go).
    void ShowWorldSky();

    VornMainMUITreeControl* GetTreePanel() const { return panel; }
    VornTreeNode* GetTreeNode() const;
    SkyEditAtmosLBBranch* GetAtmosphereBranch() const { return atmosphereBranch; }
    const std::vector<SkyEditCloudLBBranch*>& GetCloudBranches() const { return cloudBranches; }
    int RetiredBranchCount() const { return static_cast<int>(retired.size()); }

private:
    void BuildTree();
    void DestroyTree();
    void DeleteRetired();
    SkyEditCloudLBBranch* StartCloudBranch(SkyEditCloudLBBranch* branch, int position);
    void AddCloudLayer();
    void SaveSky();
    // Replacing: the sky's atmosphere and layers give way to the loaded ones.
    void LoadSky(bool replacing);
    // made: everything the load made, for the undo step.
    void TakeLoaded(const std::vector<Plugged*>& loaded, const std::vector<Plugged*>& made, bool replacing);

    // A child window of the body; DestroyTree destroys it with every branch.
    VornMainMUITreeControl* panel = nullptr;
    SkyEditAtmosLBBranch* atmosphereBranch = nullptr;
    std::vector<SkyEditCloudLBBranch*> cloudBranches;
    std::vector<std::unique_ptr<SkyEditCloudLBBranch>> retired;
};
