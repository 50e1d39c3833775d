/*
 * Keeps a list of group pointers in which one group may appear several times, once per Add.
 */
#include "VornUI/VornGroupLinks.h"

#include <algorithm>

void VornGroupLinks::Add(VornControlGroup* group)
{
    links.push_back(group);
}

// Undoes a single Add: from A, B, A, removing A leaves B, A, so Groups still reports A.
void VornGroupLinks::Remove(VornControlGroup* group)
{
    const auto found = std::find(links.begin(), links.end(), group);
    if (found != links.end())
        links.erase(found);
}

void VornGroupLinks::RemoveAll(VornControlGroup* group)
{
    links.erase(std::remove(links.begin(), links.end(), group), links.end());
}

std::vector<VornControlGroup*> VornGroupLinks::Groups() const
{
    std::vector<VornControlGroup*> distinct;
    for (VornControlGroup* group : links)
        if (std::find(distinct.begin(), distinct.end(), group) == distinct.end())
            distinct.push_back(group);
    return distinct;
}
