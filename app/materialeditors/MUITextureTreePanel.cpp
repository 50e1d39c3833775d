/*
 * Shows a texture tree as rows of buttons and keeps them, the two fold-out stands and the editor's
 * parameter and preview areas in step with the tree. Reports from the controls arrive in
 * OnControl, which sorts them by id range and hands them to the method that changes the tree or
 * the selection. At most one of selectedBlend and selectedLeaf is set between events, and it tells
 * which stand is open; nameBlend and nameLeaf tell whose name an edit in the editor changes.
 * CloseStands has to run before ForgetSelection, because it finds the open stand through the
 * selection.
 */
#include "materialeditors/MUITextureTreePanel.h"

#include "edit/binding/EditorLeafRefresh.h"
#include "materialeditors/MUITextureKickStand.h"
#include "materialeditors/MUITextureLeafKickStand.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "services/GlobalAssets.h"
#include "shell/BusyScope.h"

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"

#include <wx/dc.h>
#include <wx/menu.h>

#include <algorithm>

namespace
{
// Size of the name field when its skin can't be loaded.
constexpr int PlainNameEditWidth = 160;
constexpr int PlainNameEditHeight = 18;
// The chain's lines reach one pixel further into the leaf rows.
constexpr int TextureLinkOverlap = 1;
const BlendTreeGraph::Look TextureLook = {"mui_texture_t_on.sts",
                                          "mui_texture_t_off.sts",
                                          "mui_texture_t_greyed.sts",
                                          "Change Texture layout",
                                          "Turn a leaf texture on or off",
                                          "Create or Edit a leaf texture",
                                          "Choose an existing leaf texture",
                                          true};
} // namespace

// One handler takes the whole pop-up menu; OnMenu tells the items apart by their distance from the
// first menu id.
wxBEGIN_EVENT_TABLE(MUITextureTreePanel, BlendTreePanel)
    EVT_SIZE(MUITextureTreePanel::OnSize)
    EVT_MENU(wxID_ANY, MUITextureTreePanel::OnMenu)
wxEND_EVENT_TABLE()

MUITextureTreePanel::MUITextureTreePanel(wxWindow* parent, VornMUITextureEdit* editor, int id,
                                         const wxPoint& position, const wxSize& size)
    : BlendTreePanel(parent, editor, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, TextureLook),
      editor(editor),
      leafConverted(SkinImages("mui_texture_f.sts")),
      group(this),
      leafBoxCallback(this)
{
    // Leaves the background to the paint handler, so that it isn't erased first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    BuildControls();
    // No texture is set yet, so this puts the controls just built into their empty state.
    Rebuild();
}

// Callers pass entries of the control arrays unchecked, so null is accepted and ignored.
void MUITextureTreePanel::ShowControl(wxWindow* control, bool show)
{
    if (control != nullptr)
        control->Show(show);
}

void MUITextureTreePanel::SetOn(VornButton* button, bool on)
{
    if (button != nullptr)
        button->SetOn(on);
}

// The stands' controls go here, in the body, while the stands and the panel's other members still
// exist; the members and the base window are destroyed only afterwards.
MUITextureTreePanel::~MUITextureTreePanel()
{
    for (auto* stand : {static_cast<MUIKickStand*>(blendStand.get()), static_cast<MUIKickStand*>(leafStand.get())})
        if (stand != nullptr)
            stand->DestroyControls();
}

void MUITextureTreePanel::BuildControls()
{
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    nameEdit = new VornEdit;
    // A skin counts as loaded only if it also brought a backing bitmap; otherwise the plain field
    // below is used.
    if (GlobalAssetManager.LoadEditWidgetCached("mui_texture_title.sts", backing, skin) && backing != nullptr)
        nameEdit->Create(backing, skin, NameX, NameY, this, NameEdit, true, VornEdit::EDITSTYLE_STRING, &group, 0);
    else
    {
        nameEdit->Create(NameX, NameY, PlainNameEditWidth, PlainNameEditHeight, this, lines, background, NameEdit,
                         &group, 0);
        nameEdit->SetEditable(true);
    }
    nameEdit->SetToolTip(GlobalAssetManager.GetMessage("Texture Name"));
    BuildButtons(&group, &leafBoxCallback);
}

// Null is allowed and leaves the panel showing that no texture is assigned.
void MUITextureTreePanel::SetTexture(MUITexture* tree)
{
    texture = tree;
    Reload();
}

void MUITextureTreePanel::CreateKickStands(MUITextureLeaf* forLeaf, bool terrain)
{
    // The old stands go in steps: folded while the selection still tells which one is open, then
    // their controls destroyed, then the objects themselves.
    CloseStands();
    ForgetSelection();
    for (auto* stand : {static_cast<MUIKickStand*>(blendStand.get()), static_cast<MUIKickStand*>(leafStand.get())})
        if (stand != nullptr)
            stand->DestroyControls();
    blendStand.reset();
    leafStand.reset();
    VornListBoxInfo listSkin;
    VornListBoxInfo buttonSkin;
    GlobalAssetManager.LoadListBoxCached("mui_texture_ddlb.lbs", listSkin);
    GlobalAssetManager.LoadListBoxCached("mui_texture_ddbutton.lbs", buttonSkin);
    blendStand = std::make_unique<MUITextureKickStand>(this, listSkin, buttonSkin, 0, forLeaf, terrain);
    leafStand = std::make_unique<MUITextureLeafKickStand>(this, listSkin, buttonSkin, 0, forLeaf, terrain);
}

void MUITextureTreePanel::Reload()
{
    CloseStands();
    ForgetSelection();
    if (editor != nullptr)
    {
        // The editor may still show a node of the previous tree, so its parameters and node
        // preview are emptied before the controls are rebuilt.
        editor->ShowParams(nullptr);
        editor->SetNodePreviewFunction(nullptr);
    }
    Rebuild();
    Refresh(false);
}

// A tree with n blends has leaves 0 to n, and the loops in this class rely on that. Zero is also
// the answer without a texture, so code that goes on to read leaf 0 has to check the texture
// itself.
int MUITextureTreePanel::NumBlends() const
{
    return texture != nullptr ? texture->GetNumBlends() : 0;
}

MUITextureLeaf* MUITextureTreePanel::Leaf(int k) const
{
    return texture != nullptr ? dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(k)) : nullptr;
}

Param* MUITextureTreePanel::LeafSlotParam(int k) const
{
    return texture != nullptr && texture->GetLeaf(k) != nullptr ? texture->LeafSlotParam(k) : nullptr;
}

Function* MUITextureTreePanel::LeafInput(int k) const
{
    const int n = NumBlends();
    if (texture == nullptr || k < 0 || k > n)
        return nullptr;
    // Without blends only k = 0 gets past the range check, and the leaf stands for itself.
    if (n == 0)
        return texture->GetLeaf(0);
    // In the balanced tree blends 0 and 2 each take two leaves: leaves 0 and 1 are inputs 0 and 1
    // of blend 0, leaves 2 and 3 are inputs 0 and 1 of blend 2.
    if (n == MaxBlends && texture->IsBalanced())
    {
        const SimpleTexBlend* blend = texture->GetBlend(k < 2 ? 0 : 2);
        return blend != nullptr ? blend->GetInput(k % 2) : nullptr;
    }
    // In the chain each leaf is input 0 of the blend with its own number, except the last, which
    // is input 1 of the last blend. With n = 2, leaf 0 is input 0 of blend 0, leaf 1 is input 0 of
    // blend 1 and leaf 2 is input 1 of blend 1.
    const SimpleTexBlend* blend = texture->GetBlend(k < n ? k : n - 1);
    return blend != nullptr ? blend->GetInput(k < n ? 0 : 1) : nullptr;
}

ParamObj* MUITextureTreePanel::SelectedNode() const
{
    if (texture == nullptr)
        return nullptr;
    if (selectedBlend >= 0)
        if (SimpleTexBlend* blend = texture->GetBlend(selectedBlend))
            return blend->GetParamObj();
    return selectedLeaf >= 0 ? texture->GetLeaf(selectedLeaf) : nullptr;
}

// A missing leaf gets the same picture as a procedural one; only a converted leaf has its own.
const VornwxBitmapCache* MUITextureTreePanel::LeafImage(const MUITextureFunction* leaf) const
{
    return leaf == nullptr || leaf->IsProcedural() ? leafOff : leafConverted;
}

// The row k must be a valid index into leafButtons. A button that already has these images is left
// alone, which saves a repaint.
void MUITextureTreePanel::SetLeafImage(int k, const VornwxBitmapCache* images)
{
    VornPushButton* button = leafButtons[static_cast<size_t>(k)];
    if (button == nullptr || images == nullptr || button->GetImageCache() == images)
        return;
    button->SetImageCache(images);
    button->Refresh(false);
}

// Needs a texture, since row 0 is read from it even when there are no blends. Rows past the last
// leaf are greyed.
void MUITextureTreePanel::SetLeafImages()
{
    const int n = NumBlends();
    for (int k = 0; k < MaxLeaves; ++k)
        SetLeafImage(k, k <= n ? LeafImage(texture->GetLeaf(k)) : leafGreyed);
}

// Sets every control for one of three states: no texture, a texture without a leaf, or a tree with
// leaves. The controls are first brought back to the chain layout if they stand in the balanced
// one, so each state starts from the same placing; a balanced tree moves them again at the end.
void MUITextureTreePanel::Rebuild()
{
    if (balanced)
        MoveToChainLayout();
    if (texture == nullptr)
    {
        nameEdit->SetText("No Texture Assigned", false);
        nameEdit->SetEditable(false);
        for (wxWindow* control : {static_cast<wxWindow*>(outputChain), static_cast<wxWindow*>(outputBalanced)})
            ShowControl(control, false);
        for (int k = 0; k < MaxLeaves; ++k)
        {
            if (k < MaxBlends)
                ShowControl(blendButtons[k], false);
            ShowControl(toggles[k], false);
            ShowControl(leafButtons[k], false);
            ShowControl(leafLists[k], false);
        }
        SetOn(blendButtons[0], false);
        Refresh(false);
        return;
    }
    ShowControl(outputChain, true);
    nameEdit->SetEditable(true);
    nameEdit->SetText(texture->Name(), false);
    SetLeafImages();
    const int n = NumBlends();
    // A texture without a leaf keeps only leaf button 0, and a click on it makes OnLeafButton add
    // the first leaf.
    if (texture->GetLeaf(0) == nullptr)
    {
        ShowControl(outputBalanced, false);
        for (int k = 0; k < MaxLeaves; ++k)
        {
            if (k < MaxBlends)
                ShowControl(blendButtons[k], false);
            ShowControl(toggles[k], false);
            ShowControl(leafButtons[k], k == 0);
            ShowControl(leafLists[k], false);
        }
        SetOn(blendButtons[0], false);
        SetOn(toggles[0], true);
        return;
    }
    for (int k = 0; k < MaxBlends; ++k)
    {
        ShowControl(blendButtons[k], k < n);
        SetOn(blendButtons[k], k < n);
    }
    for (int k = 0; k < MaxLeaves; ++k)
    {
        // Rows 0 to n have a leaf and get all their controls. Row n + 1 shows its greyed button
        // alone, which adds the next leaf: with n = 1 that is button 2, while with three blends no
        // row is left for it.
        ShowControl(toggles[k], k <= n);
        ShowControl(leafButtons[k], k <= n + 1);
        ShowControl(leafLists[k], k <= n);
        const Function* input = LeafInput(k);
        // A row without an input function counts as switched on.
        SetOn(toggles[k], input == nullptr || input->IsActive() != 0);
    }
    // Only a tree with all its blends can be balanced, so the switch for that layout is hidden
    // until then.
    ShowControl(outputBalanced, n == MaxBlends);
    if (n == MaxBlends && texture->IsBalanced())
    {
        MoveToBalancedLayout();
        SetOn(outputBalanced, true);
        SetOn(outputChain, false);
    }
    else
    {
        SetOn(outputChain, true);
        SetOn(outputBalanced, false);
    }
    FillLeafBoxes();
    Refresh(false);
}

void MUITextureTreePanel::SetLayout(bool wantBalanced)
{
    // The layout can change only in a full tree, and choosing the present one does nothing.
    if (NumBlends() != MaxBlends || texture->IsBalanced() == wantBalanced)
        return;
    // The stands are folded in the layout they were unfolded in, before the controls move to the
    // other one.
    CloseStands();
    ForgetSelection();
    const BusyScope busy;
    MoveToLayout(wantBalanced);
    texture->SetTreeMode(wantBalanced);
    UpdatePreviews();
}

// The row is the id less the start of its range, so FirstLeafButton + 2 means leaf 2. Toggles are
// handled whether selected or not, because switching a leaf off counts too; the other controls act
// only when selected, and an unselected report returns before the sharing refresh.
void MUITextureTreePanel::OnControl(unsigned id, VornControl* control, bool selected)
{
    if (id >= FirstToggle && id < FirstLeafButton)
        ToggleLeaf(static_cast<int>(id - FirstToggle));
    else if (!selected)
        return;
    else if (id == NameEdit)
        RenameTexture();
    else if (id >= FirstLeafButton && id < FirstLeafList)
        OnLeafButton(static_cast<int>(id - FirstLeafButton), control != nullptr && control->GetMouseDownRight());
    else if (id >= FirstLeafList && id < 1000)
        ChooseLeafTexture(static_cast<int>(id - FirstLeafList));
    else
        OnGraphControl(id);
    RefreshSharing();
}

void MUITextureTreePanel::RefreshSharing()
{
    if (editor != nullptr)
        RefreshEditorsSharingTexture(editor);
}

void MUITextureTreePanel::RenameTexture()
{
    if (texture == nullptr)
        return;
    texture->SetName(NameEditText());
    if (Core* core = GlobalCore())
        texture->Update(-1, core->BaseFunContext());
    if (editor != nullptr)
        editor->UpDateData(editor->GetListBox());
}

void MUITextureTreePanel::AddBlend(unsigned type)
{
    if (texture == nullptr)
        return;
    const BusyScope busy;
    // When the tree takes no further blend, the controls are left as they were.
    if (!texture->AddBlend(type))
        return;
    // The count now includes the new blend, so its button is n - 1 and its leaf row is n. Going
    // from one blend to two gives n = 2: blend button 1 and leaf row 2 appear, and row 3 gets the
    // greyed button for the next leaf. Only these rows change, so no full Rebuild is needed.
    const int n = NumBlends();
    ShowControl(blendButtons[static_cast<size_t>(n - 1)], true);
    SetOn(blendButtons[static_cast<size_t>(n - 1)], true);
    ShowControl(toggles[static_cast<size_t>(n)], true);
    SetOn(toggles[static_cast<size_t>(n)], true);
    SetLeafImage(n, LeafImage(texture->GetLeaf(n)));
    ShowControl(leafButtons[static_cast<size_t>(n)], true);
    if (VornListBox* list = leafLists[static_cast<size_t>(n)])
        FillLeafBox(list);
    if (n < MaxBlends)
    {
        SetLeafImage(n + 1, leafGreyed);
        ShowControl(leafButtons[static_cast<size_t>(n + 1)], true);
    }
    else
    {
        ShowControl(outputBalanced, true);
        // The tree may be in balanced mode when its last blend arrives, and then the controls have
        // to follow it.
        if (texture->IsBalanced())
            MoveToBalancedLayout();
        else
        {
            SetOn(outputChain, true);
            SetOn(outputBalanced, false);
        }
    }
    Refresh(false);
    UpdatePreviews();
}

void MUITextureTreePanel::SelectBlend(int k)
{
    if (texture == nullptr || texture->GetBlend(k) == nullptr)
        return;
    // Closes the stand of the old selection, so it must come before the selection fields change.
    CloseOpenStand();
    if (editor != nullptr)
    {
        editor->ShowParams(nullptr);
        editor->SetNodePreviewFunction(nullptr);
    }
    nameLeaf = -1;
    // A second click on the selected blend only closes its stand and clears the selection.
    if (k == selectedBlend)
    {
        selectedBlend = -1;
        selectedLeaf = -1;
        nameBlend = -1;
        Refresh(false);
        return;
    }
    OpenBlendStand(k);
    ShowBlendNameOf(k);
    // Set only after OpenBlendStand, which compares k with the old selection and so passes false
    // to SetBlend here.
    selectedBlend = nameBlend = k;
    selectedLeaf = -1;
    if (editor != nullptr)
        editor->SetNodePreviewFunction(texture->GetBlend(k)->GetParamObj());
    Refresh(false);
}

// Only a procedural blend has a name to show, that of the leaf in its tree; for other blends the
// editor is left alone.
void MUITextureTreePanel::ShowBlendNameOf(int blend)
{
    auto* procedural = dynamic_cast<ProceduralTexBlend*>(texture->GetBlend(blend));
    if (editor == nullptr || procedural == nullptr)
        return;
    MUITextureLeaf* tree = procedural->GetTree();
    editor->ShowBlendName(tree != nullptr ? tree->GetName() : std::string());
}

void MUITextureTreePanel::OpenBlendStand(int k)
{
    VornPushButton* button = blendButtons[static_cast<size_t>(k)];
    if (blendStand == nullptr || button == nullptr)
        return;
    button->SetImageCache(blendOn);
    blendStand->SetBlend(texture->GetBlend(k), k == selectedBlend);
    // CloseBlendStand folds with the same row, k + 2, so the two calls match; for blend 1 that is
    // row 3.
    UnfoldStand(*blendStand, *button, k + 2);
}

void MUITextureTreePanel::CloseBlendStand(int k)
{
    VornPushButton* button = blendButtons[static_cast<size_t>(k)];
    if (blendStand == nullptr || button == nullptr)
        return;
    button->SetImageCache(blendOff);
    FoldStand(*blendStand, k + 2);
    Refresh(false);
}

void MUITextureTreePanel::OpenLeafStand(int k)
{
    VornPushButton* button = leafButtons[static_cast<size_t>(k)];
    if (leafStand == nullptr || button == nullptr)
        return;
    SetLeafImage(k, leafOn);
    leafStand->SetLeaf(Leaf(k), false);
    UnfoldStand(*leafStand, *button, FirstRowBelowLeaf(k));
}

void MUITextureTreePanel::CloseLeafStand(int k)
{
    if (leafStand == nullptr)
        return;
    // The stand unfolds for procedural leaves, so leafOff is their closed picture. A caller that
    // puts a converted leaf in the row has to set its picture after this call.
    SetLeafImage(k, leafOff);
    FoldStand(*leafStand, FirstRowBelowLeaf(k));
    Refresh(false);
}

// Leaves the selection fields alone, so the caller can still compare the old selection with the
// row clicked.
void MUITextureTreePanel::CloseOpenStand()
{
    if (selectedBlend >= 0)
        CloseBlendStand(selectedBlend);
    else if (selectedLeaf >= 0)
        CloseLeafStand(selectedLeaf);
}

// The selection stays set here too; callers follow with ForgetSelection, or a later close would
// fold the same stand again.
void MUITextureTreePanel::CloseStands()
{
    if (selectedLeaf >= 0)
        CloseLeafStand(selectedLeaf);
    if (selectedBlend >= 0)
        CloseBlendStand(selectedBlend);
}

void MUITextureTreePanel::ForgetSelection()
{
    selectedBlend = -1;
    selectedLeaf = -1;
    nameBlend = -1;
    nameLeaf = -1;
}

void MUITextureTreePanel::SetBlendType(unsigned type)
{
    if (texture == nullptr || selectedBlend < 0)
        return;
    const int k = selectedBlend;
    texture->SetBlendNode(k, type);
    texture->RebuildTree();
    // SetBlendNode can put another object in the slot, so the blend is fetched anew before the
    // stand and the preview get it.
    SimpleTexBlend* blend = texture->GetBlend(k);
    if (blend == nullptr)
        return;
    if (blendStand != nullptr)
        blendStand->SetBlend(blend, true);
    if (editor != nullptr)
        editor->SetNodePreviewFunction(blend->GetParamObj());
    UpdatePreviews();
    // A procedural blend shows its leaf's name; for the other kinds the parameter area is emptied.
    if (dynamic_cast<ProceduralTexBlend*>(blend) != nullptr)
        ShowBlendNameOf(k);
    else if (editor != nullptr)
        editor->ShowParams(nullptr);
}

void MUITextureTreePanel::BlendLeafRenamed(const std::string& name)
{
    if (texture == nullptr)
        return;
    // A leaf being named comes first and ends the method, so its new name never reaches a blend.
    // The leaf's box is refilled because its rows show names.
    if (nameLeaf >= 0)
    {
        if (MUITextureFunction* leaf = texture->GetLeaf(nameLeaf))
        {
            leaf->SetName(name);
            if (VornListBox* list = leafLists[static_cast<size_t>(nameLeaf)])
                FillLeafBox(list);
            NotifyTextureLeafChanged(leaf);
        }
        if (editor != nullptr)
            editor->RepaintPreviews();
        return;
    }
    if (nameBlend >= 0)
        if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(texture->GetBlend(nameBlend)))
            if (MUITextureLeaf* tree = procedural->GetTree())
            {
                tree->SetName(name);
                // The stand's list of leaves shows names as well, so it is filled again after the
                // change.
                if (blendStand != nullptr)
                    blendStand->FillLeafList(nullptr);
            }
    if (editor != nullptr)
        editor->RepaintPreviews();
}

void MUITextureTreePanel::LeafChanged(MUITextureFunction* leaf)
{
    if (texture == nullptr || leaf == nullptr)
        return;
    // The search goes on after a match, since one leaf can fill several slots of the tree.
    for (int k = 0; k <= NumBlends() && k < MaxLeaves; ++k)
    {
        if (texture->GetLeaf(k) != leaf)
            continue;
        const Function* input = LeafInput(k);
        SetOn(toggles[static_cast<size_t>(k)], input == nullptr || input->IsActive() != 0);
        if (VornListBox* list = leafLists[static_cast<size_t>(k)])
            FillLeafBox(list);
    }
}

void MUITextureTreePanel::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    // Lets the default size handling run as well.
    event.Skip();
}

int MUITextureTreePanel::LinkOverlap() const
{
    return TextureLinkOverlap;
}

void MUITextureTreePanel::DrawStands(wxDC& dc)
{
    if (selectedBlend >= 0 && blendStand != nullptr)
        blendStand->Draw(&dc);
    else if (selectedLeaf >= 0 && leafStand != nullptr)
        leafStand->Draw(&dc);
}
