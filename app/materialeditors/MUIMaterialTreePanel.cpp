/*
 * Edits a tree of leaf materials joined by blends, with a row of controls per leaf and a stand
 * that unfolds under the selected blend or leaf. OnControl sends each control's id to a handler,
 * which changes the tree and then updates the controls and the editor's previews. The tree reports
 * changes through HaveChanged, which reloads the panel if the tree's shape differs from the one
 * kept in shown. Handlers that alter the shape therefore record it at once, or their own edit
 * would close the open stand. At most one blend or leaf is selected at a time.
 */
#include "materialeditors/MUIMaterialTreePanel.h"

#include "edit/binding/EditorLeafRefresh.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "curveeditors/VornMUICurveEditor.h"
#include "graph/GraphEditorLinks.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/MUIMaterialKickStand.h"
#include "materialeditors/MUIMaterialTypeKickStand.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "shell/BusyScope.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornCore/BlendTreeUndoStep.h"
#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Function.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornPushButton.h"

#include <wx/dc.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int PlainNameWidth = 200;
constexpr int PlainNameHeight = 16;
const BlendTreeGraph::Look MaterialLook = {"mui_texture_m_on.sts",
                                           "mui_texture_m_off.sts",
                                           "mui_texture_m_greyed.sts",
                                           "Change graph layout",
                                           "Turn a leaf material on or off",
                                           "Create or edit a leaf material",
                                           "Choose an existing leaf material",
                                           false};
// Menu command ids of the leaf pop-up, offset so they do not meet the
// frame's own.
constexpr int LeafMenuBase = 7000;

} // namespace

wxBEGIN_EVENT_TABLE(MUIMaterialTreePanel, BlendTreePanel)
    EVT_SIZE(MUIMaterialTreePanel::OnSize)
    EVT_MENU_RANGE(LeafMenuBase, LeafMenuBase + DeleteLeaf, MUIMaterialTreePanel::OnMenu)
wxEND_EVENT_TABLE()

MUIMaterialTreePanel::MUIMaterialTreePanel(wxWindow* parent, VornMUIMaterialEdit* owner, int id,
                                           const wxPoint& position, const wxSize& size)
    : BlendTreePanel(parent, owner, id, position, size, wxNO_BORDER, MaterialLook),
      editor(owner),
      group(this),
      leafBoxCallback(this)
{
    SetBackgroundColour(background);
    BuildControls();
}

// The stands' controls are children of this window: they go before it.
MUIMaterialTreePanel::~MUIMaterialTreePanel()
{
    // Takes this panel off the tree's callbacks before the controls that a report would touch are
    // gone.
    Bind(nullptr);
    // The casts give both stands one pointer type, which the loop's list needs.
    for (auto* stand : {static_cast<MUIKickStand*>(blendStand.get()), static_cast<MUIKickStand*>(typeStand.get())})
        if (stand != nullptr)
            stand->DestroyControls();
    blendStand.reset();
    typeStand.reset();
}

void MUIMaterialTreePanel::BuildControls()
{
    nameEdit = new VornEdit;
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    // If the skin cannot be loaded, the name field is made in a plain style with a fixed size, so
    // nameEdit is usable either way.
    if (GlobalAssetManager.LoadEditWidgetCached("mui_texture_title.sts", backing, skin) && backing != nullptr)
        nameEdit->Create(backing, skin, NameX, NameY, this, NameEdit, true, VornEdit::EDITSTYLE_STRING, &group, 0);
    else
        nameEdit->Create(NameX, NameY, PlainNameWidth, PlainNameHeight, this, lines, background, NameEdit, &group, 0);
    nameEdit->SetToolTip(GlobalAssetManager.GetMessage("Material Name"));
    nameEdit->Show();
    BuildButtons(&group, &leafBoxCallback);
}

int MUIMaterialTreePanel::NumBlends() const
{
    return material != nullptr ? material->GetNumBlends() : 0;
}

// Finds the material that feeds row k by way of the blends. In a chain each blend takes its row's
// leaf as input 0, and the last blend also takes the final leaf as input 1. With two blends, leaf
// 0 is input 0 of blend 0, leaf 1 is input 0 of blend 1 and leaf 2 is input 1 of blend 1.
Material* MUIMaterialTreePanel::LeafInput(int k) const
{
    if (material == nullptr)
        return nullptr;
    const int n = material->GetNumBlends();
    if (n == 0)
        return k == 0 ? material->GetMaterial(0) : nullptr;
    if (n == MaxBlends && material->IsBalanced())
    {
        // In the balanced tree blend 0 joins leaves 0 and 1 and blend 2 joins leaves 2 and 3, so
        // leaf 3 is input 1 of blend 2.
        const SimpleMatBlend* blend = material->GetBlend(k < 2 ? 0 : 2);
        return blend != nullptr ? blend->GetInput(k % 2) : nullptr;
    }
    if (k > n)
        return nullptr;
    const SimpleMatBlend* blend = material->GetBlend(k < n ? k : n - 1);
    return blend != nullptr ? blend->GetInput(k < n ? 0 : 1) : nullptr;
}

void MUIMaterialTreePanel::SetMaterial(MUIMaterial* tree)
{
    Bind(tree);
    Reload();
}

// Moves the registration alone and touches no control, which lets the destructor use it too.
// Callers that want the panel to show the new tree go through SetMaterial.
void MUIMaterialTreePanel::Bind(MUIMaterial* tree)
{
    if (material != nullptr && material->CurrentlyRegistered(this))
        material->DeRegisterCallback(this);
    material = tree;
    if (material != nullptr)
        material->RegisterCallback(this);
}

// The shape is the number of blends, the layout and the leaf pointers. A new name or a changed
// parameter leaves it equal and so causes no reload.
MUIMaterialTreePanel::Shape MUIMaterialTreePanel::CurrentShape() const
{
    Shape shape;
    if (material == nullptr)
        return shape;
    shape.blends = material->GetNumBlends();
    shape.balanced = material->IsBalanced();
    for (int k = 0; k < MaxLeaves; ++k)
        shape.leaves[static_cast<size_t>(k)] = material->GetMaterial(k);
    return shape;
}

bool MUIMaterialTreePanel::ShowsCurrentShape() const
{
    return CurrentShape() == shown;
}

// Looked at once the change is done: the panel's own edits report while it
// is still updating its controls.
void MUIMaterialTreePanel::HaveChanged(int)
{
    // Many reports in a row lead to one look at the tree. The flag is cleared before the reload,
    // so a change reported during it is looked at again later.
    if (reloadAsked)
        return;
    reloadAsked = true;
    CallAfter([this] {
        reloadAsked = false;
        if (!ShowsCurrentShape())
        {
            Reload();
            RefreshSharing();
        }
    });
}

void MUIMaterialTreePanel::Destroying()
{
    // Cleared first, so that a later Bind makes no call on the tree that is going away.
    material = nullptr;
    editor->MaterialDestroyed();
}

void MUIMaterialTreePanel::CreateKickStands(MUITextureLeaf* forLeaf)
{
    // The open stand is folded while it still exists, because the rows below were moved for it and
    // the new stands know nothing of that.
    CloseStands();
    for (auto* stand : {static_cast<MUIKickStand*>(blendStand.get()), static_cast<MUIKickStand*>(typeStand.get())})
        if (stand != nullptr)
            stand->DestroyControls();
    VornListBoxInfo listSkin;
    GlobalAssetManager.LoadListBoxCached("mui_texture_ddlb.lbs", listSkin);
    VornListBoxInfo buttonSkin;
    GlobalAssetManager.LoadListBoxCached("mui_texture_ddbutton.lbs", buttonSkin);
    blendStand = std::make_unique<MUIMaterialKickStand>(this, listSkin, buttonSkin, 0, forLeaf);
    typeStand = std::make_unique<MUIMaterialTypeKickStand>(this, listSkin);
}

void MUIMaterialTreePanel::Reload()
{
    // Rebuild touches neither the selection nor the stands, so they are closed here first, while
    // the selected indices still tell which rows to move back.
    CloseStands();
    editor->ShowParams(nullptr);
    editor->SetNodePreviewMaterial(nullptr);
    Rebuild();
    Refresh(false);
}

void MUIMaterialTreePanel::ForgetSelection()
{
    selectedBlend = -1;
    selectedLeaf = -1;
}

void MUIMaterialTreePanel::SetLeafImage(int k, const VornwxBitmapCache* images)
{
    leafButtons[static_cast<size_t>(k)]->SetImageCache(images);
    leafButtons[static_cast<size_t>(k)]->Refresh(false);
}

// Sets every row from the tree alone, whatever the controls showed before. It starts from the
// chain layout and moves to the balanced one at the end if the tree calls for it.
void MUIMaterialTreePanel::Rebuild()
{
    // Recorded at the start, so a check already queued by HaveChanged finds no difference.
    shown = CurrentShape();
    if (balanced)
        MoveToChainLayout();
    // Hides the controls of all rows; leaf buttons below the given index are left as they are.
    // Passing 0 hides them all, while passing 1 spares the first one for an empty tree.
    auto hideAll = [this](int firstLeafButton) {
        outputBalanced->Hide();
        for (VornPushButton* button : blendButtons)
            button->Hide();
        for (int k = 0; k < MaxLeaves; ++k)
        {
            toggles[static_cast<size_t>(k)]->Hide();
            if (k >= firstLeafButton)
                leafButtons[static_cast<size_t>(k)]->Hide();
            leafLists[static_cast<size_t>(k)]->Hide();
        }
        blendButtons[0]->SetOn(false);
    };
    if (material == nullptr)
    {
        nameEdit->SetText("No Material Assigned", false);
        nameEdit->SetEditable(false);
        outputChain->Hide();
        hideAll(0);
        Refresh(false);
        return;
    }
    outputChain->Show();
    nameEdit->SetEditable(true);
    nameEdit->SetText(material->Name(), false);
    // An empty tree offers just the greyed first button, and clicking it makes the first leaf in
    // OnLeafButton.
    if (material->GetMaterial(0) == nullptr)
    {
        hideAll(1);
        SetLeafImage(0, leafGreyed);
        leafButtons[0]->Show();
        return;
    }
    const int n = material->GetNumBlends();
    // A tree with n blends has n + 1 leaves, so rows 0 to n are in use.
    for (int k = 0; k < MaxLeaves; ++k)
        SetLeafImage(k, k <= n ? leafOff : leafGreyed);
    for (int k = 0; k < MaxBlends; ++k)
    {
        VornPushButton* button = blendButtons[static_cast<size_t>(k)];
        button->SetImageCache(blendOff);
        button->Show(k < n);
        button->SetOn(k < n);
    }
    for (int k = 0; k < MaxLeaves; ++k)
    {
        const size_t i = static_cast<size_t>(k);
        const bool used = k <= n;
        toggles[i]->Show(used);
        leafLists[i]->Show(used);
        // One greyed button past the last leaf serves to add a blend. With one blend, rows 0 and 1
        // are in use, button 2 is the greyed one and button 3 is hidden.
        leafButtons[i]->Show(used || (k == n + 1 && n < MaxBlends));
        if (used)
        {
            const Material* input = LeafInput(k);
            // A row without a material counts as switched on.
            toggles[i]->SetOn(input == nullptr || input->IsActive());
        }
    }
    // The balanced layout needs the full number of blends, so its button stays hidden until then.
    outputBalanced->Show(n == MaxBlends);
    if (n == MaxBlends)
    {
        if (material->IsBalanced())
        {
            if (!balanced)
                MoveToBalancedLayout();
            outputBalanced->SetOn(true);
            outputChain->SetOn(false);
        }
        else
        {
            outputChain->SetOn(true);
            outputBalanced->SetOn(false);
        }
    }
    FillLeafBoxes();
}

// Each band of ids carries the row as its offset: FirstLeafButton + 2 is the leaf button of row 2.
// The bands adjoin, so the order of the tests matters, and an id outside them goes to
// OnGraphControl.
void MUIMaterialTreePanel::OnControl(unsigned id, VornControl*, bool)
{
    if (id == NameEdit)
        RenameMaterial();
    else if (id >= FirstToggle && id < FirstLeafButton)
        ToggleLeaf(static_cast<int>(id - FirstToggle));
    else if (id >= FirstLeafButton && id < FirstLeafList)
        OnLeafButton(static_cast<int>(id - FirstLeafButton));
    else if (id >= FirstLeafList && id < 1000)
        ChooseLeafMaterial(static_cast<int>(id - FirstLeafList));
    else
        OnGraphControl(id);
    // Runs after whichever handler was chosen, so other editors that share the material follow
    // each control action.
    RefreshSharing();
}

void MUIMaterialTreePanel::SetLayout(bool wantBalanced)
{
    // Besides a missing tree, a tree with too few blends or one already in the wanted layout is
    // left alone, so clicking the active layout button costs nothing.
    if (material == nullptr || material->GetNumBlends() != MaxBlends || material->IsBalanced() == wantBalanced)
        return;
    // The rows are about to move, so an open stand has to give back its space first.
    CloseStands();
    const BusyScope busy;
    MoveToLayout(wantBalanced);
    material->SetTreeMode(wantBalanced);
    // The layout is part of the shape; recording it keeps the tree's own report from causing a
    // reload.
    shown = CurrentShape();
    UpdatePreviews();
}

// One button has several uses: the right button opens a menu, the greyed button of an empty tree
// makes the first leaf, the greyed button after the last leaf adds a blend, and a used one selects
// or deselects its leaf.
void MUIMaterialTreePanel::OnLeafButton(int k)
{
    if (material == nullptr || k < 0 || k >= MaxLeaves)
        return;
    const int n = material->GetNumBlends();
    if (leafButtons[static_cast<size_t>(k)]->GetMouseDownRight())
    {
        // Only a row that holds a leaf has a menu. The return below applies to every right click,
        // so none of them selects or adds anything.
        if (k <= n && material->GetMaterial(0) != nullptr)
            ShowLeafMenu(k);
        return;
    }
    if (material->GetMaterial(0) == nullptr)
    {
        material->AddFirstMaterial();
        // The controls are updated by hand from here on, so the new shape is recorded to keep
        // HaveChanged from reloading them.
        shown = CurrentShape();
        blendButtons[0]->Hide();
        SetLeafImage(0, leafOff);
        toggles[0]->SetOn(true);
        toggles[0]->Show();
        leafButtons[0]->Show();
        leafLists[0]->Show();
        FillLeafBox(leafLists[0]);
        SetLeafImage(1, leafGreyed);
        leafButtons[1]->Show();
        Refresh(false);
        UpdatePreviews();
        return;
    }
    // With one blend in the tree this is button 2. At MaxBlends there is no free row left and the
    // test fails for every k.
    if (k == n + 1 && n < MaxBlends)
    {
        SetLeafImage(k, leafOff);
        AddBlend(AddedBlendType);
        Refresh(false);
        return;
    }
    if (k > n)
        return;
    // Clicking the selected leaf again shows no parameters, and SelectLeaf below then closes its
    // stand. The comparison has to come before that call, which changes selectedLeaf.
    Material* leaf = k == selectedLeaf ? nullptr : material->GetMaterial(k);
    editor->ShowParams(leaf);
    editor->SetNodePreviewMaterial(leaf);
    SelectLeaf(k);
    Refresh(false);
}

void MUIMaterialTreePanel::AddBlend(unsigned type)
{
    const BusyScope busy;
    if (!material->AddBlend(type))
    {
        // OnLeafButton has already switched the row's image, and the rebuild puts it back to what
        // the tree holds.
        Rebuild();
        return;
    }
    shown = CurrentShape();
    // The count includes the new blend, so the blend has index n - 1 and its leaf index n. Going
    // from one blend to two turns on blend button 1 and row 2 and offers button 3 in grey.
    const int n = material->GetNumBlends();
    const size_t i = static_cast<size_t>(n);
    blendButtons[i - 1]->SetOn(true);
    blendButtons[i - 1]->Show();
    toggles[i]->SetOn(true);
    toggles[i]->Show();
    SetLeafImage(n, leafOff);
    leafButtons[i]->Show();
    leafLists[i]->Show();
    // Below the limit the next row becomes the one that adds a blend. At the limit no row is left,
    // and the choice of layout appears instead.
    if (n < MaxBlends)
    {
        SetLeafImage(n + 1, leafGreyed);
        leafButtons[i + 1]->Show();
    }
    else
    {
        outputBalanced->Show();
        outputChain->SetOn(false);
        outputBalanced->SetOn(true);
    }
    FillLeafBoxes();
    Refresh(false);
    UpdatePreviews();
}

// A closed stand's node is no longer selected: closing twice would move the
// rows below it up twice.
void MUIMaterialTreePanel::CloseStands()
{
    if (selectedBlend >= 0)
        CloseBlendStand(selectedBlend);
    if (selectedLeaf >= 0)
        CloseLeafStand(selectedLeaf);
    // The two close methods fold a stand only if its index is still the selected one, so the
    // selection is forgotten after them.
    ForgetSelection();
}

void MUIMaterialTreePanel::SelectBlend(int k)
{
    if (material == nullptr || k < 0 || k >= material->GetNumBlends())
        return;
    // Remembered because CloseStands clears the selection, and a click on the blend that was open
    // should leave it closed.
    const int was = selectedBlend;
    CloseStands();
    editor->ShowParams(nullptr);
    editor->SetNodePreviewFunction(nullptr);
    if (k == was)
    {
        Refresh(false);
        return;
    }
    SimpleMatBlend* blend = material->GetBlend(k);
    if (auto* procedural = dynamic_cast<ProceduralMatBlend*>(blend))
        if (MUITextureLeaf* leaf = procedural->GetTree())
            editor->ShowBlendName(leaf->GetName());
    // Selected once the stand is open: the stand's first layout must not
    // move the rows that opening it moves.
    OpenBlendStand(k);
    selectedBlend = k;
    editor->SetNodePreviewFunction(blend != nullptr ? blend->GetParamObj() : nullptr);
    Refresh(false);
}

// Shows blend k in the stand and moves the rows below to make room. Coming from SelectBlend, the
// selection is still empty, so SetBlend receives false; SetBlendType passes true for a stand that
// is already open.
void MUIMaterialTreePanel::OpenBlendStand(int k)
{
    if (blendStand == nullptr)
        return;
    VornPushButton* button = blendButtons[static_cast<size_t>(k)];
    button->SetImageCache(blendOn);
    blendStand->SetBlend(material->GetBlend(k), k == selectedBlend);
    // The rows from k + 2 on make room for the stand, so blend 0 moves rows 2 and 3.
    // CloseBlendStand has to pass the same number to move the same rows back.
    UnfoldStand(*blendStand, *button, k + 2);
}

// The image goes back in any case, but the rows are folded only for the blend whose stand is open.
void MUIMaterialTreePanel::CloseBlendStand(int k)
{
    blendButtons[static_cast<size_t>(k)]->SetImageCache(blendOff);
    if (blendStand != nullptr && k == selectedBlend)
        FoldStand(*blendStand, k + 2);
    Refresh(false);
}

void MUIMaterialTreePanel::SelectLeaf(int k)
{
    const int was = selectedLeaf;
    // Closed while selectedBlend still names it, since CloseBlendStand compares its index with
    // that field.
    if (selectedBlend >= 0)
    {
        CloseBlendStand(selectedBlend);
        selectedBlend = -1;
    }
    if (was >= 0)
        CloseLeafStand(was);
    // A second click on the same leaf ends here with its stand closed and nothing selected.
    if (k == was)
    {
        selectedLeaf = -1;
        Refresh(false);
        return;
    }
    selectedLeaf = k;
    SetLeafImage(k, leafOn);
    if (typeStand == nullptr)
        return;
    // The material is put into the stand before it unfolds, with false because the stand is not
    // open yet.
    typeStand->SetMaterial(material->GetMaterial(k), false);
    UnfoldStand(*typeStand, *leafButtons[static_cast<size_t>(k)], FirstRowBelowLeaf(k));
}

void MUIMaterialTreePanel::CloseLeafStand(int k)
{
    SetLeafImage(k, leafOff);
    if (typeStand != nullptr && k == selectedLeaf)
        FoldStand(*typeStand, FirstRowBelowLeaf(k));
    Refresh(false);
}

// Gives the selected blend another type while its stand stays open.
void MUIMaterialTreePanel::SetBlendType(unsigned type)
{
    if (material == nullptr || selectedBlend < 0)
        return;
    const int k = selectedBlend;
    // The editor lets go of the function it previews before SetBlendNode replaces the node that it
    // came from.
    editor->SetNodePreviewFunction(nullptr);
    if (!material->SetBlendNode(k, type))
        return;
    material->RebuildTree();
    UpdatePreviews();
    // Fetched again after the change, because the blend at this index may be a different object
    // now.
    SimpleMatBlend* blend = material->GetBlend(k);
    if (blendStand != nullptr)
        blendStand->SetBlend(blend, true);
    auto* procedural = dynamic_cast<ProceduralMatBlend*>(blend);
    // A procedural blend shows its tree's name; for other kinds the parameters of the former blend
    // are cleared.
    if (procedural != nullptr && procedural->GetTree() != nullptr)
        editor->ShowBlendName(procedural->GetTree()->GetName());
    else
        editor->ShowParams(nullptr);
    editor->SetNodePreviewFunction(blend != nullptr ? blend->GetParamObj() : nullptr);
    Refresh(false);
}

// The toggle has already switched when this runs, so its state is the wanted one. The flag is set
// on the material found through LeafInput, which is also where Rebuild reads it, and the tree is
// rebuilt before the previews are drawn from it.
void MUIMaterialTreePanel::ToggleLeaf(int k)
{
    if (material == nullptr || k < 0 || k >= MaxLeaves)
        return;
    const bool on = toggles[static_cast<size_t>(k)]->GetOn();
    if (Material* input = LeafInput(k))
        input->SetActive(on);
    material->RebuildTree();
    UpdatePreviews();
    NotifyMaterialLeafChanged(material->GetMaterial(k));
}

// Fills one row's list with the current leaf's name, an entry made without arguments, and the
// other materials that can serve as leaves. The first entry carries a null pointer, so choosing it
// changes nothing in ChooseLeafMaterial.
void MUIMaterialTreePanel::FillLeafBox(VornListBox* list)
{
    if (list == nullptr)
        return;
    list->ClearAll();
    // The row number is the list's place in leafLists. A list not found there is left empty, as is
    // one whose row is not in use.
    const auto found = std::find(leafLists.begin(), leafLists.end(), list);
    const int k = static_cast<int>(found - leafLists.begin());
    if (material == nullptr || found == leafLists.end() || k > material->GetNumBlends())
        return;
    Material* current = material->GetMaterial(k);
    list->Append(current != nullptr ? current->Name() : std::string(), nullptr);
    list->Append();
    if (globalCore != nullptr)
        for (Material* m : globalCore->Materials())
            if (m != nullptr && m != current && (m->IsLeafMaterial() || (m->ObjectTypeFamily() & 0x1) != 0))
                list->Append(m->Name(), m);
    list->SetSelected(0, false);
}

void MUIMaterialTreePanel::FillLeafBoxes()
{
    for (VornListBox* list : leafLists)
        FillLeafBox(list);
}

void MUIMaterialTreePanel::ChooseLeafMaterial(int k)
{
    if (material == nullptr || k < 0 || k >= MaxLeaves)
        return;
    VornListBox* list = leafLists[static_cast<size_t>(k)];
    auto* m = static_cast<Material*>(list->GetItemData(list->GetSelected()));
    // Null marks the entry of the leaf already in place, among others, and leaves the tree alone.
    if (m == nullptr)
        return;
    material->SetMaterial(k, m);
    shown = CurrentShape();
    // When the chosen row is selected, its preview and open stand follow the new material. For
    // another row the parameters shown are cleared below.
    if (k == selectedLeaf)
    {
        editor->SetNodePreviewMaterial(m);
        if (typeStand != nullptr)
            typeStand->SetMaterial(m, true);
    }
    editor->ShowParams(k == selectedLeaf ? m : nullptr);
    UpdatePreviews();
    NotifyMaterialLeafChanged(m);
}

// Replaces the selected leaf by a new material of the chosen type.
void MUIMaterialTreePanel::SetLeafMaterialType(Plugin* factory)
{
    if (material == nullptr || selectedLeaf < 0 || factory == nullptr || globalCore == nullptr)
        return;
    const Material* old = material->GetMaterial(selectedLeaf);
    // Choosing the type the leaf already has keeps the leaf and its settings instead of replacing
    // it by a fresh one.
    if (old != nullptr && old->ObjectID() == factory->ObjectID())
        return;
    // The tree is changed only once a material has really been made; a null or another kind of
    // object leaves it as it was.
    auto* made = dynamic_cast<Material*>(globalCore->Create(factory->ObjectID()));
    if (made == nullptr)
        return;
    material->SetMaterial(selectedLeaf, made);
    shown = CurrentShape();
    editor->ShowParams(made);
    editor->SetNodePreviewMaterial(made);
    if (typeStand != nullptr)
        typeStand->SetMaterial(made, true);
    UpdatePreviews();
    // A leaf is selected at this point, so the call refills its list and tells the other editors;
    // false means that nothing is renamed.
    BlendLeafRenamed(made->Name(), false);
}

void MUIMaterialTreePanel::ShowLeafMenu(int k)
{
    // The menu command carries only its own id, so the row is kept here for OnLeafMenu.
    menuLeaf = k;
    wxMenu menu;
    menu.Append(LeafMenuBase + CloneLeaf, "Clone");
    menu.Append(LeafMenuBase + RemoveLeafCommand, "Remove");
    menu.Append(LeafMenuBase + DeleteLeaf, "Delete");
    int x = 0;
    int y = 0;
    VornPushButton* button = leafButtons[static_cast<size_t>(k)];
    button->GetLastDownPos(x, y);
    PopupMenu(&menu, button->GetPosX() + x, button->GetPosY() + y);
    // The menu took the right button's release.
    button->ReleaseButtons();
}

void MUIMaterialTreePanel::OnMenu(wxCommandEvent& event)
{
    OnLeafMenu(event.GetId() - LeafMenuBase);
}

bool MUIMaterialTreePanel::RemoveLeaf(int k)
{
    // The tree always keeps one leaf.
    if (material == nullptr || k < 0 || k >= material->GetNumMats() || material->GetNumMats() <= 1)
        return false;
    // Row positions and indices change with the removal, so the stand is folded while they still
    // fit.
    CloseStands();
    editor->ShowParams(nullptr);
    // The tree's structure as it was, for the Undo of the removal.
    BlendTreeUndoStep::Record(material);
    const bool removed = material->RemoveLeaf(k);
    material->RebuildTree();
    // Records the new shape and sets all rows again, since the leaves after the removed one may
    // have moved up.
    Rebuild();
    editor->SetNodePreviewMaterial(nullptr);
    UpdatePreviews();
    Refresh(false);
    return removed;
}

void MUIMaterialTreePanel::OnLeafMenu(int command)
{
    if (material == nullptr || menuLeaf < 0)
        return;
    const int k = menuLeaf;
    switch (command)
    {
    // The copy takes the place of the original in this row only, so other trees that use the
    // original keep it. If no copy is made, the tree stays as it is.
    case CloneLeaf:
    {
        Material* leaf = material->GetMaterial(k);
        if (leaf == nullptr)
            return;
        CloseStands();
        editor->ShowParams(nullptr);
        if (auto* copy = dynamic_cast<Material*>(leaf->Clone(1, 1)))
        {
            material->SetMaterial(k, copy);
            shown = CurrentShape();
        }
        UpdatePreviews();
        FillLeafBoxes();
        break;
    }
    case RemoveLeafCommand:
        RemoveLeaf(k);
        break;
    // Deletes the material everywhere, not just in this tree. Open material editors let go of it
    // first, then the trees in the world drop it, and the core deletes it last, when those no
    // longer refer to it.
    case DeleteLeaf:
    {
        Material* leaf = material->GetMaterial(k);
        VornMUIEditStowPanel* stow = editorlinks::StowPanel();
        if (k >= material->GetNumMats() || leaf == nullptr || editorlinks::EditModeManager() == nullptr || stow == nullptr ||
            globalCore == nullptr)
            return;
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* other = dynamic_cast<VornMUIMaterialEdit*>(frame))
                other->ForgetLeafMaterial(leaf);
        // The loop runs over a copy, so the world's list may change while leaves are removed
        // without disturbing the iteration.
        for (Plugged* object : std::vector<Plugged*>(globalCore->WorldObjects().begin(),
                                                     globalCore->WorldObjects().end()))
            if (auto* tree = dynamic_cast<MUIMaterial*>(object))
                tree->TotallyRemoveMatLeaf(leaf);
        globalCore->Delete(leaf);
        // Tested again, because a report of destruction during the steps above sets the pointer to
        // null.
        if (material != nullptr)
            Reload();
        UpdatePreviews();
        break;
    }
    default:
        break;
    }
}

void MUIMaterialTreePanel::RenameMaterial()
{
    if (material == nullptr)
        return;
    // The new name is read from the edit field, after which the tree is updated and the editor's
    // list, if it has one, shows the name.
    material->SetName(NameEditText());
    material->Update(-1, BaseContext());
    if (editor->GetListBox() != nullptr)
        editor->UpDateData(editor->GetListBox());
}

// Has two uses, depending on the selection. With a blend selected, and only when rename is true,
// the name is given to the blend's tree and the stand's list is refilled. With a leaf selected,
// the name is not used: the row's list is filled again from the material itself.
void MUIMaterialTreePanel::BlendLeafRenamed(const std::string& name, bool rename)
{
    if (material != nullptr && selectedBlend >= 0)
    {
        auto* procedural = dynamic_cast<ProceduralMatBlend*>(material->GetBlend(selectedBlend));
        if (procedural != nullptr && rename && procedural->GetTree() != nullptr)
        {
            procedural->GetTree()->SetName(name);
            if (blendStand != nullptr)
                blendStand->FillLeafList(nullptr);
        }
    }
    else if (material != nullptr && selectedLeaf >= 0)
    {
        FillLeafBox(leafLists[static_cast<size_t>(selectedLeaf)]);
        NotifyMaterialLeafChanged(material->GetMaterial(selectedLeaf));
    }
    editor->RepaintPreviews();
}

void MUIMaterialTreePanel::LeafChanged(Material* leaf)
{
    if (material == nullptr || leaf == nullptr)
        return;
    // The loop goes on after a match, because the same material can sit in several rows.
    for (int k = 0; k <= material->GetNumBlends() && k < MaxLeaves; ++k)
        if (material->GetMaterial(k) == leaf)
        {
            toggles[static_cast<size_t>(k)]->SetOn(leaf->IsActive());
            FillLeafBox(leafLists[static_cast<size_t>(k)]);
        }
}

void MUIMaterialTreePanel::RefreshSharing()
{
    RefreshEditorsSharingMaterial(editor);
}

// Lets the user edit the curves of a curve blend in a modal dialog; another kind of blend has no
// curve holder and ends at the test below.
void MUIMaterialTreePanel::EditBlendCurves(SimpleMatBlend* blend)
{
    auto* curved = dynamic_cast<CurveMatBlend*>(blend);
    ParamObj* holder = curved != nullptr ? curved->GetCurveObject() : nullptr;
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (editorlinks::EditModeManager() == nullptr || holder == nullptr || holder->GetCurve(0) == nullptr || main == nullptr)
        return;
    {
        const BusyScope busy;
        const wxPoint at(100, 100);
        VornMUICurveEditor* dialog =
            main->CreateCurveEditor(holder->GetCurve(0), -1, "Curve Editor", "mui_icon_curve.sts", &at);
        if (dialog == nullptr)
            return;
        // The curves are copied back only when the dialog reports acceptance, so cancelling leaves
        // the blend's curve untouched.
        if (dialog->ShowModalAtMouse())
            dialog->GetCurves(holder->GetCurve(0));
        dialog->Destroy();
    }
    // Reached after the inner block has ended its BusyScope, and also after a cancelled dialog.
    holder->Update(-1, BaseContext());
    UpdatePreviews();
}

void MUIMaterialTreePanel::OpenBlendGraph(SimpleMatBlend* blend)
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    Function* function = blend != nullptr ? blend->GetBlendFunction() : nullptr;
    // The graph opened is that of the blend function's first parameter, so a blend without a
    // function or without parameters has none to show.
    Param* param = function != nullptr && function->NumParams() > 0 ? function->GetParam(0) : nullptr;
    // If FocusGraphEditor takes the parameter, no further graph editor is opened for it.
    if (hq == nullptr || param == nullptr || FocusGraphEditor(param))
        return;
    auto* procedural = dynamic_cast<ProceduralMatBlend*>(blend);
    if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(hq->OpenEditor(VornMUIHQ::FunctionGraphEditor, nullptr, -1, -1)))
        graph->EditParam(param, procedural != nullptr ? procedural->GetTree() : nullptr);
}

void MUIMaterialTreePanel::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    // Keeps the bitmap at the size of the client area. A size of zero, as a collapsed window
    // reports, is skipped because a bitmap needs a positive size, and an unchanged size keeps the
    // present bitmap.
    if (size.x > 0 && size.y > 0 && (!picture.IsOk() || picture.GetWidth() != size.x || picture.GetHeight() != size.y))
        picture = wxBitmap(size.x, size.y);
    event.Skip();
}

// A closed stand still exists as an object, so the selection decides whether it is drawn.
void MUIMaterialTreePanel::DrawStands(wxDC& dc)
{
    if (selectedBlend >= 0 && blendStand != nullptr)
        blendStand->Draw(&dc);
    if (selectedLeaf >= 0 && typeStand != nullptr)
        typeStand->Draw(&dc);
}
