// What the builder does with the hints its rows post: value changes become
// undoable messages to the core, buttons open editors and dialogs.
#include "edit/binding/MUITreeBuilder.h"

#include <memory>
#include <set>
#include <vector>

#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/MUITreeTextureButton.h"
#include "VornUI/NodeButtonPushHint.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/ValInterface.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/LiveTransfer.h"
#include "edit/panels/VornMUIHQ.h"
#include "graph/GraphEditorLinks.h"
#include "graph/VornPUIGraphEdit.h"
#include "curveeditors/VornMUICurveEditor.h"
#include "gradienteditors/VornMUIGradientEditor.h"
#include "materialeditors/TextureEditorLinks.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "shell/MainWindow.h"
#include "shell/BusyScope.h"
#include "shell/VornApp.h"

namespace
{
constexpr int NoDrag = -2;
constexpr int ChoosePlain = 0;
constexpr int ChooseTexture = 1;
constexpr int ChooseFunction = 2;

FunContext* HintFunContext() { return GlobalCore() ? GlobalCore()->BaseFunContext() : nullptr; }

VornMUIHQ* EditModeManager()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app ? app->GetMainWindow() : nullptr;
    return main ? main->GetMUIHQ() : nullptr;
}

int HintNodeId(VornControlHint* hint)
{
    if (auto* h = dynamic_cast<NodeChangedHint*>(hint))
        return h->nodeId;
    if (auto* h = dynamic_cast<NodeChangingHint*>(hint))
        return h->nodeId;
    if (auto* h = dynamic_cast<NodeButtonPushHint*>(hint))
        return h->nodeId;
    if (auto* h = dynamic_cast<FunctionButtonPushHint*>(hint))
        return h->nodeId;
    return -1;
}

// A modal dialog window is destroyed, not deleted.
struct DialogCloser
{
    void operator()(VornMUIBaseDialogEdit* dialog) const { dialog->Destroy(); }
};

// A function whose curves changed tells every parameter it drives, through
// the chain of functions down to the objects the view draws, as a value
// change of theirs would: a planet driven by it then makes its ground anew.
void TellDependents(ParamObj* changed)
{
    std::vector<Function*> pending;
    if (auto* f = dynamic_cast<Function*>(changed))
        pending.push_back(f);
    std::set<Function*> walked(pending.begin(), pending.end());
    while (!pending.empty())
    {
        Function* f = pending.back();
        pending.pop_back();
        for (Param* user : f->Users())
        {
            ParamObj* owner = user != nullptr ? user->GetOwner() : nullptr;
            if (owner == nullptr)
                continue;
            owner->Update(owner->FindParamFromPtr(user), HintFunContext());
            if (auto* next = dynamic_cast<Function*>(owner); next != nullptr && walked.insert(next).second)
                pending.push_back(next);
        }
    }
}

// A button switched off while the modal dialog its press opened runs. The
// dialog takes the release of that press; a disabled button forgets the
// press, so the next one is not taken for the same.
class DisabledScope
{
public:
    explicit DisabledScope(VornControl* button)
        : control(button && button->GetEnabled() ? button : nullptr),
          alive(control ? control->Watch() : std::weak_ptr<const char>())
    {
        if (control)
            control->SetEnabled(false);
    }
    ~DisabledScope()
    {
        if (control && !alive.expired())
            control->SetEnabled(true);
    }
    DisabledScope(const DisabledScope&) = delete;
    DisabledScope& operator=(const DisabledScope&) = delete;

private:
    VornControl* control;
    std::weak_ptr<const char> alive;
};
} // namespace

void MUITreeBuilder::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (!EditModeManager() || parameterSetChanging)
        return;
    FlushRetiredNodes();
    if (!built)
        return;
    const int id = HintNodeId(hint);
    if (!OwnsNode(id))
        return;
    if (dynamic_cast<NodeChangedHint*>(hint))
    {
        if (nameNode && (id == nameNode->GetNodeID() || source == nameNode->GetVornMUIControl()))
            OnNameChanged();
        else
            OnValueChanged(id);
    }
    else if (dynamic_cast<NodeChangingHint*>(hint))
        OnValueChanging(id);
    else if (dynamic_cast<NodeButtonPushHint*>(hint))
        OnButtonPush(id);
    else if (auto* choice = dynamic_cast<FunctionButtonPushHint*>(hint))
        OnFunctionButton(choice);
}

// An empty name is refused: the row shows the old name again. A new name is
// saved with the planet, so it marks the planet changed.
void MUITreeBuilder::OnNameChanged()
{
    VornStringVal* row = NameRow();
    if (!row || !paramObj)
        return;
    std::string text;
    row->GetValue(text);
    if (text.empty())
    {
        row->SetValue(paramObj->Name());
        return;
    }
    if (text != paramObj->Name())
        GlobalCore()->SetModified(true);
    paramObj->SetName(text);
    paramObj->NotifyUIObserversOfChange(GetMemberID(), -2);
    paramObj->TellDependedOnBy(DependMessage(0), HintFunContext());
}

void MUITreeBuilder::OnValueChanged(int nodeId)
{
    if (texLeaf)
        return;
    VornMUIControlNode* node = nullptr;
    Param* param = nullptr;
    if (changingNodeId == NoDrag)
    {
        if (FindParamRow(nodeId, node, param))
            Submit(node, param, true, true);
        return;
    }
    if (changingNodeId != nodeId)
        return;
    EndDrag();
    if (FindParamRow(nodeId, node, param))
        Submit(node, param, true, false);
    changingNodeId = NoDrag;
}

void MUITreeBuilder::OnValueChanging(int nodeId)
{
    if (texLeaf)
        return;
    VornMUIControlNode* node = nullptr;
    Param* param = nullptr;
    if (changingNodeId == NoDrag)
    {
        changingNodeId = nodeId;
        GlobalCore()->EnableTextureUpdate(0);
        holdsTextures = true;
        if (!FindParamRow(nodeId, node, param))
            return;
        if (!param->UpdateOnChange())
        {
            // The core stays frozen and the view paused until the drag ends.
            GetVornApp()->BeginBusy();
            holdsBusy = true;
        }
        Submit(node, param, false, true);
        return;
    }
    if (changingNodeId == nodeId && FindParamRow(nodeId, node, param))
        Submit(node, param, false, false);
}

void MUITreeBuilder::Submit(VornMUIControlNode* node, Param* param, bool undoable, bool saveFirst)
{
    const bool masked = IsLeafMasked(param);
    Param* target = masked ? ResolveLeafParam(param, nullptr) : param;
    ParamObj* owner = masked ? (target ? target->GetOwner() : nullptr) : paramObj;
    if (!target || !owner)
        return;
    // A leaf-masked parameter's every message carries the value from just
    // before it.
    if (saveFirst || masked)
        savedValue.Save(target);
    LiveTransfer transfer(node, owner, owner->FindParamFromPtr(target), undoable, undoable, &savedValue);
    TransferRow(&transfer, true);
}

void MUITreeBuilder::EndDrag()
{
    if (holdsTextures && GlobalCore())
        GlobalCore()->EnableTextureUpdate(1);
    if (holdsBusy && GetVornApp())
        GetVornApp()->EndBusy();
    holdsTextures = false;
    holdsBusy = false;
}

// Texture rows lead to the texture editor, function rows to the graph
// editor, colour swatches, curves and gradients to their dialogs.
void MUITreeBuilder::OnButtonPush(int nodeId)
{
    VornMUIControlNode* node = nullptr;
    Gradient* gradient = nullptr;
    if (FindGradientRow(nodeId, node, gradient))
    {
        OpenGradientDialog(node, gradient);
        return;
    }
    CurveHolder* curves = nullptr;
    if (FindCurveRow(nodeId, node, curves))
    {
        OpenCurveDialog(node, curves);
        return;
    }
    Param* param = nullptr;
    if (!FindParamRow(nodeId, node, param))
        return;
    VornMUIControl* control = node->GetVornMUIControl();
    if (dynamic_cast<MUITreeTextureButton*>(control))
    {
        OpenTextureEditor(param, dynamic_cast<MUITextureLeaf*>(texLeaf), textureEditFlag, false);
        return;
    }
    if (dynamic_cast<MUITreeFunctionButton*>(control))
        OpenFunctionEditor(param);
    else if (param->EffectiveWidget() == WIDGET_COLORSWATCH)
        OpenColourDialog(node, param);
}

// An open graph editor on the parameter comes forward; otherwise a new one
// edits it, without a leaf (a leaf's own value is the texture editor's).
void MUITreeBuilder::OpenFunctionEditor(Param* param)
{
    VornMUIHQ* hq = EditModeManager();
    if (!hq || FocusGraphEditor(param))
        return;
    if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(hq->OpenEditor(VornMUIHQ::FunctionGraphEditor, nullptr, -1, -1)))
        graph->EditParam(param, nullptr);
}

void MUITreeBuilder::OpenColourDialog(VornMUIControlNode* node, Param* param)
{
    VornMUIHQ* hq = EditModeManager();
    if (texLeaf || !hq)
        return;
    const BusyScope busy;
    const bool masked = IsLeafMasked(param);
    Param* target = ResolveLeafParam(param, nullptr);
    ParamObj* owner = masked ? (target ? target->GetOwner() : nullptr) : paramObj;
    if (!target || !owner)
        return;
    const std::unique_ptr<VornMUIColourPicker, DialogCloser> picker(hq->CreateColourPicker(-1, wxPoint(100, 100)));
    if (!picker)
        return;
    picker->SetColour(target->GetColor(HintFunContext()));
    Color minimum;
    Color maximum;
    target->GetRange(minimum, maximum);
    picker->GetPicker()->SetRange(minimum, maximum);
    auto* swatchRow = dynamic_cast<MUITreeSubPrimBase*>(node->GetVornMUIControl());
    const DisabledScope swatchOff(swatchRow ? swatchRow->GetPushButton() : nullptr);
    if (!picker->ShowModalAtMouse())
        return;
    const Color chosen = picker->GetColour();
    auto* row = dynamic_cast<ColorVal*>(node->GetVornMUIControl());
    if (!row)
        return;
    const Color old = target->GetColor(HintFunContext());
    row->SetValue(chosen);
    GlobalCore()->Exchange().ProcessMessage(chosen, old, owner, target, true);
}

// The dialog edits a copy; only OK writes it back, and the object's viewers
// (the 3-D view among them) then hear of the change.
void MUITreeBuilder::OpenGradientDialog(VornMUIControlNode* node, Gradient* gradient)
{
    MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr;
    if (!main || !paramObj)
        return;
    const BusyScope busy;
    const wxPoint at(100, 100);
    const std::unique_ptr<VornMUIGradientEditor, DialogCloser> editor(
        main->CreateGradientEditor(-1, "Gradient Editor", &at));
    if (!editor)
        return;
    editor->SetGradient(gradient);
    auto* row = dynamic_cast<MUITreeSubPrimBase*>(node->GetVornMUIControl());
    const DisabledScope buttonOff(row ? row->GetPushButton() : nullptr);
    if (!editor->ShowModalAtMouse())
        return;
    editor->GetGradient(gradient);
    AnnounceDialogEdit();
}

// The same for a curve row: a copy edited, written back only on OK.
void MUITreeBuilder::OpenCurveDialog(VornMUIControlNode* node, CurveHolder* curves)
{
    MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr;
    if (!main || !paramObj)
        return;
    const BusyScope busy;
    const wxPoint at(100, 100);
    const std::unique_ptr<VornMUICurveEditor, DialogCloser> editor(
        main->CreateCurveEditor(curves, -1, "Curve Editor", "mui_icon_curve.sts", &at));
    if (!editor)
        return;
    auto* row = dynamic_cast<MUITreeSubPrimBase*>(node->GetVornMUIControl());
    const DisabledScope buttonOff(row ? row->GetPushButton() : nullptr);
    if (!editor->ShowModalAtMouse())
        return;
    editor->GetCurves(curves);
    AnnounceDialogEdit();
}

// What a dialog wrote back is a change of the planet: the object's viewers
// and everything its function drives hear of it.
void MUITreeBuilder::AnnounceDialogEdit()
{
    GlobalCore()->SetModified(true);
    paramObj->UICall_Update(-1, HintFunContext(), GetMemberID());
    TellDependents(paramObj);
}

void MUITreeBuilder::OnFunctionButton(FunctionButtonPushHint* hint)
{
    VornMUIControlNode* node = nullptr;
    Param* param = nullptr;
    if (!EditModeManager() || !FindParamRow(hint->nodeId, node, param))
        return;
    const int kind = RowKind(param);
    Param* target = ResolveLeafParam(param, texLeaf);
    switch (hint->requestedKind)
    {
    case ChoosePlain:
        if (target)
            target->SetFunction(nullptr);
        break;
    case ChooseTexture:
        CloseGraphEditor(param);
        // A plain value becomes an empty texture for the editor to build on.
        if (target && !target->HasFunction())
            PutNewTexture(target);
        OpenTextureEditor(param, dynamic_cast<MUITextureLeaf*>(texLeaf), textureEditFlag, false);
        break;
    case ChooseFunction:
        CloseTextureEditor(param, dynamic_cast<MUITextureLeaf*>(texLeaf));
        if (kind != RowPlain)
            ConvertTextureToFunction(target);
        OpenFunctionEditor(param);
        break;
    default:
        break;
    }
}

void MUITreeBuilder::ConvertTextureToFunction(Param* param)
{
    Function* texture = param ? param->GetFunction() : nullptr;
    Core* core = GlobalCore();
    if (!texture || texture->ObjectID() != MUITexture::ID || !core)
        return;
    const Param* first = texture->NumParams() > 0 ? texture->GetParam(0) : nullptr;
    Function* source = first ? first->GetFunction() : nullptr;
    if (!source)
    {
        param->SetFunction(nullptr);
        return;
    }
    const int wasLoading = core->IsLoading();
    core->SetLoading(1);
    // The copy joins the world as it is made; the world owns it.
    Plugged* copy = source->Clone(1, 1);
    core->SetLoading(wasLoading);
    auto* function = dynamic_cast<Function*>(copy);
    if (!function)
    {
        core->Delete(copy);
        return;
    }
    // A refused link leaves the copy unused in the world.
    if (!param->SetFunction(function))
        core->Delete(function);
}
