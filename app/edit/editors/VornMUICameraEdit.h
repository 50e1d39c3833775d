#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class Camera;

// The editor of the core's current camera. Its tool-bar list switches
// between the world's cameras; its menu duplicates or deletes the current
// one. It keeps no camera of its own: every step reads the current one.
class VornMUICameraEdit : public VornMUIBaseEditPanel
{
public:
    // Menu commands.
    enum
    {
        DuplicateCommand = 101,
        DeleteCommand = 102
    };
    // Objects of this plug-in id are never offered in the list.
    static constexpr unsigned HiddenCameraId = 0x20006;

    VornMUICameraEdit();
    VornMUICameraEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                      bool toolBarOnTop, const wxPoint& position);
    ~VornMUICameraEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return 105; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;
    // Makes the camera of a list item current.
    void SetEditObject(void* item) override;

    void HaveChanged(int index) override;
    void Destroying() override;
    void UpDateData(VornListBox* box) override;

    const MUIEditorTree& GetTree() const { return tree; }

private:
    void Build();
    void Duplicate();
    void DeleteCurrent();
    void RefillList();
    void Watch(Camera* camera);
    void StopWatching();

    MUIEditorTree tree;
    // Only to deregister from: the current camera may change behind the
    // editor's back (camera paths, other panels).
    Camera* watched = nullptr;
};
