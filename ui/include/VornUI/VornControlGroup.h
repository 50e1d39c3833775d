#pragma once

#include "VornUI/VornControlEntry.h"
#include "VornUI/VornGroupLinks.h"
#include "VornUI/VornLifeToken.h"
#include "VornUI/VornRegistration.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MessageReceiver;
class VirtualControl;
class VornControl;
class VornControlHint;

// The registry and message hub between controls and the code that owns
// them. Controls register under an unsigned id (id maps, ascending unsigned
// order, so negative native ids come last) or without one (lists); child
// groups and receivers join lists. Controls report through the selection
// hooks, which owner groups override; Update broadcasts a hint to every
// member, child group and receiver.
//
// The group owns no member: it deletes one only when the member was
// registered with RegisterOwner and is de-registered by id (or pointer)
// with keep false. Every member leaves the groups that list it when it is
// destroyed, and every broadcast walks a snapshot of the registrations (by
// serial, never by address), skipping those removed meanwhile, so a hook may
// destroy or rebuild controls.
class VornControlGroup
{
public:
    VornControlGroup();
    // The copy lists the same members (they are not told) and is not
    // registered in the parent.
    VornControlGroup(const VornControlGroup& other);
    VornControlGroup& operator=(const VornControlGroup& other);
    // Clear, so no member is deleted; then leaves every group listing it.
    virtual ~VornControlGroup();

    virtual void ShowAll(void* sender, bool show, VornControlHint* hint);
    virtual void SetOnControl(unsigned id, bool on, VornControlHint* hint);
    virtual void SetEnableAll(void* sender, bool enable, VornControlHint* hint);
    virtual void SetEnableControl(unsigned id, bool enable, VornControlHint* hint);
    virtual void Update(unsigned id, VornControl* source, VornControlHint* hint);
    virtual void ControlSelected(unsigned id, VirtualControl* control);
    virtual void ControlSelected(unsigned id, VornControl* control);
    virtual void ControlUnSelected(unsigned id, VirtualControl* control);
    virtual void ControlUnSelected(unsigned id, VornControl* control);
    virtual void ControlDoubleClick(unsigned id, VirtualControl* control);
    virtual void ControlDoubleClick(unsigned id, VornControl* control);

    // List forms: append once; false for null or when already listed.
    virtual bool Register(MessageReceiver* receiver);
    virtual bool Register(VornControlGroup* child);
    virtual bool Register(VirtualControl* control);
    virtual bool Register(VornControl* control);
    // Id forms: the first registration of an id wins; false when the id is
    // taken. They never change the member's own group pointer.
    virtual bool Register(unsigned id, VirtualControl* control);
    virtual bool Register(unsigned id, VornControl* control);
    virtual bool Register(unsigned id, VornControl* control, std::string name);
    virtual bool RegisterOwner(unsigned id, VirtualControl* control);
    virtual bool RegisterOwner(unsigned id, VornControl* control);
    virtual bool RegisterOwner(unsigned id, VornControl* control, std::string name);

    // List forms: remove the first occurrence; null is ignored.
    virtual bool DeRegister(MessageReceiver* receiver);
    virtual bool DeRegister(VornControlGroup* child);
    virtual bool DeRegister(VirtualControl* control);
    virtual bool DeRegister(VornControl* control);
    // By id: the control map first, then the window-less map.
    virtual bool DeRegister(unsigned id, bool keep);
    // Every map entry that holds the pointer.
    virtual bool DeRegister(VirtualControl* control, bool keep);
    virtual bool DeRegister(VornControl* control, bool keep);
    // Removes every member (by its key, keep true, so nothing is deleted)
    // and empties the lists; drops the parent pointer, while the parent
    // still lists this group until it de-registers it or this group dies.
    virtual void Clear();
    virtual void DumpTrace();

    // Stores the parent and registers there; neither leaves an earlier parent.
    void SetGroup(VornControlGroup* newParent);
    void Bind(VornControlGroup* newParent);
    VornControlGroup* GetGroup() const { return parent; }

    bool IsEmpty() const;
    // Searches the lists only, not the id maps.
    bool CurrentlyRegistered(VornControl* control) const;
    bool CurrentlyRegistered(VirtualControl* control) const;
    bool CurrentlyRegistered(VornControlGroup* child) const;
    bool CurrentlyRegistered(MessageReceiver* receiver) const;

protected:
    using ControlMap = std::map<unsigned, VornControlEntry<VornControl>>;
    using VirtualMap = std::map<unsigned, VornControlEntry<VirtualControl>>;

    // Calls visit(control) for a snapshot of the control map in id order,
    // skipping members removed meanwhile; stops when the group dies.
    template <class Visit>
    void ForEachControl(Visit visit);
    template <class Visit>
    void ForEachVirtualControl(Visit visit);

    const ControlMap& Controls() const { return controls; }
    const VirtualMap& VirtualControls() const { return virtualControls; }
    std::weak_ptr<const char> Watch() const { return life.Watch(); }

private:
    friend class VornControl;
    friend class VirtualControl;
    friend class MessageReceiver;

    template <class T>
    bool AddEntry(std::map<unsigned, VornControlEntry<T>>& map, unsigned id, T* control,
                  bool owned, std::string name);
    template <class T>
    bool RemoveEntry(std::map<unsigned, VornControlEntry<T>>& map, unsigned id, bool keep);
    template <class T>
    bool RemoveFromList(std::vector<VornListed<T>>& list, T* member);
    template <class T, class Visit>
    static bool WalkList(const std::vector<VornListed<T>>& list,
                         const std::weak_ptr<const char>& alive, Visit visit);

    // A destroyed member leaving: every entry and list place it holds goes,
    // nothing is deleted.
    void Forget(VornControl* control);
    void Forget(VirtualControl* control);
    void Forget(VornControlGroup* child);
    void Forget(MessageReceiver* receiver);
    void CopyFrom(const VornControlGroup& other);
    template <class Visit>
    void ForEachMemberLinks(Visit visit);

    VornControlGroup* parent = nullptr;
    ControlMap controls;
    VirtualMap virtualControls;
    std::vector<VornListed<VornControl>> idlessControls;
    std::vector<VornListed<VirtualControl>> idlessVirtualControls;
    std::vector<VornListed<VornControlGroup>> children;
    std::vector<VornListed<MessageReceiver>> receivers;
    // Groups that list this one as a child.
    VornGroupLinks groupLinks;
    VornLifeToken life;
};

namespace vorn_detail
{
// Visits a snapshot of an id map in id order; an entry is visited only while
// its key still holds the same registration.
template <class Map, class Visit>
void ForEachEntry(Map& map, const std::weak_ptr<const char>& alive, Visit visit)
{
    std::vector<std::pair<unsigned, VornRegistrationSerial>> snapshot;
    snapshot.reserve(map.size());
    for (const auto& [id, entry] : map)
        if (entry.control != nullptr)
            snapshot.emplace_back(id, entry.serial);
    for (const auto& [id, serial] : snapshot)
    {
        const auto found = map.find(id);
        if (found == map.end() || found->second.serial != serial || found->second.control == nullptr)
            continue;
        visit(found->second.control);
        if (alive.expired())
            return;
    }
}
} // namespace vorn_detail

template <class Visit>
void VornControlGroup::ForEachControl(Visit visit)
{
    vorn_detail::ForEachEntry(controls, Watch(), visit);
}

template <class Visit>
void VornControlGroup::ForEachVirtualControl(Visit visit)
{
    vorn_detail::ForEachEntry(virtualControls, Watch(), visit);
}
