#pragma once

#include "materials/KickStandOwner.h"
#include "materials/MaterialLeafBoxCallback.h"
#include "materials/VornMaterialControlGroup.h"
#include "VornUtil/ParamObjUICallback.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/panel.h>

#include <array>
#include <memory>
#include <string>

class Material;
class MUIMaterial;
class MUIMaterialKickStand;
class MUIMaterialTypeKickStand;
class MUITextureLeaf;
class VornButtonToggle;
class VornControl;
class VornEdit;
class VornListBox;
class VornMUIMaterialEdit;
class VornPushButton;
class VornwxBitmapCache;

// The left part of the material editor: the material tree drawn as a small
// graph of image buttons, one to four leaf materials joined by up to three
// blends. Selecting a node unfolds its kick stand under it and shows the
// node's parameters in the editor.
class MUIMaterialTreePanel : public wxPanel, public KickStandOwner, public ParamObjUICallback
{
public:
    enum ControlId : unsigned
    {
        NameEdit = 101,
        ChainOutput = 200,
        BalancedOutput = 201,
        FirstBlend = 300,
        FirstToggle = 400,
        FirstLeafButton = 500,
        FirstLeafList = 600
    };
    enum LeafMenuCommand
    {
        CloneLeaf = 0,
        RemoveLeafCommand = 1,
        DeleteLeaf = 2
    };
    static constexpr int Width = 286;
    static constexpr int Height = 396;
    static constexpr int MaxBlends = 3;
    static constexpr int MaxLeaves = 4;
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
    wxWindow* StandWindow() override { return this; }
    void SetBlendType(unsigned type) override;
    void ShowNodeParams(ParamObj* object) override;
    void UpdatePreviews() override;
    void EditBlendCurves(SimpleMatBlend* blend) override;
    void EditBlendCurves(SimpleTexBlend*) override {}
    void OpenBlendGraph(SimpleMatBlend* blend) override;
    void OpenBlendGraph(SimpleTexBlend*) override {}
    void ResizeKickStand(int newHeight, int oldHeight) override;
    void SetLeafMaterialType(Plugin* factory) override;
    void SetNodePreviewFunction(ParamObj* object) override;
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
    int GetSelectedBlend() const { return selectedBlend; }
    int GetSelectedLeaf() const { return selectedLeaf; }
    bool IsBalancedLayout() const { return balanced; }
    int GetRow(int k) const { return rows[static_cast<size_t>(k)]; }
    VornEdit* GetNameEdit() const { return nameEdit; }
    VornPushButton* GetOutputButton(bool balancedOutput) const { return balancedOutput ? outputBalanced : outputChain; }
    VornPushButton* GetBlendButton(int k) const { return blendButtons[static_cast<size_t>(k)]; }
    VornButtonToggle* GetLeafToggle(int k) const { return toggles[static_cast<size_t>(k)]; }
    VornPushButton* GetLeafButton(int k) const { return leafButtons[static_cast<size_t>(k)]; }
    VornListBox* GetLeafList(int k) const { return leafLists[static_cast<size_t>(k)]; }
    MUIMaterialKickStand* GetBlendStand() const { return blendStand.get(); }
    MUIMaterialTypeKickStand* GetTypeStand() const { return typeStand.get(); }
    const wxBitmap& GetPicture() const { return picture; }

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
    void MoveToBalancedLayout();
    void MoveToChainLayout();
    void PlaceControls();
    int LeafRow(int k) const;
    // The tree's input that leaf k stands for: a blend's A or B input, or
    // leaf 0 itself in a tree without blends.
    Material* LeafInput(int k) const;
    void SetLayout(bool wantBalanced);
    void OnLeafButton(int k);
    void AddBlend(unsigned type);
    void SelectBlend(int k);
    void OpenBlendStand(int k);
    void CloseBlendStand(int k);
    void SelectLeaf(int k);
    void CloseLeafStand(int k);
    void CloseStands();
    void ForgetSelection();
    void MoveRowsFrom(int first, int by);
    void ToggleLeaf(int k);
    void ChooseLeafMaterial(int k);
    void RenameMaterial();
    void ShowLeafMenu(int k);
    void SetLeafImage(int k, const VornwxBitmapCache* images);
    int NumBlends() const;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMenu(wxCommandEvent& event);
    void Draw(wxDC& dc);

    VornMUIMaterialEdit* editor = nullptr;
    MUIMaterial* material = nullptr;
    std::array<int, 5> rows{};
    int selectedBlend = -1;
    int selectedLeaf = -1;
    int menuLeaf = -1;
    bool balanced = false;
    Shape shown;
    bool reloadAsked = false;
    std::unique_ptr<MUIMaterialKickStand> blendStand;
    std::unique_ptr<MUIMaterialTypeKickStand> typeStand;
    wxBitmap picture;
    wxColour background;
    wxColour lines;
    wxFont listFont;
    VornMaterialControlGroup group;
    MaterialLeafBoxCallback leafBoxCallback;

    // Children of the panel.
    VornEdit* nameEdit = nullptr;
    VornPushButton* outputChain = nullptr;
    VornPushButton* outputBalanced = nullptr;
    std::array<VornPushButton*, MaxBlends> blendButtons{};
    std::array<VornButtonToggle*, MaxLeaves> toggles{};
    std::array<VornPushButton*, MaxLeaves> leafButtons{};
    std::array<VornListBox*, MaxLeaves> leafLists{};

    const VornwxBitmapCache* blendOn = nullptr;
    const VornwxBitmapCache* blendOff = nullptr;
    const VornwxBitmapCache* leafOn = nullptr;
    const VornwxBitmapCache* leafOff = nullptr;
    const VornwxBitmapCache* leafGreyed = nullptr;
    const wxBitmap* topCorner = nullptr;
    const wxBitmap* bottomCorner = nullptr;

    wxDECLARE_EVENT_TABLE();
};
