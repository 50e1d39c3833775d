#pragma once

#include <vector>

#include "VornUI/MessageReceiver.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/ParamObjUICallback.h"
#include "edit/binding/SavedValue.h"

class AssetManager;
class CurveHolder;
class FunctionButtonPushHint;
class Gradient;
class HelperObject;
class ISubPlugHandler;
class MUITextureFunction;
class Param;
class ParamObj;
class ValueTransferer;
class VornControl;
class VornControlGroup;
class VornControlHint;
class VornMUIControl;
class VornMUIControlNode;
class VornNode;
class VornStringVal;

// Fills a tree of parameter rows for one object and keeps rows and
// parameters in step both ways: the core tells it of changes to the object
// (as a viewer), and the rows' hints reach it through the tree panel's
// control group. A user's change becomes an undoable change of the
// parameter; buttons open the editors that drive a parameter.
//
// The tree owns the row controls; the builder owns only the rows it has
// taken out of the tree, until the next hint deletes them (a row may be
// replaced from inside its own hint).
class MUITreeBuilder : public MessageReceiver, public ParamObjUICallback
{
public:
    // Where a parameter's value comes from, as its row shows it.
    static constexpr int RowPlain = 0;
    static constexpr int RowTexture = 1;
    static constexpr int RowFunction = 2;

    // Kinds of FindNode.
    static constexpr int NodeName = 0;
    static constexpr int NodeParam = 1;
    static constexpr int NodeCurve = 2;
    static constexpr int NodeGradient = 3;
    static constexpr int NodeSubPlug = 4;

    struct ParamRow
    {
        Param* param;
        int nodeId;
        VornMUIControlNode* node;
        PTYPE type;
    };
    struct CurveRow
    {
        CurveHolder* curve;
        int nodeId;
        VornMUIControlNode* node;
    };
    struct GradientRow
    {
        Gradient* gradient;
        int nodeId;
        VornMUIControlNode* node;
    };
    struct SubPlugRow
    {
        ParamObj* owner;
        int slot;
        int nodeId;
        VornNode* node;
        ISubPlugHandler* handler;
    };

    MUITreeBuilder();
    MUITreeBuilder(const MUITreeBuilder&) = delete;
    MUITreeBuilder& operator=(const MUITreeBuilder&) = delete;
    // Disconnects and deletes the retired rows; leaves its rows in the tree.
    ~MUITreeBuilder() override;

    // Options, set between construction and Build.
    void SetShowAll(bool flag) { showAll = flag; }
    void SetFunctionParamsOnly(bool flag) { functionParamsOnly = flag; }
    void SetTexLeaf(MUITextureFunction* leaf) { texLeaf = leaf; }
    void SetTextureEditFlag(bool flag) { textureEditFlag = flag; }
    void SetScatterfall(HelperObject* object) { scatterfall = object; }

    // Builds the rows under parent (a tree panel's root or a branch). Once.
    void Build(VornNode* parent, ParamObj* object);
    void Connect(bool flushRetired);
    void Disconnect();
    bool IsConnected() const;
    // Writes every row's value into the object (clamped, no undo).
    void StoreValues();
    // Reloads rows: index -1 or a parameter index every row, -2 the name row
    // only. With needsLayout it is set when rows were replaced, else the
    // tree is laid out here.
    void Refresh(int index, bool* needsLayout);
    bool CanRebind(ParamObj* object) const;
    // Shows another object of the same kind in the same rows.
    bool Rebind(ParamObj* object);
    bool OwnsNode(int nodeId) const;
    VornNode* FindNode(int kind, int index) const;

    // Which row a parameter gets, its control and its transfer.
    int RowKind(Param* param) const;
    VornMUIControl* CreateRowControl(Param* param) const;
    bool TransferRow(ValueTransferer* transfer, bool toParam) const;

    // Hints of the rows.
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void OnFunctionButton(FunctionButtonPushHint* hint);
    void ConvertTextureToFunction(Param* param);

    // Viewer of the object.
    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override {}
    void LooseFocus() override {}
    UI_VIEWER_TYPE Type() override;
    void PrepareForParameterSetChange(ParamObj* object) override;
    void ParameterSetChanged(ParamObj* object) override;

    bool FindParamRow(int nodeId, VornMUIControlNode*& node, Param*& param) const;
    bool FindCurveRow(int nodeId, VornMUIControlNode*& node, CurveHolder*& curve) const;
    bool FindGradientRow(int nodeId, VornMUIControlNode*& node, Gradient*& gradient) const;

    ParamObj* GetParamObj() const { return paramObj; }
    const std::vector<ParamRow>& GetParamRows() const { return paramRows; }
    VornMUIControlNode* GetNameNode() const { return nameNode; }
    bool IsBuilt() const { return built; }

private:
    // Build's walk of the shown parameters, group by group.
    bool ShowsParam(const Param* param) const;
    template <class Visit>
    void WalkShownParams(ParamObj* object, Visit visit) const;
    std::vector<Param*> ShownParams(ParamObj* object) const;
    void AddParamRow(VornNode* under, Param* param);
    void AddButtonRows();
    void AddSubPlugRow(int slot);
    void ApplyDisplayOrder();
    void BindOtherRows(ParamObj* object);
    bool MatchRowCount(const std::vector<Param*>& shown);
    VornControlGroup* TreeGroup() const;
    VornStringVal* NameRow() const;

    // Replaces row's control by a new one of the kind, at the same place.
    void ReplaceRow(int kind, ParamRow& row);
    VornMUIControl* MakeKindControl(int kind, Param* param) const;
    // What the row's function button offers: only the sources the program
    // can open an editor for.
    void OfferSources(const ParamRow& row) const;
    VornMUIControlNode* SwapRowNode(ParamRow& row, VornMUIControl* control);
    void FlushRetiredNodes();
    void LayOutTree();

    // Value hints.
    void OnNameChanged();
    void OnValueChanged(int nodeId);
    void OnValueChanging(int nodeId);
    // Submits the row's value to the parameter, or to its base parameter
    // when it is leaf-masked; saveFirst takes the old value from the
    // parameter first. The core's message is what updates the object and
    // tells its viewers, this builder among them.
    void Submit(VornMUIControlNode* node, Param* param, bool undoable, bool saveFirst);
    // Lets texture work run again and leaves the busy state a drag entered;
    // every way a drag can end comes here.
    void EndDrag();
    // Button hints.
    void OnButtonPush(int nodeId);
    void OpenColourDialog(VornMUIControlNode* node, Param* param);
    void OpenGradientDialog(VornMUIControlNode* node, Gradient* gradient);
    void OpenCurveDialog(VornMUIControlNode* node, CurveHolder* curves);
    void AnnounceDialogEdit();
    void OpenFunctionEditor(Param* param);

    std::vector<ParamRow> paramRows;
    std::vector<CurveRow> curveRows;
    std::vector<GradientRow> gradientRows;
    std::vector<SubPlugRow> subPlugRows;
    VornMUIControlNode* nameNode = nullptr;
    VornMUIControlNode* materialNode = nullptr;
    std::vector<VornMUIControlNode*> retiredNodes;
    ParamObj* paramObj = nullptr;
    AssetManager* assetManager = nullptr;
    VornNode* parentNode = nullptr;
    bool built = false;
    int changingNodeId = -2;
    bool parameterSetChanging = false;
    SavedValue savedValue;
    // What the drag in progress holds: texture work held back, busy state.
    bool holdsTextures = false;
    bool holdsBusy = false;
    bool showAll = false;
    bool functionParamsOnly = false;
    MUITextureFunction* texLeaf = nullptr;
    bool textureEditFlag = false;
    HelperObject* scatterfall = nullptr;
};
