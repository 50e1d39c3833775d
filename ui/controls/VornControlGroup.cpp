/*
 * Keeps track of controls, virtual controls, child groups and message receivers, and passes show,
 * enable, switch and update calls on to them. A control is filed either under a number in a map or
 * without one in a list; child groups and receivers have lists alone. Each registration is noted
 * on both sides, here and in the member's groupLinks, so that a dying group can be taken out of
 * those that hold it. Calls on members may run code that destroys this group, so the broadcasts
 * hold a watch and test it before they touch the group again.
 */
#include "VornUI/VornControlGroup.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/VirtualButton.h"
#include "VornUI/VirtualControl.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornControl.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

VornControlGroup::VornControlGroup() = default;

// Calls visit with the group links of every member, in the maps and lists.
template <class Visit>
void VornControlGroup::ForEachMemberLinks(Visit visit)
{
    // Map entries are tested for null, the lists are not, because AppendOnce keeps null out of
    // them. A control filed under two ids is visited twice, once for each registration.
    for (const auto& entry : controls)
        if (entry.second.control != nullptr)
            visit(entry.second.control->groupLinks);
    for (const auto& entry : virtualControls)
        if (entry.second.control != nullptr)
            visit(entry.second.control->groupLinks);
    for (const auto& listed : idlessControls)
        visit(listed.member->groupLinks);
    for (const auto& listed : idlessVirtualControls)
        visit(listed.member->groupLinks);
    for (const auto& listed : children)
        visit(listed.member->groupLinks);
    for (const auto& listed : receivers)
        visit(listed.member->groupLinks);
}

// The copy refers to the same members as the original and takes over its parent pointer, but it is
// not added to the parent's list of children, and the members' own group pointers stay as they
// are.
VornControlGroup::VornControlGroup(const VornControlGroup& other)
{
    CopyFrom(other);
}

VornControlGroup& VornControlGroup::operator=(const VornControlGroup& other)
{
    if (this == &other)
        return *this;
    // Forget the present registrations without touching the members' own
    // group pointers, as the copy does not tell members either.
    ForEachMemberLinks([this](VornGroupLinks& links) { links.RemoveAll(this); });
    CopyFrom(other);
    return *this;
}

VornControlGroup::~VornControlGroup()
{
    // Clear lets go of the members and does not delete owned controls. The groups that list this
    // one as a child must drop it as well, or their next broadcast would follow a dead pointer.
    Clear();
    for (VornControlGroup* holder : groupLinks.Groups())
        holder->Forget(this);
}

void VornControlGroup::CopyFrom(const VornControlGroup& other)
{
    parent = other.parent;
    controls = other.controls;
    virtualControls = other.virtualControls;
    idlessControls = other.idlessControls;
    idlessVirtualControls = other.idlessVirtualControls;
    children = other.children;
    receivers = other.receivers;
    // Comes last, since the walk goes over this group's own containers and must find them filled.
    ForEachMemberLinks([this](VornGroupLinks& links) { links.Add(this); });
}

// Visits the registrations of a list once each, rescanning after every call
// so that members removed meanwhile are skipped and members appended are
// still reached, also when one takes the address of a member already
// visited. False when the group died during a call.
template <class T, class Visit>
bool VornControlGroup::WalkList(const std::vector<VornListed<T>>& list,
                                const std::weak_ptr<const char>& alive, Visit visit)
{
    // Progress is kept as serials, not as an index or iterator, because a visit may change the
    // list. With serials 5, 6 and 7, a visit to 5 that removes 6 is followed by 7. A member that
    // leaves and registers again gets a new serial and is visited once more.
    std::vector<VornRegistrationSerial> done;
    for (;;)
    {
        const auto next = std::find_if(list.begin(), list.end(), [&done](const VornListed<T>& listed) {
            return std::find(done.begin(), done.end(), listed.serial) == done.end();
        });
        if (next == list.end())
            return true;
        // Noted before the visit, as the call may add or remove entries and so invalidate the
        // iterator.
        done.push_back(next->serial);
        visit(next->member);
        // The list lives inside the group, so it must not be read again once the group is gone.
        if (alive.expired())
            return false;
    }
}

// Shows or hides the numbered members first, then the lists, then the child groups, which receive
// this group as the sender. Receivers are not told. The sender passed in is not used.
void VornControlGroup::ShowAll(void*, bool show, VornControlHint* hint)
{
    const auto alive = Watch();
    ForEachControl([show](VornControl* control) { control->Show(show); });
    if (alive.expired())
        return;
    ForEachVirtualControl([show](VirtualControl* control) { control->Show(show); });
    if (alive.expired())
        return;
    if (!WalkList(idlessControls, alive, [show](VornControl* control) { control->Show(show); }))
        return;
    if (!WalkList(idlessVirtualControls, alive,
                  [show](VirtualControl* control) { control->Show(show); }))
        return;
    WalkList(children, alive,
             [this, show, hint](VornControlGroup* child) { child->ShowAll(this, show, hint); });
}

namespace
{
// SetEnabled may run hooks that destroy the control; repaint only survivors.
void EnableAndRepaint(VornControl* control, bool enable)
{
    const auto alive = control->Watch();
    control->SetEnabled(enable);
    if (!alive.expired())
        control->Refresh(false);
}

void EnableAndRepaint(VirtualControl* control, bool enable)
{
    const auto alive = control->Watch();
    control->SetEnabled(enable);
    if (!alive.expired())
        control->Refresh();
}

// SetOn may be overridden with hooks that destroy the button.
void SwitchButton(VornControl* control, bool on)
{
    if (auto* button = dynamic_cast<VornButton*>(control))
    {
        const auto alive = button->Watch();
        button->SetOn(on);
        if (!alive.expired())
            button->Refresh(false);
    }
}

void SwitchButton(VirtualControl* control, bool on)
{
    if (auto* button = dynamic_cast<VirtualButton*>(control))
    {
        const auto alive = button->Watch();
        button->SetOn(on);
        if (!alive.expired())
            button->Refresh();
    }
}

void EnableButton(VornControl* control, bool enable)
{
    if (dynamic_cast<VornButton*>(control) != nullptr)
        EnableAndRepaint(control, enable);
}
} // namespace

// Runs in the same order as ShowAll, with the same stops when the group dies, but hands the
// original sender down to child groups instead of this group.
void VornControlGroup::SetEnableAll(void* sender, bool enable, VornControlHint* hint)
{
    const auto alive = Watch();
    ForEachControl([enable](VornControl* control) { EnableAndRepaint(control, enable); });
    if (alive.expired())
        return;
    ForEachVirtualControl([enable](VirtualControl* control) { EnableAndRepaint(control, enable); });
    if (alive.expired())
        return;
    if (!WalkList(idlessControls, alive,
                  [enable](VornControl* control) { EnableAndRepaint(control, enable); }))
        return;
    if (!WalkList(idlessVirtualControls, alive,
                  [enable](VirtualControl* control) { EnableAndRepaint(control, enable); }))
        return;
    WalkList(children, alive, [sender, enable, hint](VornControlGroup* child) {
        child->SetEnableAll(sender, enable, hint);
    });
}

// The id picks one entry from each map, whereas controls without an id are all switched if they
// are buttons. SetOnControl(7, true) thus switches control 7, every button in idlessControls and
// virtual control 7. Child groups are not reached.
void VornControlGroup::SetOnControl(unsigned id, bool on, VornControlHint*)
{
    const auto alive = Watch();
    const auto found = controls.find(id);
    if (found != controls.end() && found->second.control != nullptr)
        SwitchButton(found->second.control, on);
    if (alive.expired())
        return;
    if (!WalkList(idlessControls, alive, [on](VornControl* control) { SwitchButton(control, on); }))
        return;
    // Looked up only now, because the calls above may have changed the map and made an earlier
    // iterator invalid.
    const auto virtualFound = virtualControls.find(id);
    if (virtualFound != virtualControls.end() && virtualFound->second.control != nullptr)
        SwitchButton(virtualFound->second.control, on);
}

// Enables or disables the control filed under the id and the controls without one, in each case
// only if it is a VornButton. Virtual controls are left alone.
void VornControlGroup::SetEnableControl(unsigned id, bool enable, VornControlHint*)
{
    const auto alive = Watch();
    const auto found = controls.find(id);
    if (found != controls.end() && found->second.control != nullptr)
        EnableButton(found->second.control, enable);
    if (alive.expired())
        return;
    WalkList(idlessControls, alive,
             [enable](VornControl* control) { EnableButton(control, enable); });
}

// Hands one change to the members and down through child groups, with id, source and hint
// unchanged. The source is not left out, so a registered control also hears of its own change. The
// hint is shared by pointer and must live until the call returns.
void VornControlGroup::Update(unsigned id, VornControl* source, VornControlHint* hint)
{
    const auto alive = Watch();
    ForEachControl([=](VornControl* control) { control->OnUpdate(id, source, hint); });
    if (alive.expired())
        return;
    if (!WalkList(idlessControls, alive,
                  [=](VornControl* control) { control->OnUpdate(id, source, hint); }))
        return;
    if (!WalkList(idlessVirtualControls, alive,
                  [=](VirtualControl* control) { control->OnUpdate(id, source, hint); }))
        return;
    if (!WalkList(children, alive,
                  [=](VornControlGroup* child) { child->Update(id, source, hint); }))
        return;
    WalkList(receivers, alive,
             [=](MessageReceiver* receiver) { receiver->OnUpdate(id, source, hint); });
}

void VornControlGroup::ControlSelected(unsigned, VirtualControl*)
{
}

// Ignores the notice. VornEdit calls this on a locked click, on Enter and when it loses the focus
// after a change.
void VornControlGroup::ControlSelected(unsigned, VornControl*)
{
}

void VornControlGroup::ControlUnSelected(unsigned, VirtualControl*)
{
}

void VornControlGroup::ControlUnSelected(unsigned, VornControl*)
{
}

void VornControlGroup::ControlDoubleClick(unsigned, VirtualControl*)
{
}

void VornControlGroup::ControlDoubleClick(unsigned, VornControl*)
{
}

namespace
{
template <class T>
auto FindListed(std::vector<VornListed<T>>& list, const T* member)
{
    return std::find_if(list.begin(), list.end(),
                        [member](const VornListed<T>& listed) { return listed.member == member; });
}

template <class T>
bool IsListed(const std::vector<VornListed<T>>& list, const T* member)
{
    return std::any_of(list.begin(), list.end(),
                       [member](const VornListed<T>& listed) { return listed.member == member; });
}

// Refuses null and members already listed, so a list holds a member once at most. Callers add the
// group link only on true, which keeps links and list entries in step.
template <class T>
bool AppendOnce(std::vector<VornListed<T>>& list, T* member)
{
    if (member == nullptr || IsListed(list, member))
        return false;
    list.push_back(VornListed<T>{member, NextRegistrationSerial()});
    return true;
}
} // namespace

bool VornControlGroup::Register(MessageReceiver* receiver)
{
    dprintf("VornControlGroup::Register(MessageReceiver* %p)\n", static_cast<void*>(receiver));
    if (!AppendOnce(receivers, receiver))
        return false;
    receiver->groupLinks.Add(this);
    return true;
}

// A group may not be its own child, as ShowAll and the other broadcasts would then call themselves
// without end. The child's parent pointer is not set here; SetGroup and Bind do that.
bool VornControlGroup::Register(VornControlGroup* child)
{
    if (child == this || !AppendOnce(children, child))
        return false;
    child->groupLinks.Add(this);
    return true;
}

bool VornControlGroup::Register(VirtualControl* control)
{
    if (!AppendOnce(idlessVirtualControls, control))
        return false;
    control->groupLinks.Add(this);
    return true;
}

bool VornControlGroup::Register(VornControl* control)
{
    if (!AppendOnce(idlessControls, control))
        return false;
    control->groupLinks.Add(this);
    return true;
}

// Files a control under an id that must still be free. After Register(3, a), Register(3, b)
// returns false and changes nothing, while Register(4, a) succeeds, as the same control may have
// several ids. On false the group has not taken ownership.
template <class T>
bool VornControlGroup::AddEntry(std::map<unsigned, VornControlEntry<T>>& map, unsigned id,
                                T* control, bool owned, std::string name)
{
    if (control == nullptr || map.count(id) != 0)
        return false;
    VornControlEntry<T>& entry = map[id];
    entry.id = id;
    entry.owned = owned;
    entry.control = control;
    entry.name = std::move(name);
    entry.serial = NextRegistrationSerial();
    control->groupLinks.Add(this);
    return true;
}

bool VornControlGroup::Register(unsigned id, VirtualControl* control)
{
    return AddEntry(virtualControls, id, control, false, "NONAME");
}

bool VornControlGroup::Register(unsigned id, VornControl* control)
{
    return AddEntry(controls, id, control, false, "NONAME");
}

bool VornControlGroup::Register(unsigned id, VornControl* control, std::string name)
{
    return AddEntry(controls, id, control, false, std::move(name));
}

// An owned control is deleted when it is deregistered without keep, so it must have been made with
// new. If this returns false, it still belongs to the caller.
bool VornControlGroup::RegisterOwner(unsigned id, VirtualControl* control)
{
    return AddEntry(virtualControls, id, control, true, "NONAME");
}

bool VornControlGroup::RegisterOwner(unsigned id, VornControl* control)
{
    return AddEntry(controls, id, control, true, "NONAME");
}

bool VornControlGroup::RegisterOwner(unsigned id, VornControl* control, std::string name)
{
    return AddEntry(controls, id, control, true, std::move(name));
}

// The entry goes before an owned member is deleted, so the member's
// destructor finds nothing of it here.
template <class T>
bool VornControlGroup::RemoveEntry(std::map<unsigned, VornControlEntry<T>>& map, unsigned id,
                                   bool keep)
{
    const auto found = map.find(id);
    if (found == map.end())
        return false;
    // Pointer and flag are read out first, since the erase destroys the entry that holds them.
    T* control = found->second.control;
    const bool destroy = found->second.owned && !keep;
    map.erase(found);
    if (control == nullptr)
        return true;
    control->groupLinks.Remove(this);
    if (control->group == this)
        control->group = nullptr;
    if (destroy)
        delete control;
    return true;
}

template <class T>
bool VornControlGroup::RemoveFromList(std::vector<VornListed<T>>& list, T* member)
{
    if (member == nullptr)
        return false;
    const auto found = FindListed(list, member);
    if (found == list.end())
        return false;
    list.erase(found);
    member->groupLinks.Remove(this);
    // The back pointer differs by type: parent in a group, group in a control, none used for a
    // receiver. The choice must be made at compile time, since a plain if would not compile for
    // types without the named field.
    if constexpr (std::is_same_v<T, VornControlGroup>)
    {
        if (member->parent == this)
            member->parent = nullptr;
    }
    else if constexpr (!std::is_same_v<T, MessageReceiver>)
    {
        if (member->group == this)
            member->group = nullptr;
    }
    return true;
}

bool VornControlGroup::DeRegister(MessageReceiver* receiver)
{
    dprintf("VornControlGroup::DeRegister(MessageReceiver* %p)\n", static_cast<void*>(receiver));
    return RemoveFromList(receivers, receiver);
}

bool VornControlGroup::DeRegister(VornControlGroup* child)
{
    return RemoveFromList(children, child);
}

bool VornControlGroup::DeRegister(VirtualControl* control)
{
    return RemoveFromList(idlessVirtualControls, control);
}

bool VornControlGroup::DeRegister(VornControl* control)
{
    return RemoveFromList(idlessControls, control);
}

// Takes one entry per call. If id 5 is in both maps, the first call removes the plain control and
// a second call the virtual one.
bool VornControlGroup::DeRegister(unsigned id, bool keep)
{
    return RemoveEntry(controls, id, keep) || RemoveEntry(virtualControls, id, keep);
}

namespace
{
template <class Map, class T>
bool FindKeyOf(const Map& map, const T* control, unsigned& key)
{
    for (const auto& entry : map)
        if (entry.second.control == control)
        {
            key = entry.first;
            return true;
        }
    return false;
}
} // namespace

bool VornControlGroup::DeRegister(VirtualControl* control, bool keep)
{
    bool removed = false;
    unsigned key = 0;
    // Repeats because a control may be filed under several ids. RemoveEntry stands before the ||
    // so that it runs on each pass; after it, a true result would skip the removal and the loop
    // would not end.
    while (control != nullptr && FindKeyOf(virtualControls, control, key))
        removed = RemoveEntry(virtualControls, key, keep) || removed;
    return removed;
}

bool VornControlGroup::DeRegister(VornControl* control, bool keep)
{
    bool removed = false;
    unsigned key = 0;
    while (control != nullptr && FindKeyOf(controls, control, key))
        removed = RemoveEntry(controls, key, keep) || removed;
    return removed;
}

// Lets go of the members without deleting owned ones, as keep is true throughout. The loops end
// because each pass shrinks its container, which needs lists free of null: RemoveFromList returns
// early on null.
void VornControlGroup::Clear()
{
    // By key rather than by the members' own ids, so that members filed
    // under another id go too.
    while (!controls.empty())
        RemoveEntry(controls, controls.begin()->first, true);
    while (!virtualControls.empty())
        RemoveEntry(virtualControls, virtualControls.begin()->first, true);
    while (!idlessControls.empty())
        RemoveFromList(idlessControls, idlessControls.front().member);
    while (!idlessVirtualControls.empty())
        RemoveFromList(idlessVirtualControls, idlessVirtualControls.front().member);
    while (!children.empty())
        RemoveFromList(children, children.front().member);
    while (!receivers.empty())
        RemoveFromList(receivers, receivers.front().member);
    parent = nullptr;
}

// Builds the whole text first and prints it in one call. Controls without an id and receivers do
// not appear in it; own is 1 for a control the group may delete.
void VornControlGroup::DumpTrace()
{
    std::ostringstream text;
    text << "Current control group address is " << static_cast<const void*>(this) << "\n";
    text << " Controls (" << controls.size() << "):\n";
    for (const auto& [key, entry] : controls)
        text << "  ID = " << key << ", mce: id = " << entry.id << ", own = " << (entry.owned ? 1 : 0)
             << ", control = " << static_cast<const void*>(entry.control) << ", name = " << entry.name
             << "\n";
    text << " Virtual Controls (" << virtualControls.size() << "):\n";
    for (const auto& [key, entry] : virtualControls)
        text << "  ID = " << key << ", mce: id = " << entry.id << ", own = " << (entry.owned ? 1 : 0)
             << ", control = " << static_cast<const void*>(entry.control) << ", name = " << entry.name
             << "\n";
    text << " Groups (" << children.size() << "):\n";
    for (const auto& listed : children)
        text << "  Address = " << static_cast<const void*>(listed.member) << "\n";
    dprintf("%s", text.str().c_str());
}

// Null is allowed and clears the pointer alone. Setting the same parent twice leaves one entry, as
// Register refuses duplicates.
void VornControlGroup::SetGroup(VornControlGroup* newParent)
{
    parent = newParent;
    if (parent != nullptr)
        parent->Register(this);
}

// The parent must not be null here, since it is followed at once.
void VornControlGroup::Bind(VornControlGroup* newParent)
{
    parent = newParent;
    parent->Register(this);
}

bool VornControlGroup::IsEmpty() const
{
    return controls.empty() && virtualControls.empty() && idlessControls.empty()
           && idlessVirtualControls.empty() && children.empty() && receivers.empty();
}

// Looks only among the controls without an id, so a control filed under a number yields false.
bool VornControlGroup::CurrentlyRegistered(VornControl* control) const
{
    return IsListed(idlessControls, control);
}

bool VornControlGroup::CurrentlyRegistered(VirtualControl* control) const
{
    return IsListed(idlessVirtualControls, control);
}

bool VornControlGroup::CurrentlyRegistered(VornControlGroup* child) const
{
    return IsListed(children, child);
}

bool VornControlGroup::CurrentlyRegistered(MessageReceiver* receiver) const
{
    return IsListed(receivers, receiver);
}

namespace
{
template <class Map, class T>
void EraseEntriesOf(Map& map, const T* control)
{
    for (auto entry = map.begin(); entry != map.end();)
        entry = entry->second.control == control ? map.erase(entry) : std::next(entry);
}

template <class T>
void EraseAll(std::vector<VornListed<T>>& list, const T* member)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [member](const VornListed<T>& listed) { return listed.member == member; }),
               list.end());
}
} // namespace

// Removes all registrations of the control at once, numbered or not. Unlike DeRegister it pays no
// heed to the owned flag and deletes nothing, so it suits a member that is already being
// destroyed.
void VornControlGroup::Forget(VornControl* control)
{
    EraseEntriesOf(controls, control);
    EraseAll(idlessControls, control);
    control->groupLinks.RemoveAll(this);
    if (control->group == this)
        control->group = nullptr;
}

void VornControlGroup::Forget(VirtualControl* control)
{
    EraseEntriesOf(virtualControls, control);
    EraseAll(idlessVirtualControls, control);
    control->groupLinks.RemoveAll(this);
    if (control->group == this)
        control->group = nullptr;
}

// Called by the destructor of the child for each group that holds it.
void VornControlGroup::Forget(VornControlGroup* child)
{
    EraseAll(children, child);
    child->groupLinks.RemoveAll(this);
    if (child->parent == this)
        child->parent = nullptr;
}

void VornControlGroup::Forget(MessageReceiver* receiver)
{
    EraseAll(receivers, receiver);
    receiver->groupLinks.RemoveAll(this);
}
