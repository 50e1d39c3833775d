#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class ParamObj;

// The editor of the world's sun: its parameter tree, a library save and a
// load that replaces the sun while keeping its place in the sky.
class VornMUISunEdit : public VornMUIBaseEditPanel
{
public:
    enum
    {
        SaveCommand = 101,
        LoadCommand = 102
    };
    static constexpr unsigned SunId = 0x20015;

    VornMUISunEdit();
    VornMUISunEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                   const wxPoint& position);
    ~VornMUISunEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return 102; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Sun Editor"; }
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;

    void Destroying() override;

    // The first sun of the Core's satellite list; null without one.
    static ParamObj* FindSun();
    void SetSun(ParamObj* sun);
    ParamObj* GetSun() const { return sun; }
    const MUIEditorTree& GetTree() const { return tree; }

private:
    void Build();
    void Forget();
    void Save();
    void Load();

    // Not owned; null once the core destroyed it.
    ParamObj* sun = nullptr;
    MUIEditorTree tree;
};
