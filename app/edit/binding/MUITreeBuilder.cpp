/*
 * Lays out rows for an object's parameters, curves, gradients and sub-plugs, and moves values
 * between rows and object. Build makes the rows once and records each with its node id; Refresh
 * then loads rows from the object and StoreValues writes them back. Connect and Disconnect handle
 * registration with the tree's control group and with the object. Rebind and ParameterSetChanged
 * point existing rows at other parameters by position, so the records must keep the order of
 * ShownParams. While parameterSetChanging is set, Refresh, StoreValues, Connect and Disconnect
 * return at once.
 */
#include "edit/binding/MUITreeBuilder.h"

#include <algorithm>
#include <utility>

#include <wx/window.h>

#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeCurveButton.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeGradientButton.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeTextureButton.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Gradient.h"
#include "edit/binding/DirectTransfer.h"
#include "edit/binding/ISubPlugHandler.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeFileText.h"
#include "edit/binding/MUITreeSubPlugBranchNode.h"
#include "edit/binding/MUITreeSubPlugLBBranchNode.h"
#include "edit/binding/MUITreeSubPrimSelect.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"
#include "shell/PreferenceSwitches.h"

namespace
{
constexpr int SeparatorWidth = 220;

// Null as well when the parent is not a tree node; PositionIn then answers -1.
VornTreeNode* TreeOf(VornNode* node) { return node ? dynamic_cast<VornTreeNode*>(node->GetParent()) : nullptr; }

// Puts a leaf at index of the tree; past the last leaf it is appended.
void PutAt(VornTreeNode* tree, VornLeafNode* leaf, int index)
{
    if (index >= tree->GetSize())
        tree->AddToEnd(leaf);
    else
        tree->AddAtPosition(leaf, index);
}

// A new row node for the control at index of the tree; past the last leaf
// it is appended.
VornMUIControlNode* InsertRow(VornTreeNode* tree, VornMUIControl* control, int index)
{
    auto* node = new VornMUIControlNode(control, tree, true);
    PutAt(tree, node, index);
    return node;
}

int PositionIn(VornTreeNode* tree, VornNode* node)
{
    // -1 stands for a null tree, a node that is no leaf, and a leaf the tree does not hold.
    auto* leaf = dynamic_cast<VornLeafNode*>(node);
    int index = -1;
    if (!tree || !leaf || !tree->GetNodePos(leaf, index))
        return -1;
    return index;
}

// The first record of the node id: its node and what it shows.
template <class Record, class Item>
bool FindRecord(const std::vector<Record>& rows, int nodeId, Item* Record::*field, VornMUIControlNode*& node,
                Item*& item)
{
    for (const Record& row : rows)
        if (row.nodeId == nodeId)
        {
            // The first match ends the search even when its item is null; the result is then false
            // although node and item have been written.
            node = row.node;
            item = row.*field;
            return node && item;
        }
    return false;
}

// The node of the record that shows the item; null for a null item.
template <class Record, class Item>
VornMUIControlNode* NodeShowing(const std::vector<Record>& rows, const Item* item, Item* Record::*field)
{
    // The item is tested because a record may itself hold null, as a curve row does for a null
    // curve; two nulls must not count as a match.
    for (const Record& row : rows)
        if (item && row.*field == item)
            return row.node;
    return nullptr;
}

// The focused edit box may take a value the core sends while it is focused.
class FocusedEditUnlock
{
public:
    // With no focus, or focus on another kind of window, the cast gives null and both ends of the
    // guard do nothing.
    FocusedEditUnlock() : edit(dynamic_cast<VornEdit*>(wxWindow::FindFocus()))
    {
        if (edit)
            edit->SetAllowChangeInFocus(true);
    }
    ~FocusedEditUnlock()
    {
        // Locks the edit remembered at construction, even if the focus has moved since.
        if (edit)
            edit->SetAllowChangeInFocus(false);
    }
    // A copy would lock the edit at its own end, while the original still needs it open.
    FocusedEditUnlock(const FocusedEditUnlock&) = delete;
    FocusedEditUnlock& operator=(const FocusedEditUnlock&) = delete;

private:
    VornEdit* edit;
};
} // namespace

MUITreeBuilder::MUITreeBuilder() = default;

MUITreeBuilder::~MUITreeBuilder()
{
    // Even in the middle of a parameter-set change the object must not keep
    // a viewer that is gone.
    parameterSetChanging = false;
    Disconnect();
    EndDrag();
    FlushRetiredNodes();
}

bool MUITreeBuilder::ShowsParam(const Param* param) const
{
    if (!param)
        return false;
    // showAll lifts the visibility and simple-mode tests but not the function test below: a hidden
    // parameter that accepts no function stays out when both options are set.
    const bool listed = showAll || (param->IsVisible() && (!IsSimpleEditMode() || param->IsBasic()));
    return listed && (!functionParamsOnly || param->AcceptsFunction());
}

// Groups -1 (ungrouped), 0, 1, ... below the group count; an object without
// grouping (a negative count) shows its ungrouped parameters only.
template <class Visit>
void MUITreeBuilder::WalkShownParams(ParamObj* object, Visit visit) const
{
    // A count of 3 visits groups -1, 0, 1 and 2; a count of -1 becomes 0 and visits group -1
    // alone.
    const int groups = std::max(object->NumGroups(), 0);
    std::vector<int> indices;
    for (int g = -1; g < groups; ++g)
    {
        indices.clear();
        // A group that cannot be listed ends the whole walk, later groups included.
        if (!object->GetParamsInGroup(g, indices))
            return;
        std::vector<Param*> shown;
        for (const int i : indices)
        {
            Param* p = object->GetParam(i);
            // Duplicates are dropped within one group; a parameter listed in two groups is passed
            // on twice.
            if (ShowsParam(p) && std::find(shown.begin(), shown.end(), p) == shown.end())
                shown.push_back(p);
        }
        // An empty group is visited too, so Build still gives it a branch and a terminator.
        visit(g, shown);
    }
}

std::vector<Param*> MUITreeBuilder::ShownParams(ParamObj* object) const
{
    // This is Build's own walk flattened, so entry i belongs to paramRows[i] as long as the same
    // parameters are shown.
    std::vector<Param*> all;
    WalkShownParams(object, [&all](int, const std::vector<Param*>& shown) {
        all.insert(all.end(), shown.begin(), shown.end());
    });
    return all;
}

void MUITreeBuilder::Build(VornNode* parent, ParamObj* object)
{
    // A second call changes nothing, whatever object it names; Rebind is the way to show another
    // one.
    if (built || !parent || !object)
        return;
    built = true;
    parentNode = parent;
    paramObj = object;
    VornTreeRootNode* root = parent->GetRoot();
    assetManager = root ? root->GetAssetManager() : nullptr;

    // Without this row nameNode stays null, and MatchRowCount then leaves no place for a name
    // ahead of the parameters.
    if (object->HasEditableName() || showAll)
    {
        auto* row = new MUITreeTextEdits(assetManager, "Name", false, PT_STRING);
        nameNode = static_cast<VornMUIControlNode*>(AddToBegin(parent, row));
        static_cast<VornStringVal*>(row)->SetValue(object->Name());
    }
    WalkShownParams(object, [this, parent, object](int group, const std::vector<Param*>& shown) {
        // Ungrouped parameters go straight under parent, and a group's rows under a branch of
        // their own.
        VornNode* under = group < 0 ? parent : AddBranchToEnd(parent, object->GetGroupName(group));
        for (Param* p : shown)
            AddParamRow(under, p);
        if (group >= 0)
            AddToEnd(under, new VornTerminatorControl());
    });
    if (!functionParamsOnly)
        AddButtonRows();
    // ApplyDisplayOrder fills places from the front, so with parent as the root this terminator
    // stays behind the rows it moves.
    AddToEnd(parent, new VornTerminatorControl());
    ApplyDisplayOrder();
    // AddParamRow makes its control without asking for the row kind; this refresh swaps in the
    // texture and function buttons where they are due.
    Refresh(-1, nullptr);
}

void MUITreeBuilder::AddParamRow(VornNode* under, Param* param)
{
    VornMUIControl* control = CreateRowControl(param);
    auto* node = static_cast<VornMUIControlNode*>(AddToEnd(under, control));
    // Both flags are false to load the control from the parameter; StoreValues passes true for the
    // other direction.
    DirectTransfer load(node, param, false);
    TransferRow(&load, false);
    paramRows.push_back({param, node->GetNodeID(), node, param->Type()});
    if (auto* fileRow = dynamic_cast<MUITreeFileText*>(control))
        fileRow->SetRowEntry(&paramRows, static_cast<int>(paramRows.size()) - 1);
}

// Curve, gradient and sub-plug rows. The material row waits for the
// material editor, which is all it opens.
void MUITreeBuilder::AddButtonRows()
{
    for (int i = 0; i < paramObj->NumCurves(); ++i)
    {
        CurveHolder* curve = paramObj->GetCurve(i);
        // A null curve still gets a row and a record, so curveRows[i] stays the row of curve i, as
        // BindOtherRows expects. Gradients below work the same way.
        auto* row = new MUITreeCurveButton(assetManager, curve ? curve->GetName() : std::string());
        auto* node = static_cast<VornMUIControlNode*>(AddToEnd(parentNode, row));
        curveRows.push_back({curve, node->GetNodeID(), node});
    }
    for (int i = 0; i < paramObj->NumGradients(); ++i)
    {
        Gradient* gradient = paramObj->GetGradient(i);
        auto* row = new MUITreeGradientButton(assetManager, gradient ? gradient->GetName() : std::string());
        auto* node = static_cast<VornMUIControlNode*>(AddToEnd(parentNode, row));
        gradientRows.push_back({gradient, node->GetNodeID(), node});
    }
    if (paramObj->ShowSubPlugsBtn())
        for (int slot = 0; slot < paramObj->NumSubPlugs(); ++slot)
            AddSubPlugRow(slot);
}

void MUITreeBuilder::AddSubPlugRow(int slot)
{
    const int kind = paramObj->SubPlugWidgetType(slot);
    const std::string name = paramObj->GetSubPlugName(slot);
    // Kinds 0 and 1 become a single leaf, kinds 2 and 3 a branch of their own; another kind adds
    // no row.
    if (kind == 0 || kind == 1)
    {
        auto* row = new MUITreeSubPrimSelect(assetManager, name, paramObj, slot, kind);
        row->SetScatterfall(scatterfall);
        VornLeafNode* node = AddToEnd(parentNode, row);
        // Here the node and the handler are two objects, the tree node and its control; for the
        // branch kinds below one branch serves as both.
        subPlugRows.push_back({paramObj, slot, node->GetNodeID(), node, row});
        return;
    }
    VornTreeNode* tree = GetTree(parentNode);
    if (kind == 2)
    {
        auto* branch = new MUITreeSubPlugBranchNode(tree, name);
        tree->AddToEnd(branch);
        // An empty slot, or a plug that is no ParamObj, gives the branch a null object.
        branch->SetParamObj(dynamic_cast<ParamObj*>(paramObj->GetSubPlug(slot)));
        subPlugRows.push_back({paramObj, slot, branch->GetNodeID(), branch, branch});
    }
    else if (kind == 3)
    {
        auto* branch = new MUITreeSubPlugLBBranchNode(tree, name);
        tree->AddToEnd(branch);
        branch->SetSubPlugSlot(paramObj, slot);
        branch->CreateListBox();
        subPlugRows.push_back({paramObj, slot, branch->GetNodeID(), branch, branch});
    }
}

void MUITreeBuilder::ApplyDisplayOrder()
{
    ParamObj::DisplayList order = paramObj->GetStackDisplayList();
    // Without a display list the rows keep the order Build gave them.
    if (order.empty())
        return;
    // A row is placed once, at its first mention; every separator is drawn.
    ParamObj::DisplayList unique;
    for (const auto& item : order)
        if (item.first == ParamObj::ITEM_SEPARATOR || std::find(unique.begin(), unique.end(), item) == unique.end())
            unique.push_back(item);

    // Places count from the front of the root, and listed items are moved there one by one. With
    // rows N, A, B, T and the list B, separator, A: B goes to 0, the separator to 1, and A, by now
    // at 3, to 2. The result is B, separator, A, N, T: unlisted rows follow in their old order.
    VornTreeNode* container = parentNode->GetRoot();
    int next = 0;
    for (const auto& [kind, index] : unique)
    {
        if (kind == ParamObj::ITEM_SEPARATOR)
        {
            Color colour(0.5, 0.5, 0.5);
            GlobalAssetManager.GetColour("mui_curveedit_treesep_col", colour);
            InsertRow(container, new MUITreeSeperator(SeparatorWidth, colour), next++);
            continue;
        }
        // The list's item kinds are used directly as FindNode kinds, so the two sets of numbers
        // must agree. A row inside a group branch is not in the root itself, gets -1 and stays
        // where it is.
        const int at = PositionIn(container, FindNode(kind, index));
        if (at < 0)
            continue;
        VornLeafNode* taken = nullptr;
        // The position is looked up anew for each item because earlier moves have shifted the
        // rows.
        container->RemoveAtPosition(taken, at);
        PutAt(container, taken, next++);
    }
}

void MUITreeBuilder::Refresh(int index, bool* needsLayout)
{
    if (parameterSetChanging || !paramObj)
        return;
    // A parameter index such as 5 leaves the name alone, though it reloads all parameter rows
    // below.
    if (index == -1 || index == -2)
        if (auto* name = NameRow())
            name->SetValue(paramObj->Name());
    bool changed = false;
    if (index >= -1)
    {
        // A replacement refreshes the row it made, so walk by position.
        for (std::size_t i = 0; i < paramRows.size(); ++i)
        {
            ParamRow& row = paramRows[i];
            const int kind = RowKind(row.param);
            VornMUIControl* control = row.node->GetVornMUIControl();
            const bool texture = dynamic_cast<MUITreeTextureButton*>(control) != nullptr;
            const bool function = dynamic_cast<MUITreeFunctionButton*>(control) != nullptr;
            // A control is replaced when it does not fit the kind: a plain row must hold neither
            // button, a texture or function row its own. A parameter that gained a texture since
            // the last refresh has kind RowTexture over, say, an edit box, and is swapped. A
            // fitting control is kept and just reloaded.
            if ((kind == RowPlain && (texture || function)) || (kind == RowTexture && !texture) ||
                (kind == RowFunction && !function))
            {
                ReplaceRow(kind, row);
                changed = true;
            }
            OfferSources(paramRows[i]);
            // With a texture leaf the row shows that leaf's value, without one the value beneath
            // all masks. When there is no such parameter the row keeps what it shows.
            if (Param* target = ResolveLeafParam(paramRows[i].param, texLeaf))
            {
                DirectTransfer load(paramRows[i].node, target, false);
                TransferRow(&load, false);
            }
        }
    }
    // The handlers get the index as it came, -2 included, and may ask for a layout through
    // changed.
    for (const SubPlugRow& row : subPlugRows)
        row.handler->Refresh(index, &changed);
    if (!changed)
        return;
    if (needsLayout)
        *needsLayout = true;
    else
        LayOutTree();
}

void MUITreeBuilder::ReplaceRow(int kind, ParamRow& row)
{
    SwapRowNode(row, MakeKindControl(kind, row.param));
}

VornMUIControl* MUITreeBuilder::MakeKindControl(int kind, Param* param) const
{
    if (kind == RowTexture)
        return new MUITreeTextureButton(assetManager, param->GetName(), true);
    if (kind == RowFunction)
        return new MUITreeFunctionButton(assetManager, param->GetName(), true);
    return CreateRowControl(param);
}

// The old node is retired, not deleted: the hint that led here may still be
// running inside its control.
VornMUIControlNode* MUITreeBuilder::SwapRowNode(ParamRow& row, VornMUIControl* control)
{
    VornTreeNode* tree = TreeOf(row.node);
    const int at = PositionIn(tree, row.node);
    // A row with no place in a tree cannot be swapped. The new control has not been put in a tree
    // yet, so it is deleted here, and the record keeps its old node.
    if (at < 0)
    {
        delete control;
        return row.node;
    }
    // The hidden old control can no longer end its drag.
    if (row.nodeId == changingNodeId)
    {
        EndDrag();
        // Back to its starting value, which stands for no row being changed.
        changingNodeId = -2;
    }
    VornLeafNode* taken = nullptr;
    tree->RemoveAtPosition(taken, at);
    retiredNodes.push_back(row.node);
    VornMUIControlNode* node = InsertRow(tree, control, at);
    row.node = node;
    // FindParamRow and OwnsNode look rows up by this id, so it has to change together with the
    // node.
    row.nodeId = node->GetNodeID();
    return node;
}

void MUITreeBuilder::FlushRetiredNodes()
{
    std::vector<VornMUIControlNode*> doomed;
    // The list is emptied before the first delete, so a call that comes back here from a
    // destructor finds nothing to delete twice.
    doomed.swap(retiredNodes);
    for (VornMUIControlNode* node : doomed)
        delete node;
}

void MUITreeBuilder::LayOutTree()
{
    VornTreeRootNode* root = parentNode ? parentNode->GetRoot() : nullptr;
    if (VornMainMUITreeControl* panel = root ? root->GetTreeControl() : nullptr)
        panel->RefreshTree();
}

VornControlGroup* MUITreeBuilder::TreeGroup() const
{
    // Null before Build and for a tree without a panel; Connect and Disconnect then skip the
    // group.
    VornTreeRootNode* root = parentNode ? parentNode->GetRoot() : nullptr;
    VornMainMUITreeControl* panel = root ? root->GetTreeControl() : nullptr;
    return panel ? panel->GetTreeControlGroup() : nullptr;
}

VornStringVal* MUITreeBuilder::NameRow() const
{
    return nameNode ? dynamic_cast<VornStringVal*>(nameNode->GetVornMUIControl()) : nullptr;
}

void MUITreeBuilder::StoreValues()
{
    if (parameterSetChanging || !paramObj)
        return;
    if (VornStringVal* name = NameRow())
    {
        std::string text;
        name->GetValue(text);
        // An empty name box leaves the object's name as it was.
        if (!text.empty())
            paramObj->SetName(text);
    }
    // The target is found the same way as in Refresh, so a value shown for a leaf goes back to
    // that leaf's input and not to the base parameter.
    for (const ParamRow& row : paramRows)
        if (Param* target = ResolveLeafParam(row.param, texLeaf))
        {
            DirectTransfer store(row.node, target, true);
            TransferRow(&store, true);
        }
    for (const SubPlugRow& row : subPlugRows)
        row.handler->StoreValues();
}

void MUITreeBuilder::Connect(bool flushRetired)
{
    if (parameterSetChanging)
        return;
    // Rebind passes true. ParameterSetChanged passes false, so the rows it has just retired
    // outlive this call.
    if (flushRetired)
        FlushRetiredNodes();
    if (!built)
        return;
    VornControlGroup* group = TreeGroup();
    // The check keeps a repeated Connect from registering twice with the group.
    if (group && !group->CurrentlyRegistered(this))
        group->Register(this);
    if (paramObj)
        paramObj->RegisterCallback(this);
    for (const SubPlugRow& row : subPlugRows)
        row.handler->Connect(flushRetired);
}

void MUITreeBuilder::Disconnect()
{
    // The registrations stay while the parameter set changes, so the object can still reach this
    // viewer with ParameterSetChanged.
    if (parameterSetChanging)
        return;
    FlushRetiredNodes();
    if (!built)
        return;
    VornControlGroup* group = TreeGroup();
    if (group && group->CurrentlyRegistered(this))
        group->DeRegister(this);
    if (paramObj && paramObj->CurrentlyRegistered(this))
        paramObj->DeRegisterCallback(this);
    for (const SubPlugRow& row : subPlugRows)
        row.handler->Disconnect();
}

bool MUITreeBuilder::IsConnected() const
{
    VornControlGroup* group = TreeGroup();
    // Being connected is judged by the control group alone; the registration with the object is
    // not asked about.
    return built && parentNode && group && group->CurrentlyRegistered(const_cast<MUITreeBuilder*>(this));
}

bool MUITreeBuilder::CanRebind(ParamObj* object) const
{
    if (!paramObj || !object || texLeaf || parameterSetChanging)
        return false;
    // The same object passes even with leaf masks. Another one needs both objects free of masks
    // and an equal ObjectID, which is the test that the existing rows fit it.
    if (object == paramObj)
        return true;
    if (HasLeafMaskedParam(paramObj) || HasLeafMaskedParam(object))
        return false;
    return paramObj->ObjectID() == object->ObjectID();
}

bool MUITreeBuilder::Rebind(ParamObj* object)
{
    if (!paramObj)
        return false;
    // The current object counts as success even with a texture leaf set, where CanRebind would
    // refuse.
    if (object == paramObj)
        return true;
    if (!CanRebind(object))
        return false;
    const bool wasConnected = IsConnected();
    if (wasConnected)
        Disconnect();
    EndDrag();
    // Rows are stored while paramObj is still the old object; after the switch the name box would
    // rename the new one.
    StoreValues();
    paramObj->Update(-1, BaseContext());
    paramObj = object;
    const std::vector<Param*> shown = ShownParams(object);
    // Rows and parameters pair by position, which works because ShownParams walks the groups in
    // the order Build used.
    for (std::size_t i = 0; i < paramRows.size() && i < shown.size(); ++i)
    {
        paramRows[i].param = shown[i];
        paramRows[i].type = shown[i]->Type();
    }
    if (!functionParamsOnly)
        BindOtherRows(object);
    // Loads the new object's values and swaps the rows whose kind differs between the two objects.
    Refresh(-1, nullptr);
    if (wasConnected)
        Connect(true);
    return true;
}

void MUITreeBuilder::BindOtherRows(ParamObj* object)
{
    // Rows are repointed by position; none is added or removed here.
    for (std::size_t i = 0; i < curveRows.size(); ++i)
        curveRows[i].curve = object->GetCurve(static_cast<int>(i));
    for (std::size_t i = 0; i < gradientRows.size(); ++i)
        gradientRows[i].gradient = object->GetGradient(static_cast<int>(i));
    for (std::size_t i = 0; i < subPlugRows.size(); ++i)
    {
        subPlugRows[i].owner = object;
        subPlugRows[i].slot = static_cast<int>(i);
        subPlugRows[i].handler->SetSubPlugSlot(object, static_cast<int>(i));
    }
}

bool MUITreeBuilder::OwnsNode(int nodeId) const
{
    // A negative id, such as the idle -2 of changingNodeId, belongs to no row.
    if (nodeId < 0)
        return false;
    const auto has = [nodeId](const auto& rows) {
        return std::any_of(rows.begin(), rows.end(), [nodeId](const auto& r) { return r.nodeId == nodeId; });
    };
    return has(paramRows) || has(curveRows) || has(gradientRows) || has(subPlugRows) ||
           (nameNode && nameNode->GetNodeID() == nodeId) || (materialNode && materialNode->GetNodeID() == nodeId);
}

VornNode* MUITreeBuilder::FindNode(int kind, int index) const
{
    if (!paramObj)
        return nullptr;
    switch (kind)
    {
    case NodeName:
        return nameNode;
    case NodeParam:
        // The index is turned into the object's parameter first and the record is searched by that
        // pointer, so a parameter without a row gives null.
        return NodeShowing(paramRows, index < paramObj->NumParams() ? paramObj->GetParam(index) : nullptr,
                           &ParamRow::param);
    case NodeCurve:
        return NodeShowing(curveRows,
                           index >= 0 && index < paramObj->NumCurves() ? paramObj->GetCurve(index) : nullptr,
                           &CurveRow::curve);
    case NodeGradient:
        return NodeShowing(gradientRows,
                           index >= 0 && index < paramObj->NumGradients() ? paramObj->GetGradient(index) : nullptr,
                           &GradientRow::gradient);
    case NodeSubPlug:
        // Sub-plugs are matched by slot and not by what is plugged in, so the row of an empty slot
        // is found too.
        for (const SubPlugRow& row : subPlugRows)
            if (index < paramObj->NumSubPlugs() && row.slot == index)
                return row.node;
        return nullptr;
    default:
        return nullptr;
    }
}

bool MUITreeBuilder::FindParamRow(int nodeId, VornMUIControlNode*& node, Param*& param) const
{
    return FindRecord(paramRows, nodeId, &ParamRow::param, node, param);
}

bool MUITreeBuilder::FindCurveRow(int nodeId, VornMUIControlNode*& node, CurveHolder*& curve) const
{
    return FindRecord(curveRows, nodeId, &CurveRow::curve, node, curve);
}

bool MUITreeBuilder::FindGradientRow(int nodeId, VornMUIControlNode*& node, Gradient*& gradient) const
{
    return FindRecord(gradientRows, nodeId, &GradientRow::gradient, node, gradient);
}

void MUITreeBuilder::HaveChanged(int index)
{
    if (parameterSetChanging)
        return;
    // The guard has to live until the function returns, so that a focused edit box accepts the
    // value Refresh loads.
    const FocusedEditUnlock unlock;
    Refresh(index, nullptr);
    // After a change of the whole object each handler is given its slot again; the index of a
    // single parameter does not lead to this.
    if (index == -1)
        for (const SubPlugRow& row : subPlugRows)
            row.handler->SetSubPlugSlot(row.owner, row.slot);
}

void MUITreeBuilder::Destroying()
{
    // Disconnect comes before paramObj is cleared because it deregisters through that pointer. The
    // rows stay in the tree, but with a null object Refresh and StoreValues do nothing.
    Disconnect();
    EndDrag();
    paramObj = nullptr;
    texLeaf = nullptr;
}

UI_VIEWER_TYPE MUITreeBuilder::Type() { return UIV_PARAM_TREE; }

// From here to ParameterSetChanged the rows' parameter pointers may be stale, so the flag keeps
// Refresh and StoreValues from using them.
void MUITreeBuilder::PrepareForParameterSetChange(ParamObj*) { parameterSetChanging = true; }

void MUITreeBuilder::ParameterSetChanged(ParamObj* object)
{
    // Cleared ahead of the early returns, which would otherwise leave the builder blocked for
    // good; Disconnect below also does nothing while it is set.
    parameterSetChanging = false;
    if (texLeaf || !paramObj || !object || HasLeafMaskedParam(paramObj) || HasLeafMaskedParam(object))
        return;
    const bool wasConnected = IsConnected();
    if (wasConnected)
        Disconnect();
    EndDrag();
    const std::vector<Param*> shown = ShownParams(object);
    bool replaced = false;
    for (std::size_t j = 0; j < paramRows.size() && j < shown.size(); ++j)
    {
        ParamRow& row = paramRows[j];
        // The type is compared as well as the pointer: a parameter at the same address may have
        // changed its type and then needs another control.
        if (row.param == shown[j] && row.type == shown[j]->Type())
            continue;
        row.param = shown[j];
        row.type = shown[j]->Type();
        SwapRowNode(row, MakeKindControl(RowKind(row.param), row.param));
        replaced = true;
    }
    // MatchRowCount stands first because it has to run in any case; the other way round, a true
    // replaced would skip it.
    replaced = MatchRowCount(shown) || replaced;
    if (!functionParamsOnly)
        BindOtherRows(object);
    if (replaced)
        parentNode->GetRoot()->Refresh();
    Refresh(-1, nullptr);
    if (wasConnected)
        Connect(false);
}

// The object now shows more or fewer parameters: rows past the new count
// are retired, and new parameters get rows after the last parameter row.
bool MUITreeBuilder::MatchRowCount(const std::vector<Param*>& shown)
{
    if (paramRows.size() == shown.size())
        return false;
    // Rows leave from the back, so the remaining records keep their positions. With 5 rows and 3
    // parameters, records 4 and 3 go.
    while (paramRows.size() > shown.size())
    {
        VornMUIControlNode* node = paramRows.back().node;
        VornTreeNode* tree = TreeOf(node);
        VornLeafNode* taken = nullptr;
        if (tree && tree->RemoveAtPosition(taken, PositionIn(tree, node)))
            retiredNodes.push_back(node);
        paramRows.pop_back();
    }
    for (std::size_t j = paramRows.size(); j < shown.size(); ++j)
    {
        VornNode* last = paramRows.empty() ? nullptr : paramRows.back().node;
        // A new row joins the tree of the last parameter row, which may be a group's branch, right
        // behind it: a last row at 4 gives 5. With no row left it goes to the top level, at 1
        // below the name row or at 0 without one.
        VornTreeNode* tree = last ? TreeOf(last) : GetTree(parentNode);
        const int at = last ? PositionIn(tree, last) + 1 : (nameNode ? 1 : 0);
        VornMUIControl* control = MakeKindControl(RowKind(shown[j]), shown[j]);
        VornMUIControlNode* node = InsertRow(tree, control, at);
        // The row has no value yet; the Refresh at the end of ParameterSetChanged loads it.
        paramRows.push_back({shown[j], node->GetNodeID(), node, shown[j]->Type()});
    }
    return true;
}
