#pragma once

#include <vector>

class VornControlGroup;

// The control groups that list a member (a control, a window-less control, a
// child group or a receiver), one element per registration. Groups keep it
// up to date; the member's destructor walks it to leave every group that
// still lists it, under whatever id it was filed. A copy of a member is
// listed nowhere, so copies start empty.
class VornGroupLinks
{
public:
    VornGroupLinks() = default;
    VornGroupLinks(const VornGroupLinks&) {}
    VornGroupLinks& operator=(const VornGroupLinks&) { return *this; }

    void Add(VornControlGroup* group);
    // Forgets one registration in the group.
    void Remove(VornControlGroup* group);
    // Forgets every registration in the group.
    void RemoveAll(VornControlGroup* group);
    // Each group once, in the order of its first registration.
    std::vector<VornControlGroup*> Groups() const;

private:
    std::vector<VornControlGroup*> links;
};
