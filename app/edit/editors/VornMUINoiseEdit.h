#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class Noise;
class NoisePreviewWindow;

// The editor of one basis function: its parameter tree beside a live plot
// of the noise that follows every change of a parameter. It lives as long
// as its noise and closes itself when the core destroys it.
class VornMUINoiseEdit : public VornMUIBaseEditPanel
{
public:
    static constexpr int EditorId = 1010;

    VornMUINoiseEdit(wxWindow* parent, int id, Noise* noise, const wxString& title, const wxString& iconImage,
                     bool toolBarOnTop, const wxPoint& position);
    ~VornMUINoiseEdit() override;

    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return true; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;

    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;

    Noise* GetNoise() const { return noise; }
    // Null once the noise is gone or the frame torn down.
    NoisePreviewWindow* GetPreview() const { return preview; }
    const MUIEditorTree& GetTree() const { return tree; }

private:
    void Build();
    void DropPreview();
    void Forget();

    // Not owned; null once the core destroyed it.
    Noise* noise;
    // A child window of the side panel.
    NoisePreviewWindow* preview = nullptr;
    MUIEditorTree tree;
};
