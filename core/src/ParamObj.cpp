/*
 * Keeps a node's parameter table, sub-plug slots, viewers and dependency lists, and saves, loads
 * and clones the node through parameter records. Loading parses stored records into temporary
 * parameters and then copies them into the slots, unless the node's own reader for older versions
 * takes over. Cloning saves into memory, loads into a new object and adds what the records lack.
 * Changes pass through Update to the viewers. Since viewers and dependents may delete objects
 * while being told, the notifying loops work on copies and check a shared life flag before going
 * on.
 */
#include "VornCore/ParamObj.h"

#include <algorithm>
#include <sstream>

#include "DetachedDestruction.h"
#include "MorphStateSet.h"
#include "ParamRecordReader.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/Placed.h"
#include "VornCore/RenderObject.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/ParamObjUICallback.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Copies being made for the creating slots of a copy: they belong to their
// slot, not to the world.
int nestedClones = 0;

// Removes the first match only, which is enough because AddDependsOn does not enter the same
// object twice. A missing object is ignored.
void EraseOne(std::vector<ParamObj*>& list, const void* obj)
{
    const auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end())
        list.erase(it);
}
} // namespace

// The life flag is shared, so a loop that holds a copy can still read it after this object's
// memory is gone.
ParamObj::ParamObj() : alive(std::make_shared<bool>(true)) {}

namespace
{
// A count instead of a flag lets scopes nest, and each thread has its own, so a scope affects only
// deletions on its thread.
thread_local int detachedScopes = 0;
} // namespace

DetachedDestruction::DetachedDestruction() { ++detachedScopes; }

DetachedDestruction::~DetachedDestruction() { --detachedScopes; }

bool DetachedDestruction::Active() { return detachedScopes > 0; }

ParamObj::~ParamObj()
{
    // Viewers are told first, while parameters, sub-plugs and dependency lists are still in place.
    // Only then is the life flag cleared, which stops any notifying loop still running on this
    // object.
    TellDestroying();
    *alive = false;
    // Undo steps of a dead object could never be applied; a world object
    // deleted directly leaves the world here.
    if (globalCore && !DetachedDestruction::Active())
    {
        globalCore->Exchange().ForgetObject(this);
        globalCore->ForgetDestroyed(this);
    }
    viewers.clear();
    // Both directions are unlinked directly, without sending messages, so no handler runs on this
    // half-destroyed object.
    for (ParamObj* obj : dependsOn)
        EraseOne(obj->dependedOnBy, this);
    for (ParamObj* obj : dependedOnBy)
        EraseOne(obj->dependsOn, this);
    dependsOn.clear();
    dependedOnBy.clear();
    for (SubPlugSlot& slot : subPlugs)
        ReleaseSubPlug(slot);
    params.clear();
}

FunContext* ParamObj::ReadContext()
{
    // Without a core there is no base context, so one shared default context stands in and callers
    // get a valid pointer either way.
    static FunContext fallback;
    return globalCore ? globalCore->BaseFunContext() : &fallback;
}

// ---- records

int ParamObj::Save(VornOutputStream& out)
{
    // The block is the version, the slot count and then one record per slot, in slot order. Load
    // reads them in the same order.
    out.Write32(static_cast<unsigned>(ParamVersion()));
    out.Write32(static_cast<unsigned>(NumParams()));
    for (const auto& p : params)
    {
        if (p)
        {
            p->Save(out);
        }
        else
        {
            // An empty slot still writes a record without a value, so the records after it keep
            // their slot numbers.
            out.Write32(ParamRecordTag);
            out.Write32(ParamEmptyType);
        }
    }
    return out.good() ? 1 : 0;
}

int ParamObj::Load(VornInputStream& in)
{
    loadError.clear();
    const unsigned storedVersion = in.Read32();
    const unsigned count = in.Read32();
    if (!in.good())
    {
        loadError = "Parameter block ends early";
        return 0;
    }
    const int version = static_cast<int>(storedVersion);
    if (count > ParamRecordReader::MaxRecords)
    {
        loadError = "Parameter count " + std::to_string(count) + " is beyond " +
                    std::to_string(ParamRecordReader::MaxRecords);
        return 0;
    }

    ParamRecordReader reader;
    if (version != ParamVersion())
    {
        // A position of ~0u counts as unknown: the check ahead is left out, and the reread further
        // down is refused because there is nowhere to seek back to.
        const unsigned start = in.tellg();
        // Every stored record is checked before the node reads any, so a
        // damaged block is refused before the node has changed anything.
        if (start != ~0u)
        {
            if (!reader.Skip(in, count))
            {
                loadError = reader.Error();
                return 0;
            }
            in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
        }
        // The stored count is available to the node's reader during this call only; -1 marks that
        // no such read is running.
        storedParamCount = static_cast<int>(count);
        const int handled = OldVersionParamLoad(version, in);
        storedParamCount = -1;
        if (handled)
        {
            // The node's reader is taken to have consumed the number of records it reports, and
            // the rest are skipped so the stream ends behind the block. With 12 stored and 9
            // known, 3 are skipped. A negative number turns the skipping off.
            const int known = OldVersionNumParams(version);
            if (known >= 0 && count > static_cast<unsigned>(known) &&
                !reader.Skip(in, count - static_cast<unsigned>(known)))
            {
                loadError = reader.Error();
                return 0;
            }
            if (!in.good())
            {
                loadError = "Parameter block of version " + std::to_string(version) + " ends early";
                return 0;
            }
            Update(-1, ReadContext());
            return 1;
        }
        // Not handled: read the records again by the core's own rules.
        if (start == ~0u)
        {
            loadError = "Parameter block of version " + std::to_string(version) + " cannot be reread";
            return 0;
        }
        in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
        // Record k goes to the slot that ParamVersionConvert gives for it, so a node can move or
        // drop parameters between versions.
        if (!reader.Read(in, count, [this, version](int k) { return ParamVersionConvert(version, k); }))
        {
            loadError = reader.Error();
            return 0;
        }
    }
    else if (!reader.Read(in, count, [](int k) { return k; }))
    {
        loadError = reader.Error();
        return 0;
    }

    // Reached only when all records were parsed, so damage found by the reader has left the
    // parameters as they were.
    FunContext* ctx = ReadContext();
    for (ParamRecordReader::Record& r : reader.Records())
    {
        // A conversion that yields -1, or a slot beyond the present table, drops the stored value
        // without an error.
        if (r.slot < 0 || r.slot >= NumParams())
            continue;
        // The node gets a chance to fill an empty slot with a parameter of the stored type. The
        // base version makes none, and then the value is dropped by the test below.
        if (!GetParam(r.slot))
            CreateDefaultParameter(r.slot, r.type);
        Param* p = GetParam(r.slot);
        if (!p)
            continue;
        // The changed mark is put back after the value is set, so loading does not alter it.
        const int changedMark = p->GetChanged();
        p->SetFromParam(*r.value, ctx);
        p->SetChanged(changedMark);
        ParamPostLoad(version, r.slot, p);
    }
    // One update with index -1 covers the whole block instead of one for each parameter.
    Update(-1, ctx);
    return 1;
}

int ParamObj::PostLoad(TList<Plugged*>* loaded) { return Plugged::PostLoad(loaded); }

ParamObj* ParamObj::CloneThroughRecords(int a, int b)
{
    if (!globalCore)
        return nullptr;
    // The previous loading state is kept and put back later, so a copy made while a load is
    // running does not switch that state off.
    const int wasLoading = globalCore->IsLoading();
    globalCore->SetLoading(1);
    // The new object stays owned here until release, so a wrong type or a failed save or load
    // deletes it on return.
    std::unique_ptr<Plugged> made(globalCore->Registry().Create(ObjectID()));
    auto* copy = dynamic_cast<ParamObj*>(made.get());
    if (copy)
    {
        // Writer and reader share one memory stream: Save fills it and Load reads it from the
        // start.
        std::stringstream record(std::ios::in | std::ios::out | std::ios::binary);
        VornOutputStream out(record);
        VornInputStream in(record);
        if (!Save(out) || !copy->Load(in))
            copy = nullptr;
    }
    globalCore->SetLoading(wasLoading);
    if (!copy)
        return nullptr;
    made.release();

    copy->SetName(name);
    copy->language[0] = language[0];
    copy->language[1] = language[1];
    copy->editableName = editableName;
    for (int i = 0; i < NumParams() && i < copy->NumParams(); ++i)
    {
        // Records carry values but not links, so the driving functions are linked again here. The
        // copy shares them with the original, and SetFunction may refuse a link, which leaves just
        // the copied value.
        const Param* p = GetParam(i);
        Param* q = copy->GetParam(i);
        if (p && q && p->GetFunction())
            q->SetFunction(p->GetFunction());
    }
    for (int i = 0; i < NumSubPlugs() && i < copy->NumSubPlugs(); ++i)
    {
        const SubPlugSlot& slot = subPlugs[static_cast<std::size_t>(i)];
        if (!slot.object)
            continue;
        Plugged* attached = slot.object;
        // An owned sub-plug is cloned, since two owners would both delete it. One that is not
        // owned is shared by pointer.
        if (slot.owned)
        {
            // While the count is above zero, PlaceClone does nothing, so the inner copy is held by
            // its slot alone.
            ++nestedClones;
            attached = slot.object->Clone(a, b);
            --nestedClones;
        }
        if (attached)
            copy->SetSubPlug(i, attached);
    }
    // Neither are the place and look of scene objects; their material is a
    // world object of its own, shared by the copy.
    if (const auto* placed = dynamic_cast<const Placed*>(this))
        if (auto* target = dynamic_cast<Placed*>(copy))
            target->SetPlacement(placed->PlacementMatrix());
    if (const auto* render = dynamic_cast<const RenderObject*>(this))
        if (auto* target = dynamic_cast<RenderObject*>(copy))
        {
            target->SetVisible(render->IsVisible());
            RenderObject::SetMaterial(target, render->GetMaterial());
        }
    // A duplicated node still blends with the scene states.
    if (morphStates)
        copy->morphStates = std::make_unique<MorphStateSet>(*morphStates);
    // Curve holders and gradients are not in the parameter record.
    for (int i = 0; i < NumCurves() && i < copy->NumCurves(); ++i)
        if (GetCurve(i) && copy->GetCurve(i))
            *copy->GetCurve(i) = *GetCurve(i);
    for (int i = 0; i < NumGradients() && i < copy->NumGradients(); ++i)
        if (GetGradient(i) && copy->GetGradient(i))
            *copy->GetGradient(i) = *GetGradient(i);
    return copy;
}

// The copy is updated before it is placed, so it enters the world or the open library save with
// its links and sub-plugs already in place.
Plugged* ParamObj::Clone(int a, int b)
{
    ParamObj* copy = CloneThroughRecords(a, b);
    if (copy)
    {
        copy->Update(-1, ReadContext());
        PlaceClone(copy);
    }
    return copy;
}

bool ParamObj::CloningNested() { return nestedClones > 0; }

void ParamObj::PlaceClone(Plugged* copy)
{
    // Without a core there is nowhere to place the copy, and a nested copy is placed by its slot.
    if (!globalCore || nestedClones > 0)
        return;
    if (globalCore->LibrarySaveOpen())
        globalCore->LibrarySaveObjects().push_back(copy);
    else
        globalCore->Add(copy);
}

// ---- hooks

void ParamObj::Update(int index, FunContext*)
{
    // Viewers are told with the originator set by UICall_Update, so the viewer that made the
    // change is not told of it again.
    ++changeCount;
    NotifyUIObserversOfChange(updateOriginator, index);
}

void ParamObj::AnimationStart() {}

void ParamObj::AnimationUpdate(double, FunContext*) {}

void ParamObj::AnimationEnd() {}

void ParamObj::CreateDefaultParameter(int, PTYPE) {}

int ParamObj::SetSubPlug(int slot, Plugged* obj)
{
    if (slot < 0 || slot >= NumSubPlugs())
        return 0;
    SubPlugSlot& s = subPlugs[static_cast<std::size_t>(slot)];
    // Setting the same object again must stop here, as the release below would delete an owned
    // object and then store its dangling pointer.
    if (s.object == obj)
        return 1;
    ReleaseSubPlug(s);
    s.object = obj;
    // Ownership is decided when the object is set: the slot deletes it later only if SubPlugCreate
    // returned 1, which is the base answer.
    s.owned = obj != nullptr && SubPlugCreate(slot) == 1;
    return 1;
}

void ParamObj::SubPlugType(int, std::vector<OTYPEFamilyPair>&) const {}

SPWidgetType ParamObj::SubPlugWidgetType(int) const { return 1; }

int ParamObj::SubPlugCreate(int) const { return 1; }

// A dependency that goes away is removed from both lists, while a changed one leads to a full
// update with index -1.
void ParamObj::HandleDependsOnMessage(DependMessage msg, void* sender, FunContext* ctx)
{
    if (msg == DEPEND_GOING_AWAY)
        RemoveDependsOn(static_cast<ParamObj*>(sender));
    else if (msg == DEPEND_CHANGED)
        Update(-1, ctx);
}

void ParamObj::HandleDependedOnByMessage(DependMessage msg, void* sender, FunContext*)
{
    // The sender is the one that depends on this object, so the link is removed from its side,
    // which clears both lists.
    if (msg == DEPEND_GOING_AWAY)
        static_cast<ParamObj*>(sender)->RemoveDependsOn(this);
}

int ParamObj::ParamVersion() const { return 1; }

int ParamObj::OldVersionParamLoad(int, VornInputStream&) { return 0; }

// By default the node's reader for older versions is taken to read as many records as there are
// slots now.
int ParamObj::OldVersionNumParams(int) const { return NumParams(); }

int ParamObj::ParamVersionConvert(int, int index) const { return index; }

void ParamObj::ParamPostLoad(int, int, Param*) {}

void ParamObj::RenderPrepare(FunContext*) {}

void ParamObj::RenderEnd(FunContext*) {}

int ParamObj::ShowSubPlugsBtn() const { return 1; }

int ParamObj::NumGroups() const { return -1; }

bool ParamObj::GetParamsInGroup(int group, std::vector<int>& indices) const
{
    // Group -1 stands for the whole table and is the only group the base class knows. Indices are
    // appended, so entries already in the vector stay.
    if (group != -1)
        return false;
    for (int i = 0; i < NumParams(); ++i)
        indices.push_back(i);
    return true;
}

std::string ParamObj::GetGroupName(int) const { return std::string(); }

ParamObj::DisplayList ParamObj::GetStackDisplayList() const { return DisplayList(); }

int ParamObj::NumCurves() const { return 0; }

CurveHolder* ParamObj::GetCurve(int) const { return nullptr; }

int ParamObj::NumGradients() const { return 0; }

Gradient* ParamObj::GetGradient(int) const { return nullptr; }

void ParamObj::TidyUpMinderBug() {}

// ---- parameter table

Param* ParamObj::GetParam(int i) const
{
    return i >= 0 && i < NumParams() ? params[static_cast<std::size_t>(i)].get() : nullptr;
}

// Gives -1 for null and for a parameter that is not in this table, so the result must be checked
// before it is used as an index.
int ParamObj::FindParamFromPtr(const Param* p) const
{
    if (!p)
        return -1;
    for (int i = 0; i < NumParams(); ++i)
        if (params[static_cast<std::size_t>(i)].get() == p)
            return i;
    return -1;
}

// Shrinking deletes the parameters beyond the new size, and growing adds empty slots. A negative
// size counts as zero.
void ParamObj::SetNumParams(int n) { params.resize(static_cast<std::size_t>(std::max(n, 0))); }

void ParamObj::SetParam(int i, Param* p)
{
    // Ownership passes in at once, so a parameter offered for an index outside the table is
    // deleted on return and the caller must not use it again.
    std::unique_ptr<Param> owned(p);
    if (i < 0 || i >= NumParams())
        return;
    if (owned)
        owned->SetOwner(this);
    params[static_cast<std::size_t>(i)] = std::move(owned);
}

void ParamObj::DeleteParam(int i)
{
    if (i >= 0 && i < NumParams())
        params[static_cast<std::size_t>(i)].reset();
}

std::unique_ptr<Param> ParamObj::TakeParam(int i)
{
    if (i < 0 || i >= NumParams())
        return nullptr;
    // The slot stays in the table but becomes empty, so other indices do not shift. The caller
    // owns the result, whose owner pointer is left unchanged.
    return std::move(params[static_cast<std::size_t>(i)]);
}

// ---- sub-plug table

void ParamObj::ReleaseSubPlug(SubPlugSlot& slot)
{
    Plugged* old = slot.object;
    const bool owned = slot.owned;
    // The slot is emptied before the delete, so code run by the object's destructor finds no
    // pointer to it here.
    slot.object = nullptr;
    slot.owned = false;
    if (owned)
        delete old;
}

void ParamObj::SetNumSubPlugs(int n)
{
    const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
    // Slots hold plain pointers, so resize alone would not delete the owned objects in the slots
    // being cut off.
    for (std::size_t i = size; i < subPlugs.size(); ++i)
        ReleaseSubPlug(subPlugs[i]);
    subPlugs.resize(size);
}

Plugged* ParamObj::GetSubPlug(int slot) const
{
    return slot >= 0 && slot < NumSubPlugs() ? subPlugs[static_cast<std::size_t>(slot)].object : nullptr;
}

std::string ParamObj::GetSubPlugName(int slot) const
{
    return slot >= 0 && slot < NumSubPlugs() ? subPlugs[static_cast<std::size_t>(slot)].name : std::string();
}

void ParamObj::SetSubPlugName(int slot, const std::string& slotName)
{
    if (slot >= 0 && slot < NumSubPlugs())
        subPlugs[static_cast<std::size_t>(slot)].name = slotName;
}

bool ParamObj::SubPlugOwned(int slot) const
{
    return slot >= 0 && slot < NumSubPlugs() && subPlugs[static_cast<std::size_t>(slot)].owned;
}

// Empties the slot without deleting, so for an owned object the duty to delete passes to the
// caller.
Plugged* ParamObj::DetachSubPlug(int slot)
{
    if (slot < 0 || slot >= NumSubPlugs())
        return nullptr;
    SubPlugSlot& s = subPlugs[static_cast<std::size_t>(slot)];
    Plugged* held = s.object;
    s.object = nullptr;
    s.owned = false;
    return held;
}

// ---- viewers

bool ParamObj::StillRegistered(const Viewer& v) const
{
    // The id is compared as well as the pointer. A viewer that left and registered again during a
    // walk has a new id, so its old entry in the copied list no longer counts.
    return std::any_of(viewers.begin(), viewers.end(), [&](const Viewer& w) {
        return w.callback == v.callback && w.memberId == v.memberId;
    });
}

// Walks a copy of the list: a viewer may deregister or delete itself or
// others, register new ones, or delete this object while being told.
template <class Call>
void ParamObj::ForEachViewer(int originator, Call call)
{
    const std::vector<Viewer> snapshot = viewers;
    const std::shared_ptr<bool> living = alive;
    for (const Viewer& v : snapshot)
    {
        // The local copy of the life flag outlives this object, so this test must come before
        // anything that reads a member, including the list searched by StillRegistered.
        if (!*living)
            return;
        if (v.memberId == originator || !StillRegistered(v))
            continue;
        call(v.callback);
    }
}

void ParamObj::TellDestroying()
{
    if (destroyingTold)
        return;
    // Set before the calls, so a viewer that triggers this method again does not start a second
    // round.
    destroyingTold = true;
    ForEachViewer(-2, [](ParamObjUICallback* cb) { cb->Destroying(); });
}

void ParamObj::RegisterCallback(ParamObjUICallback* cb)
{
    if (!cb || CurrentlyRegistered(cb))
        return;
    // Ids are handed out in rising order and not reused on leaving, which is what lets
    // StillRegistered tell an old registration from a new one.
    const int id = nextMemberId++;
    cb->SetMemberID(id);
    viewers.push_back(Viewer{cb, id});
}

void ParamObj::DeRegisterCallback(ParamObjUICallback* cb)
{
    viewers.erase(std::remove_if(viewers.begin(), viewers.end(),
                                 [cb](const Viewer& v) { return v.callback == cb; }),
                  viewers.end());
}

bool ParamObj::CurrentlyRegistered(const ParamObjUICallback* cb) const
{
    return std::any_of(viewers.begin(), viewers.end(), [cb](const Viewer& v) { return v.callback == cb; });
}

std::vector<ParamObjUICallback*> ParamObj::GetCallbacksOfType(int kind) const
{
    std::vector<ParamObjUICallback*> found;
    for (const Viewer& v : viewers)
        if (static_cast<int>(v.callback->Type()) == kind)
            found.push_back(v.callback);
    return found;
}

void ParamObj::UICall_Update(int index, FunContext* ctx, int originator)
{
    // The previous originator is put back afterwards, so calls may nest: an inner call from viewer
    // 5 inside one from viewer 3 returns to 3.
    const int previous = updateOriginator;
    updateOriginator = originator;
    const std::shared_ptr<bool> living = alive;
    Update(index, ctx);
    // Update may have led to this object's deletion, so the member is written only if the object
    // still lives.
    if (*living)
        updateOriginator = previous;
}

void ParamObj::NotifyUIObserversOfChange(int originator, int code)
{
    ForEachViewer(originator, [code](ParamObjUICallback* cb) { cb->HaveChanged(code); });
}

void ParamObj::NotifyGainFocus()
{
    ForEachViewer(-2, [](ParamObjUICallback* cb) { cb->GainFocus(); });
}

void ParamObj::PrepareForParameterSetChanged()
{
    ForEachViewer(-2, [this](ParamObjUICallback* cb) { cb->PrepareForParameterSetChange(this); });
}

void ParamObj::ParameterSetChanged()
{
    ForEachViewer(-2, [this](ParamObjUICallback* cb) { cb->ParameterSetChanged(this); });
}

// ---- dependency records

bool ParamObj::CheckDependsOnCycle(const ParamObj* obj) const
{
    if (!obj)
        return false;
    // Follows the dependencies from obj and reports whether they lead back here. If A depends on B
    // and B now asks for A, the walk from A reaches B and the answer is true. An object asking for
    // itself is found at once.
    std::vector<const ParamObj*> pending{obj};
    std::vector<const ParamObj*> seen{obj};
    while (!pending.empty())
    {
        const ParamObj* o = pending.back();
        pending.pop_back();
        if (o == this)
            return true;
        for (const ParamObj* next : o->dependsOn)
            if (std::find(seen.begin(), seen.end(), next) == seen.end())
            {
                seen.push_back(next);
                pending.push_back(next);
            }
    }
    return false;
}

int ParamObj::AddDependsOn(ParamObj* obj)
{
    if (!obj)
        return 0;
    // An existing dependency counts as success and is not entered again, which keeps both lists
    // free of duplicates.
    if (std::find(dependsOn.begin(), dependsOn.end(), obj) != dependsOn.end())
        return 1;
    if (CheckDependsOnCycle(obj))
        return 0;
    // Both lists change together, since destruction and RemoveDependsOn use each side to find the
    // other.
    dependsOn.push_back(obj);
    obj->dependedOnBy.push_back(this);
    return 1;
}

void ParamObj::RemoveDependsOn(ParamObj* obj)
{
    if (!obj)
        return;
    EraseOne(dependsOn, obj);
    EraseOne(obj->dependedOnBy, this);
}

// Walks a copy of a dependency list: a handler may delete objects of the
// list, build new ones, or delete this object. An object is told only while
// it lives and is still listed; its life token, not its address, says it is
// the same object, as a new one may be built where a deleted one was.
template <class Tell>
void ParamObj::TellListed(const std::vector<ParamObj*>& list, Tell tell)
{
    // Weak references are taken before the first call, so they record which objects were alive
    // then without prolonging the life of their flags.
    std::vector<std::pair<ParamObj*, std::weak_ptr<bool>>> targets;
    targets.reserve(list.size());
    for (ParamObj* obj : list)
        targets.emplace_back(obj, obj->alive);
    const std::shared_ptr<bool> living = alive;
    for (const auto& [obj, life] : targets)
    {
        // The list belongs to this object, so it may be searched below only after this test has
        // passed.
        if (!*living)
            return;
        const std::shared_ptr<bool> targetLiving = life.lock();
        // The flag can outlive its object when another walk holds it, so its value is tested as
        // well as its presence.
        if (!targetLiving || !*targetLiving || std::find(list.begin(), list.end(), obj) == list.end())
            continue;
        tell(obj);
    }
}

void ParamObj::TellDependedOnBy(DependMessage msg, FunContext* ctx)
{
    TellListed(dependedOnBy, [&](ParamObj* obj) { obj->HandleDependsOnMessage(msg, this, ctx); });
}

void ParamObj::TellDependsOn(DependMessage msg, FunContext* ctx)
{
    TellListed(dependsOn, [&](ParamObj* obj) { obj->HandleDependedOnByMessage(msg, this, ctx); });
}
