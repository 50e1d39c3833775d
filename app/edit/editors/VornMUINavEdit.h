#pragma once

#include <memory>

#include "edit/editors/VornMUIBaseEditPanel.h"

class NavPanel;

// The navigation editor: where the core's current camera is and where it
// looks, shown and set in one NavPanel. It edits no object; while its frame
// is shown it reads the camera back on every edit-mode idle step.
class VornMUINavEdit : public VornMUIBaseEditPanel
{
public:
    VornMUINavEdit();
    ~VornMUINavEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return 114; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    // The body has a fixed size.
    void LayoutContents() override {}
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    NavPanel* GetPanel() const { return panel.get(); }

private:
    void BuildNavigation();
    void LeaveIdleSteps();

    std::unique_ptr<NavPanel> panel;
    bool listening = false;
};
