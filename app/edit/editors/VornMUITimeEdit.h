#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"

class MUITreeAngleSelect;
class VornMainMUITreeControl;

// Two angle rows for the planet's rotation (time of day) and orbit position
// (time of year). They set the Core's times directly, suspend texture
// updates during a drag, and follow the Core on every idle step.
class VornMUITimeEdit : public VornMUIBaseEditPanel
{
public:
    VornMUITimeEdit();
    VornMUITimeEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                    const wxPoint& position);
    ~VornMUITimeEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return 101; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Time Editor"; }
    void Teardown() override;
    void LayoutContents() override;

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    MUITreeAngleSelect* GetRotationRow() const { return rotationRow; }
    MUITreeAngleSelect* GetOrbitRow() const { return orbitRow; }
    VornMainMUITreeControl* GetTreePanel() const { return panel; }

private:
    void Build();
    void ShowCoreTimes();
    void SetCoreTime(VornControl* row, bool drag);
    void ReleasePanel();

    VornMainMUITreeControl* panel = nullptr;
    MUITreeAngleSelect* rotationRow = nullptr;
    MUITreeAngleSelect* orbitRow = nullptr;
    bool changing = false;
    bool receivingIdle = false;
};
