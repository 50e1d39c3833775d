#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class Function;
class Material;
class Param;

// The editor of the world's planet body: its parameter tree, and library
// loads and saves of the land's material and height texture. It keeps no
// object: every step reads the Core's planet body.
class VornMUILandEdit : public VornMUIBaseEditPanel
{
public:
    enum
    {
        SaveMaterialCommand = 101,
        LoadMaterialCommand = 102,
        SaveTextureCommand = 103,
        LoadTextureCommand = 104
    };
    // Extra data of a texture item: this tag, then the planet radius.
    static constexpr unsigned RadiusTag = 0x1080003;

    VornMUILandEdit();
    VornMUILandEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                    const wxPoint& position);
    ~VornMUILandEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return 111; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Land Editor"; }
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;

    void Destroying() override;

    const MUIEditorTree& GetTree() const { return tree; }

    // The material the land shows under any masked layers; null without one.
    static Material* CurrentMaterial();
    // The parameter the land's height texture drives, followed to its base.
    static Param* TextureParam();
    // The planet radius the extra data carries, when it is the radius form.
    static bool ReadRadius(const std::string& extraData, double& radius);
    static std::string RadiusExtraData(double radius);

private:
    void Build();
    void StopWatching();
    void SaveMaterial();
    void LoadMaterial();
    void SaveTexture();
    void LoadTexture();

    MUIEditorTree tree;
    // Only to deregister from.
    ParamObj* watched = nullptr;
};
