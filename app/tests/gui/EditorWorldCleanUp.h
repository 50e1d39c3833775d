#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/Plugged.h"

// What an editor test left in the world goes, so the next suite finds the
// world as this one did.

// The world's objects as they are, to clean up against later.
inline std::vector<Plugged*> WorldObjectsNow()
{
    std::vector<Plugged*> objects;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        objects.push_back(world.GetAt(i));
    return objects;
}

// Newest first, until the world refuses a deletion.
inline void DeleteNewestWorldObjectsNotIn(const std::vector<Plugged*>& before)
{
    const auto newest = [&before]() -> Plugged* {
        const TList<Plugged*>& objects = globalCore->WorldObjects();
        for (int i = objects.Count() - 1; i >= 0; --i)
            if (std::find(before.begin(), before.end(), objects.GetAt(i)) == before.end())
                return objects.GetAt(i);
        return nullptr;
    };
    for (Plugged* left = newest(); left != nullptr && globalCore->Delete(left) != 0; left = newest())
        continue;
}

// Texture trees first: they hold the leaves deleted after them.
inline void DeleteWorldObjectsNotIn(const std::set<Plugged*>& before, unsigned treeId)
{
    std::vector<Plugged*> made;
    for (int i = 0; Plugged* object = globalCore->WorldObjects().GetAt(i); ++i)
        if (before.count(object) == 0)
            made.push_back(object);
    for (Plugged* object : made)
        if (globalCore->WorldObjects().Contains(object) && object->ObjectID() == treeId)
            globalCore->Delete(object);
    for (Plugged* object : made)
        if (globalCore->WorldObjects().Contains(object))
            globalCore->Delete(object);
}
