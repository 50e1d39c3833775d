#pragma once

#include "materialeditors/BlendTreePanel.h"
#include "materialeditors/TexLeafBoxCallback.h"
#include "materialeditors/VornTextureControlGroup.h"

#include <wx/panel.h>

#include <cstdint>
#include <memory>
#include <string>

class Function;
class MUITexture;
class MUITextureFunction;
class MUITextureKickStand;
class MUITextureLeaf;
class MUITextureLeafKickStand;
class Param;
class VornButton;
class VornControl;
class VornListBox;
class VornMUITextureEdit;
class VornwxBitmapCache;

// The left part of the texture editor: the texture tree drawn as a small
// graph of image buttons, one to four leaves joined by up to three blends.
// A procedural leaf unfolds its leaf stand, a converted leaf opens the
// function graph editor on its slot, a blend unfolds its blend stand.
class MUITextureTreePanel : public BlendTreePanel
{
public:
    static constexpr unsigned NameEdit = 100;
    // A new leaf joins the tree through a Maximum blend.
    static constexpr unsigned AddedBlendType = 0x1000A;
    // The data of the leaf list's "Convert To Function..." item.
    static constexpr std::intptr_t ConvertItem = -1;

    MUITextureTreePanel(wxWindow* parent, VornMUITextureEdit* editor, int id, const wxPoint& position,
                        const wxSize& size);
    ~MUITextureTreePanel() override;

    void SetTexture(MUITexture* tree);
    void CreateKickStands(MUITextureLeaf* forLeaf, bool terrain);
    void Reload();
    void LeafChanged(MUITextureFunction* leaf);
    void BlendLeafRenamed(const std::string& name);
    // The parameter through which leaf k's value enters the tree.
    Param* LeafSlotParam(int k) const;
    // The selected blend's object, the selected leaf, or null.
    ParamObj* SelectedNode() const;

    // What the controls report, through the panel's control group.
    void OnControl(unsigned id, VornControl* control, bool selected);
    void FillLeafBox(VornListBox* list);
    void FillLeafBoxes();
    void OnLeafMenu(int command);
    // The pop-up menu's Remove of leaf k (undoable), also used by the
    // editor when a leaf goes away; false when nothing was removed.
    bool RemoveLeaf(int k);

    // KickStandOwner.
    void SetBlendType(unsigned type) override;
    void EditBlendCurves(SimpleMatBlend*) override {}
    void EditBlendCurves(SimpleTexBlend* blend) override;
    void OpenBlendGraph(SimpleMatBlend*) override {}
    void OpenBlendGraph(SimpleTexBlend* blend) override;
    void SetLeafMaterialType(Plugin*) override {}
    void RefreshSharing() override;

    MUITexture* GetTexture() const { return texture; }
    VornMUITextureEdit* GetEditor() const { return editor; }
    MUITextureKickStand* GetBlendStand() const { return blendStand.get(); }
    MUITextureLeafKickStand* GetLeafStand() const { return leafStand.get(); }

private:
    void BuildControls();
    void Rebuild();
    void SetLeafImages();
    // The function that stands for leaf k in the tree: a blend's A or B
    // input, or leaf 0 itself in a tree without blends.
    Function* LeafInput(int k) const;
    MUITextureLeaf* Leaf(int k) const;
    bool HasTree() const override { return texture != nullptr; }
    int NumBlends() const override;
    int LinkOverlap() const override;
    void DrawStands(wxDC& dc) override;
    void SetLayout(bool wantBalanced) override;
    void OnLeafButton(int k, bool rightButton);
    void AddFirstLeaf();
    void AddBlend(unsigned type);
    void SelectBlend(int k) override;
    void OpenBlendStand(int k);
    void CloseBlendStand(int k);
    void OpenLeafStand(int k);
    void CloseLeafStand(int k);
    // The open blend stand, or else the open leaf stand.
    void CloseOpenStand();
    void CloseStands();
    void ForgetSelection();
    void ToggleLeaf(int k);
    void ChooseLeafTexture(int k);
    void ConvertLeaf(int k);
    void CloneLeafInSlot(int k);
    // Graph editors open on leaf k's slot (and on the tree's output for
    // leaf 0) would edit a parameter about to change.
    void CloseSlotGraphEditors(int k);
    void RenameTexture();
    void ShowLeafMenu(int k, VornControl* button);
    const VornwxBitmapCache* LeafImage(const MUITextureFunction* leaf) const;
    void SetLeafImage(int k, const VornwxBitmapCache* images);
    void ShowBlendNameOf(int blend);
    static void ShowControl(wxWindow* control, bool show);
    static void SetOn(VornButton* button, bool on);

    void OnSize(wxSizeEvent& event);
    void OnMenu(wxCommandEvent& event);

    VornMUITextureEdit* editor = nullptr;
    MUITexture* texture = nullptr;
    int nameLeaf = -1;
    int nameBlend = -1;
    std::unique_ptr<MUITextureKickStand> blendStand;
    std::unique_ptr<MUITextureLeafKickStand> leafStand;
    const VornwxBitmapCache* leafConverted = nullptr;
    VornTextureControlGroup group;
    TexLeafBoxCallback leafBoxCallback;

    wxDECLARE_EVENT_TABLE();
};
