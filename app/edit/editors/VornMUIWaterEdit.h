#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class ParamObj;
class POcean;

// The editor of the world's ocean: its parameter tree, making a new ocean
// between the ground and the camera, deleting it, and library loads and
// saves of an ocean or its material. It follows the Core's ocean member.
class VornMUIWaterEdit : public VornMUIBaseEditPanel
{
public:
    enum
    {
        NewCommand = 101,
        DeleteCommand = 102,
        SaveCommand = 103,
        LoadCommand = 104
    };

    VornMUIWaterEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title, const wxString& iconImage,
                     bool toolBarOnTop, const wxPoint& position);
    ~VornMUIWaterEdit() override;

    int GetEditorID() override { return 112; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Water Editor"; }
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;

    void Destroying() override;
    // Shows the world's ocean, one an undo brought back.
    void ShowWorldOcean();

    const MUIEditorTree& GetTree() const { return tree; }

private:
    void BuildTree(POcean* ocean);
    void Forget();
    // Water for a world without it, answered so the caller records it;
    // null when the world has water already.
    POcean* NewWater();
    void DeleteWater();
    void Save();
    void Load();

    MUIEditorTree tree;
    // Only to deregister from.
    ParamObj* watched = nullptr;
};
