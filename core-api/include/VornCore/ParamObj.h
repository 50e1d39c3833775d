#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VornCore/CoreTypes.h"
#include "VornCore/Plugged.h"
#include "VornUtil/PTYPE.h"

class CurveHolder;
class FunContext;
class Gradient;
class MorphStateSet;
class Param;
class ParamObjUICallback;

// An object with parameters, sub-plugs and registered viewers.
//
// Parameters: a table of Param slots that the constructor sizes and fills;
// slots may be empty. The object owns and deletes its parameters.
// Sub-plugs: named slots holding other objects. A creating slot
// (SubPlugCreate 1 when the object is attached) owns its object: replacing
// it or destroying the owner deletes it. A sharing slot only refers.
// Viewers: ParamObjUICallback objects told of changes synchronously; inside a
// notification a viewer may deregister or delete itself or open others.
class ParamObj : public Plugged
{
public:
    // Kinds of rows in a display list.
    enum PARAMOBJ_ITEM : int
    {
        ITEM_NAME = 0,
        ITEM_PARAM = 1,
        ITEM_CURVE = 2,
        ITEM_GRADIENT = 3,
        ITEM_SUBPLUG = 4,
        ITEM_SEPARATOR = 5
    };
    using DisplayList = std::vector<std::pair<PARAMOBJ_ITEM, int>>;

    ParamObj();
    // Tells the viewers Destroying, drops dependency records, deletes the
    // parameters and the objects of creating slots.
    ~ParamObj() override;

    // Parameter records: u32 ParamVersion, u32 slot count, one record per slot.
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;
    int PostLoad(TList<Plugged*>* loaded) override;
    // A deep copy made through the registry by ObjectID: parameter values,
    // name, copies of creating sub-plugs, shared sub-plugs and driving
    // functions referred to as they are. The copy is in the world, or, while
    // the library-save bracket is open, in LibrarySaveObjects and out of the
    // world; the copies in its creating slots belong to their slots.
    Plugged* Clone(int a, int b) override;

    // Hooks, in the order plug-ins were built against.
    // Recompute what depends on parameter index (-1: all); the base tells
    // the viewers HaveChanged(index).
    virtual void Update(int index, FunContext* ctx);
    virtual void AnimationStart();
    virtual void AnimationUpdate(double time, FunContext* ctx);
    virtual void AnimationEnd();
    // Load calls it for a stored parameter whose slot is empty.
    virtual void CreateDefaultParameter(int index, PTYPE type);
    // Attaches (or with null clears) a slot; 0 for a slot that does not exist.
    virtual int SetSubPlug(int slot, Plugged* obj);
    // Appends what the slot accepts.
    virtual void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const;
    virtual SPWidgetType SubPlugWidgetType(int slot) const;
    // 1: the slot owns its object; 0: it refers to a world object.
    virtual int SubPlugCreate(int slot) const;
    virtual void HandleDependsOnMessage(DependMessage msg, void* sender, FunContext* ctx);
    virtual void HandleDependedOnByMessage(DependMessage msg, void* sender, FunContext* ctx);
    // Versioning of the parameter layout. Load hands a stored version other
    // than ParamVersion to OldVersionParamLoad; 0 from it means "not
    // handled" and the core reads the records by its own rules.
    virtual int ParamVersion() const;
    virtual int OldVersionParamLoad(int version, VornInputStream& in);
    virtual int OldVersionNumParams(int version) const;
    virtual int ParamVersionConvert(int version, int index) const;
    // Called by Load for every parameter it read.
    virtual void ParamPostLoad(int version, int index, Param* p);
    // Morph states: the base state and named states are copies of the
    // stored parameter values. DefineBaseState records the current values
    // as the base. DefineNamedState records them under the name (replacing
    // a state of that name); without a base state it first takes the
    // current values as the base and answers 0, else non-zero.
    virtual void DefineBaseState();
    virtual int DefineNamedState(const std::string& stateName);
    // Stored values back to the base state (nothing without one); no Update.
    virtual void RevertToBaseState();
    // Stored values to the blend: base + sum of weight * (named - base) over
    // the states the object has (numbers, vectors and colours; ints
    // rounded; a string takes the value of the heaviest state of weight at
    // least 0.5, else the base). Weights clamped to [0, 1], NaN as 0.
    // Nothing without a base state; no Update (the core updates after it).
    virtual void UpdateToMorphState(const std::vector<SceneState>& states, FunContext* ctx);
    virtual void RenderPrepare(FunContext* ctx);
    virtual void RenderEnd(FunContext* ctx);
    virtual int ShowSubPlugsBtn() const;

    // A named state (cut as the core cuts state names) goes; a rename to a
    // name the object already has replaces that state.
    virtual void DeleteMorphState(const std::string& stateName);
    virtual void UpdateNameOfMorphState(const std::string& oldName, const std::string& newName);
    // Negative: no grouping.
    virtual int NumGroups() const;
    // Parameter indices of group g, g from -1 up; false ends the walk. The
    // base puts every parameter in group -1.
    virtual bool GetParamsInGroup(int group, std::vector<int>& indices) const;
    virtual std::string GetGroupName(int group) const;
    // Display order of rows; empty: the default order.
    virtual DisplayList GetStackDisplayList() const;
    virtual int NumCurves() const;
    virtual CurveHolder* GetCurve(int i) const;
    virtual int NumGradients() const;
    virtual Gradient* GetGradient(int i) const;
    virtual void TidyUpMinderBug();

    // Parameter table.
    int NumParams() const { return static_cast<int>(params.size()); }
    Param* GetParam(int i) const;
    int FindParamFromPtr(const Param* p) const;
    // Resizes the table; slots cut off are deleted, new slots are empty.
    void SetNumParams(int n);
    // Puts p (owned from now on) into slot i, deleting what the slot held.
    void SetParam(int i, Param* p);
    // Deletes the parameter of slot i and empties the slot.
    void DeleteParam(int i);
    // Hands the parameter of slot i to the caller and empties the slot.
    std::unique_ptr<Param> TakeParam(int i);

    // Sub-plug table.
    int NumSubPlugs() const { return static_cast<int>(subPlugs.size()); }
    void SetNumSubPlugs(int n);
    Plugged* GetSubPlug(int slot) const;
    std::string GetSubPlugName(int slot) const;
    void SetSubPlugName(int slot, const std::string& slotName);
    // Whether the slot owns its current object.
    bool SubPlugOwned(int slot) const;
    // Empties the slot without deleting its object (the core uses it while
    // deleting that object) and answers the object.
    Plugged* DetachSubPlug(int slot);

    // Updates, then tells every viewer but the originator (a member id; -2
    // skips none).
    void UICall_Update(int index, FunContext* ctx, int originator);
    // Tells every viewer but the originator HaveChanged(code).
    void NotifyUIObserversOfChange(int originator, int code);
    void NotifyGainFocus();
    // Tells every viewer Destroying, once: Core::Delete calls it while the
    // object is still whole, the destructor when nobody did.
    void TellDestroying();
    // Bracket a change of the parameter set; relayed to the viewers.
    void PrepareForParameterSetChanged();
    void ParameterSetChanged();

    // Viewers. Registration assigns the viewer's member id (counting from 0
    // per object); registering twice keeps one entry.
    void RegisterCallback(ParamObjUICallback* cb);
    void DeRegisterCallback(ParamObjUICallback* cb);
    bool CurrentlyRegistered(const ParamObjUICallback* cb) const;
    std::vector<ParamObjUICallback*> GetCallbacksOfType(int kind) const;
    int NumCallbacks() const { return static_cast<int>(viewers.size()); }

    // Dependency records: this object depends on obj.
    // True when obj depends (directly or not) on this object, so that adding
    // the record would close a cycle; also true for obj == this.
    bool CheckDependsOnCycle(const ParamObj* obj) const;
    // 0 when refused (a cycle); 1 when recorded or already present.
    int AddDependsOn(ParamObj* obj);
    void RemoveDependsOn(ParamObj* obj);
    const std::vector<ParamObj*>& DependsOn() const { return dependsOn; }
    const std::vector<ParamObj*>& DependedOnBy() const { return dependedOnBy; }
    // Sends msg to every object depending on this one.
    void TellDependedOnBy(DependMessage msg, FunContext* ctx);
    // Sends msg to every object this one depends on.
    void TellDependsOn(DependMessage msg, FunContext* ctx);

    // Counts the base Update calls: what caches built from the object's
    // values compare to see that they are stale.
    unsigned long ChangeCount() const { return changeCount; }

    // The editable-name (name row) flag.
    int HasEditableName() const { return editableName; }
    void SetEditableName(int v) { editableName = v; }

    bool HasBaseState() const;
    bool HasMorphState(const std::string& stateName) const;
    // The morph states as the planet body carries them (null: none); a copy
    // keeps them.
    const MorphStateSet* MorphStates() const { return morphStates.get(); }
    void SetMorphStates(std::unique_ptr<MorphStateSet> states);

    // Text of the last failed Load, empty after a successful one.
    const std::string& LoadError() const { return loadError; }

protected:
    // The record count of the parameter block being loaded; meaningful
    // inside OldVersionParamLoad, -1 elsewhere.
    int StoredParamCount() const { return storedParamCount; }

    // The context used for reads outside evaluation: the core's base context
    // (a fixed default one while there is no core).
    static FunContext* ReadContext();
    // The common part of Clone: a new object of the same id (null when the
    // registry has none), its parameters read back from this object's record,
    // name, sub-plugs and driving functions carried over; not yet updated.
    ParamObj* CloneThroughRecords(int a, int b);
    // Where a finished copy goes (see Clone); nothing for the copy of a
    // creating slot's object or without a core.
    static void PlaceClone(Plugged* copy);
    // True while the copy of a creating slot's object is being made.
    static bool CloningNested();

    std::string loadError;

private:
    struct SubPlugSlot
    {
        Plugged* object = nullptr;
        bool owned = false;
        std::string name;
    };
    struct Viewer
    {
        ParamObjUICallback* callback;
        int memberId;
    };
    template <class Call> void ForEachViewer(int originator, Call call);
    template <class Tell> void TellListed(const std::vector<ParamObj*>& list, Tell tell);
    bool StillRegistered(const Viewer& v) const;
    void ReleaseSubPlug(SubPlugSlot& slot);

    std::vector<std::unique_ptr<Param>> params;
    std::vector<SubPlugSlot> subPlugs;
    std::vector<Viewer> viewers;
    int nextMemberId = 0;
    unsigned long changeCount = 0;
    bool destroyingTold = false;
    int updateOriginator = -2;
    std::vector<ParamObj*> dependsOn;
    std::vector<ParamObj*> dependedOnBy;
    int editableName = 1;
    int storedParamCount = -1;
    std::unique_ptr<MorphStateSet> morphStates;
    // Cleared when the object dies, so a notification loop can tell that a
    // viewer deleted the object it was iterating.
    std::shared_ptr<bool> alive;
};
