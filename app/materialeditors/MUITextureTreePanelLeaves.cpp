// The texture tree panel's leaves: adding, choosing, converting, cloning,
// removing and switching them, and the editors their slots lead to.
#include "materialeditors/MUITextureTreePanel.h"

#include "edit/binding/DeleteTexLeaf.h"
#include "edit/binding/EditorLeafRefresh.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "graph/GraphEditorLinks.h"
#include "graph/VornPUIGraphEdit.h"
#include "curveeditors/VornMUICurveEditor.h"
#include "materialeditors/MUITextureLeafKickStand.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "shell/BusyScope.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornCore/BlendTreeUndoStep.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"

#include <wx/menu.h>

#include <memory>
#include <vector>

namespace
{
// Starts above the standard ids of wxWidgets, so the menu's items can't clash with them; OnMenu
// subtracts it again to get the command.
constexpr int FirstMenuItem = wxID_HIGHEST + 1;

MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// A copy made as the world makes copies: the world owns it.
Function* WorldCopy(Function* source)
{
    Core* core = GlobalCore();
    if (source == nullptr || core == nullptr)
        return nullptr;
    // The loading flag is put back to its old value rather than cleared, so a copy made during a
    // load doesn't end the loading state.
    const int wasLoading = core->IsLoading();
    core->SetLoading(1);
    Plugged* copy = source->Clone(1, 1);
    core->SetLoading(wasLoading);
    auto* function = dynamic_cast<Function*>(copy);
    // A copy of the wrong type is given back to the core, so the caller gets either a function or
    // null.
    if (function == nullptr && copy != nullptr)
        core->Delete(copy);
    return function;
}

// A modal dialog window is destroyed, not deleted.
struct DialogCloser
{
    void operator()(VornMUIBaseDialogEdit* dialog) const { dialog->Destroy(); }
};
} // namespace

// A right click opens the menu of a filled row. A left click adds the first leaf to an empty
// texture, adds a blend and leaf from the button past the last row, folds or unfolds the stand of
// a procedural leaf, or opens the graph editor on a converted leaf's slot.
void MUITextureTreePanel::OnLeafButton(int k, bool rightButton)
{
    if (texture == nullptr)
        return;
    const int n = NumBlends();
    if (rightButton)
    {
        if (k <= n && texture->GetLeaf(k) != nullptr)
            ShowLeafMenu(k, leafButtons[static_cast<size_t>(k)]);
        return;
    }
    if (texture->GetLeaf(0) == nullptr)
    {
        AddFirstLeaf();
        return;
    }
    if (k == n + 1 && n < MaxBlends)
    {
        // The last leaf's slot moves when a blend is added. With n = 1, leaf 1 is input 1 of blend
        // 0; afterwards it is input 0 of blend 1, so a graph editor open on the old slot has to
        // close first.
        CloseGraphEditor(LeafSlotParam(n));
        SetLeafImage(k, leafOff);
        AddBlend(AddedBlendType);
        return;
    }
    MUITextureFunction* leaf = texture->GetLeaf(k);
    if (k > n || leaf == nullptr)
        return;
    SetNodePreviewFunction(nullptr);
    if (leaf->IsProcedural())
    {
        // Must run before the selection changes, as it finds the open stand through it.
        CloseOpenStand();
        selectedBlend = -1;
        nameBlend = -1;
        if (editor != nullptr)
            editor->ShowParams(nullptr);
        // A second click on the same leaf leaves its stand folded.
        if (k == selectedLeaf)
        {
            selectedLeaf = -1;
            nameLeaf = -1;
        }
        else
        {
            OpenLeafStand(k);
            if (editor != nullptr)
                editor->ShowBlendName(leaf->GetName());
            selectedLeaf = nameLeaf = k;
            SetNodePreviewFunction(leaf->GetOutputFunction());
        }
    }
    else if (Param* slot = LeafSlotParam(k); slot != nullptr && !FocusGraphEditor(slot))
    {
        // Reached only when no open graph editor on this slot could be brought forward, so one
        // slot doesn't get two editors.
        if (VornMUIHQ* hq = editorlinks::EditModeManager())
            if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(hq->OpenEditor(VornMUIHQ::FunctionGraphEditor, nullptr,
                                                                               -1, -1)))
                graph->EditParam(slot, Leaf(k));
    }
    Refresh(false);
}

// Needs a texture without a leaf, as OnLeafButton has checked. Only rows 0 and 1 change, so the
// rest of the panel isn't rebuilt.
void MUITextureTreePanel::AddFirstLeaf()
{
    texture->AddFirstTexture();
    ShowControl(blendButtons[0], false);
    ShowControl(toggles[0], true);
    SetOn(toggles[0], true);
    SetLeafImage(0, LeafImage(texture->GetLeaf(0)));
    ShowControl(leafButtons[0], true);
    if (VornListBox* list = leafLists[0])
        FillLeafBox(list);
    // With no blends the next free row is 1, and its greyed button adds the second leaf.
    SetLeafImage(1, leafGreyed);
    ShowControl(leafButtons[1], true);
    Refresh(false);
    UpdatePreviews();
}

// The switch acts on the function that LeafInput finds, the same one that Rebuild and LeafChanged
// read to set the toggle. The tree is rebuilt before the previews, so they take in the new state.
void MUITextureTreePanel::ToggleLeaf(int k)
{
    if (texture == nullptr)
        return;
    VornButtonToggle* toggle = toggles[static_cast<size_t>(k)];
    const bool on = toggle != nullptr && toggle->GetOn();
    if (Function* input = LeafInput(k))
        input->SetActive(on ? 1 : 0);
    texture->RebuildTree();
    UpdatePreviews();
    NotifyTextureLeafChanged(texture->GetLeaf(k));
}

// Row 0 is the leaf in use and carries null data, which ChooseLeafTexture takes as no choice.
// After it come the convert item, for a procedural leaf only, and the world's other procedural
// leaves in two groups.
void MUITextureTreePanel::FillLeafBox(VornListBox* list)
{
    if (list == nullptr || texture == nullptr)
        return;
    list->ClearAll();
    // The list's id gives its row. It has been cleared by now, so a list outside the tree ends up
    // empty.
    const int k = list->GetId() - static_cast<int>(FirstLeafList);
    if (k < 0 || k > NumBlends())
        return;
    list->Show(true);
    MUITextureFunction* current = texture->GetLeaf(k);
    if (current != nullptr && current->IsProcedural())
    {
        list->Append(current->GetName(), nullptr);
        // The value -1 differs from null and from the address of a leaf, so one data pointer can
        // tell the three kinds of row apart.
        list->Append("Convert To Function...", reinterpret_cast<void*>(ConvertItem));
    }
    else
        list->Append("Function Graph", nullptr);
    std::vector<MUITextureFunction*> colourLeaves;
    std::vector<MUITextureFunction*> valueLeaves;
    if (Core* core = GlobalCore())
        for (MUITextureFunction* leaf : core->TextureLeaves())
            if (leaf != nullptr && leaf != current && leaf->IsProcedural())
                (leaf->IsColor() ? colourLeaves : valueLeaves).push_back(leaf);
    // Leaves of the kind being edited come first: colour leaves for a colour texture, value leaves
    // otherwise.
    const bool colourFirst = editor != nullptr && editor->IsColour();
    const std::vector<MUITextureFunction*>& first = colourFirst ? colourLeaves : valueLeaves;
    const std::vector<MUITextureFunction*>& second = colourFirst ? valueLeaves : colourLeaves;
    if (!first.empty() || !second.empty())
        list->Append();
    for (MUITextureFunction* leaf : first)
        list->Append(leaf->GetName(), leaf);
    // The groups are parted only when both have entries; with one group the row added before it is
    // enough.
    if (!second.empty() && !first.empty())
        list->Append();
    for (MUITextureFunction* leaf : second)
        list->Append(leaf->GetName(), leaf);
    list->SetSelected(0, false);
}

void MUITextureTreePanel::FillLeafBoxes()
{
    for (VornListBox* list : leafLists)
        FillLeafBox(list);
}

void MUITextureTreePanel::CloseSlotGraphEditors(int k)
{
    CloseGraphEditor(LeafSlotParam(k));
    if (k == 0 && texture != nullptr && texture->NumParams() > 0)
        CloseGraphEditor(texture->GetParam(0));
}

void MUITextureTreePanel::ChooseLeafTexture(int k)
{
    VornListBox* list = leafLists[static_cast<size_t>(k)];
    if (texture == nullptr || list == nullptr || k > NumBlends())
        return;
    void* data = list->GetItemData(list->GetSelected());
    // The row of the leaf in use has no data, so picking it changes nothing.
    if (data == nullptr)
        return;
    CloseSlotGraphEditors(k);
    MUITextureFunction* chosen = nullptr;
    if (reinterpret_cast<std::intptr_t>(data) == ConvertItem)
        ConvertLeaf(k);
    else
    {
        chosen = static_cast<MUITextureFunction*>(data);
        // An open stand moves to the row of the choice, whichever leaf it was under: open under
        // leaf 0, it closes there and opens under leaf 2 when the choice is made in row 2.
        const bool standOpen = selectedLeaf >= 0;
        if (standOpen)
            CloseLeafStand(selectedLeaf);
        // Fetched before SetLeaf puts the new leaf in the slot, since a converted leaf has to be
        // disposed of afterwards.
        MUITextureLeaf* old = Leaf(k);
        texture->SetLeaf(k, chosen);
        // A converted leaf belongs to its slot alone.
        if (old != nullptr && !old->IsProcedural())
        {
            Function* general = old->GetGeneralFunction();
            // The leaf lets go of its function before DeleteIfUnconnected is asked, so that its
            // own link doesn't count; the leaf itself is deleted last.
            old->ClearGeneralFunc();
            if (general != nullptr)
                general->DeleteIfUnconnected();
            if (Core* core = GlobalCore())
                core->Delete(old);
        }
        if (standOpen)
        {
            OpenLeafStand(k);
            selectedLeaf = nameLeaf = k;
            if (editor != nullptr)
                editor->ShowBlendName(chosen->GetName());
        }
        else
        {
            if (editor != nullptr)
                editor->ShowParams(nullptr);
            SetLeafImage(k, LeafImage(chosen));
        }
    }
    UpdatePreviews();
    if (chosen != nullptr)
        SetNodePreviewFunction(chosen->GetOutputFunction());
    // The chosen leaf has to move to row 0 of the list, and the convert item depends on its kind.
    FillLeafBox(list);
    NotifyTextureLeafChanged(texture->GetLeaf(k));
    Refresh(false);
}

// The slot gets a private converted copy; the procedural leaf stays in the
// world for the other trees.
void MUITextureTreePanel::ConvertLeaf(int k)
{
    MUITextureLeaf* leaf = Leaf(k);
    if (leaf == nullptr)
        return;
    // Both copies are made before the slot is touched, so if either fails the tree stays as it
    // was.
    Function* copy = WorldCopy(leaf->GetOutputFunction());
    if (copy == nullptr)
        return;
    MUITextureLeaf* converted = leaf->Clone();
    if (converted == nullptr)
        return;
    converted->SetGeneralFunction(copy);
    texture->SetLeaf(k, converted);
    if (selectedLeaf >= 0)
    {
        CloseLeafStand(selectedLeaf);
        selectedLeaf = nameLeaf = -1;
    }
    if (editor != nullptr)
        editor->ShowParams(nullptr);
    // Comes after CloseLeafStand, which puts the leafOff picture on the row it folds.
    SetLeafImage(k, leafConverted);
}

void MUITextureTreePanel::ShowLeafMenu(int k, VornControl* button)
{
    // The menu's commands carry no row number, so the row is stored here before the menu opens;
    // OnLeafMenu reads it back.
    menuLeaf = k;
    wxMenu menu;
    menu.Append(FirstMenuItem + CloneLeaf, "Clone");
    menu.Append(FirstMenuItem + RemoveLeafCommand, "Remove");
    menu.Append(FirstMenuItem + DeleteLeaf, "Delete");
    int x = 0;
    int y = 0;
    if (button != nullptr)
        button->GetLastDownPos(x, y);
    // The press point counts from the button's corner, so the button's position is added: a button
    // at 40, 60 pressed at 5, 8 opens the menu at 45, 68. Without a button wxWidgets uses the
    // mouse position.
    const wxPoint at = button != nullptr ? button->GetPosition() + wxPoint(x, y) : wxDefaultPosition;
    PopupMenu(&menu, at);
    // The menu took the right button's release.
    if (button != nullptr)
        button->ReleaseButtons();
}

void MUITextureTreePanel::OnMenu(wxCommandEvent& event)
{
    OnLeafMenu(event.GetId() - FirstMenuItem);
}

void MUITextureTreePanel::OnLeafMenu(int command)
{
    if (texture == nullptr || menuLeaf < 0)
        return;
    const int k = menuLeaf;
    // Cloning, removing and deleting can each change what the slot holds, so its graph editors
    // close before any of them runs.
    CloseSlotGraphEditors(k);
    switch (command)
    {
    case CloneLeaf:
        CloneLeafInSlot(k);
        break;
    case RemoveLeafCommand:
        RemoveLeaf(k);
        break;
    case DeleteLeaf:
        // Remove takes the leaf out of this tree's slot, whereas this hands the leaf itself to
        // DeleteTexLeaf.
        if (k < texture->GetNumLeafs())
            DeleteTexLeaf(texture->GetLeaf(k));
        break;
    default:
        break;
    }
}

void MUITextureTreePanel::CloneLeafInSlot(int k)
{
    MUITextureLeaf* leaf = Leaf(k);
    if (leaf == nullptr)
        return;
    // The open stand may show the leaf about to be replaced, so it is folded first.
    CloseStands();
    ForgetSelection();
    if (editor != nullptr)
        editor->ShowParams(nullptr);
    MUITextureLeaf* copy = leaf->Clone();
    if (copy == nullptr)
        return;
    // A converted leaf's copy has a general function of its own.
    if (!leaf->IsProcedural())
        copy->SetGeneralFunction(WorldCopy(leaf->GetGeneralFunction()));
    // The copy takes its colour setting from the tree, not from the leaf it was made from.
    copy->SetIsColor(texture->IsColor());
    texture->SetLeaf(k, copy);
    UpdatePreviews();
    SetLeafImage(k, LeafImage(copy));
    // Every box is filled again, since a procedural copy may now be on offer in the other rows
    // too.
    FillLeafBoxes();
    Refresh(false);
}

bool MUITextureTreePanel::RemoveLeaf(int k)
{
    // The tree always keeps one leaf.
    if (texture == nullptr || k < 0 || k >= texture->GetNumLeafs() || texture->GetNumLeafs() < 2)
        return false;
    CloseStands();
    ForgetSelection();
    if (editor != nullptr)
        editor->ShowParams(nullptr);
    // Recorded before the removal, so that the undo step can keep the tree as it was.
    BlendTreeUndoStep::Record(texture);
    const bool removed = texture->RemoveLeaf(k);
    texture->RebuildTree();
    // Removing a leaf can move the later ones to other rows, so all controls are set again,
    // whatever RemoveLeaf reported.
    Rebuild();
    SetNodePreviewFunction(nullptr);
    UpdatePreviews();
    Refresh(false);
    return removed;
}

void MUITextureTreePanel::EditBlendCurves(SimpleTexBlend* blend)
{
    auto* curved = dynamic_cast<CurveTexBlend*>(blend);
    ParamObj* curves = curved != nullptr ? curved->GetCurveObject() : nullptr;
    MainWindow* main = TheMainWindow();
    // The blend needs at least one curve, and only curve 0 is edited.
    if (curves == nullptr || curves->NumCurves() < 1 || main == nullptr || editorlinks::EditModeManager() == nullptr)
        return;
    CurveHolder* holder = curves->GetCurve(0);
    {
        const BusyScope busy;
        const wxPoint at(100, 100);
        const std::unique_ptr<VornMUICurveEditor, DialogCloser> dialog(
            main->CreateCurveEditor(holder, -1, "Curve Editor", "mui_icon_curve.sts", &at));
        if (dialog == nullptr)
            return;
        // The holder takes the edited curves only when the dialog is accepted. The block then
        // destroys the dialog and ends the busy state before the curves and previews are updated.
        if (dialog->ShowModalAtMouse())
            dialog->GetCurves(holder);
    }
    if (Core* core = GlobalCore())
        curves->Update(-1, core->BaseFunContext());
    UpdatePreviews();
}

void MUITextureTreePanel::OpenBlendGraph(SimpleTexBlend* blend)
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    Function* function = blend != nullptr ? blend->GetBlendFunction() : nullptr;
    // The mix is parameter 4, so the function must have at least five parameters.
    Param* mix = function != nullptr && function->NumParams() > 4 ? function->GetParam(4) : nullptr;
    // An editor already open on the mix is brought forward instead of opening a second one.
    if (hq == nullptr || mix == nullptr || FocusGraphEditor(mix))
        return;
    auto* procedural = dynamic_cast<ProceduralTexBlend*>(blend);
    // A procedural blend also passes the leaf of its tree to the graph editor; other blends pass
    // null.
    if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(hq->OpenEditor(VornMUIHQ::FunctionGraphEditor, nullptr, -1, -1)))
        graph->EditParam(mix, procedural != nullptr ? procedural->GetTree() : nullptr);
}
