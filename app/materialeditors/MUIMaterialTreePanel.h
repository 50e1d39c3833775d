#pragma once

#include "materialeditors/BlendTreePanel.h"
#include "materialeditors/MaterialLeafBoxCallback.h"
#include "materialeditors/VornMaterialControlGroup.h"
#include "VornUtil/ParamObjUICallback.h"

#include <wx/panel.h>

#include <array>
#include <memory>
#include <string>

class Material;
class MUIMaterial;
class MUIMaterialKickStand;
class MUIMaterialTypeKickStand;
class MUITextureLeaf;
class VornControl;
class VornListBox;
class VornMUIMaterialEdit;
class VornwxBitmapCache;

// The left part of the material editor: the material tree drawn as a small
// graph of image buttons, one to four leaf materials joined by up to three
// blends. Selecting a node unfolds its kick stand under it and shows the
// node's parameters in the editor.
class MUIMaterialTreePanel : public BlendTreePanel, public ParamObjUICallback
{
public:
    static constexpr unsigned NameEdit = 101;
    // A new leaf joins the tree through a Maximum blend.
    static constexpr unsigned AddedBlendType = 0x4000A;

    MUIMaterialTreePanel(wxWindow* parent, VornMUIMaterialEdit* editor, int id, const wxPoint& position,
                         const wxSize& size);
    ~MUIMaterialTreePanel() override;

    void SetMaterial(MUIMaterial* tree);
    void CreateKickStands(MUITextureLeaf* forLeaf);
    void Reload();
    void LeafChanged(Material* leaf);
    void BlendLeafRenamed(const std::string& name, bool rename);

    // What the controls report, through the panel's control group.
    void OnControl(unsigned id, VornControl* control, bool selected);
    void FillLeafBox(VornListBox* list);
    void FillLeafBoxes();
    void OnLeafMenu(int command);
    // The pop-up menu's Remove of leaf k, also used by the editor when a
    // leaf material goes away; false when there was nothing to remove.
    bool RemoveLeaf(int k);

    // KickStandOwner.
    void SetBlendType(unsigned type) override;
    void EditBlendCurves(SimpleMatBlend* blend) override;
    void EditBlendCurves(SimpleTexBlend*) override {}
    void OpenBlendGraph(SimpleMatBlend* blend) override;
    void OpenBlendGraph(SimpleTexBlend*) override {}
    void SetLeafMaterialType(Plugin* factory) override;
    void RefreshSharing() override;

    // Viewer of the bound tree: a change of its shape made elsewhere (an
    // undo, another editor) reloads the panel once the change is done.
    void HaveChanged(int index) override;
    void Destroying() override;
    UI_VIEWER_TYPE Type() override { return UIV_DEFAULT; }
    // Whether the controls stand for the tree's present shape.
    bool ShowsCurrentShape() const;

    MUIMaterial* GetMaterial() const { return material; }
    VornMUIMaterialEdit* GetEditor() const { return editor; }
    MUIMaterialKickStand* GetBlendStand() const { return blendStand.get(); }
    MUIMaterialTypeKickStand* GetTypeStand() const { return typeStand.get(); }

private:
    struct Shape
    {
        int blends = -1;
        bool balanced = false;
        std::array<Material*, 4> leaves{};
        bool operator==(const Shape& other) const
        {
            return blends == other.blends && balanced == other.balanced && leaves == other.leaves;
        }
    };
    Shape CurrentShape() const;
    void Bind(MUIMaterial* tree);
    void BuildControls();
    void Rebuild();
    // The tree's input that leaf k stands for: a blend's A or B input, or
    // leaf 0 itself in a tree without blends.
    Material* LeafInput(int k) const;
    void SetLayout(bool wantBalanced) override;
    void OnLeafButton(int k);
    void AddBlend(unsigned type);
    void SelectBlend(int k) override;
    void OpenBlendStand(int k);
    void CloseBlendStand(int k);
    void SelectLeaf(int k);
    void CloseLeafStand(int k);
    void CloseStands();
    void ForgetSelection();
    void ToggleLeaf(int k);
    void ChooseLeafMaterial(int k);
    void RenameMaterial();
    void ShowLeafMenu(int k);
    void SetLeafImage(int k, const VornwxBitmapCache* images);
    bool HasTree() const override { return material != nullptr; }
    int NumBlends() const override;
    void DrawStands(wxDC& dc) override;

    void OnSize(wxSizeEvent& event);
    void OnMenu(wxCommandEvent& event);

    VornMUIMaterialEdit* editor = nullptr;
    MUIMaterial* material = nullptr;
    Shape shown;
    bool reloadAsked = false;
    std::unique_ptr<MUIMaterialKickStand> blendStand;
    std::unique_ptr<MUIMaterialTypeKickStand> typeStand;
    VornMaterialControlGroup group;
    MaterialLeafBoxCallback leafBoxCallback;

    wxDECLARE_EVENT_TABLE();
};
