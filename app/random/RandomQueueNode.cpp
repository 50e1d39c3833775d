/*
 * Holds one history state, either as a watched pointer to the starting object or as a private
 * clone with everything made along with it. Store drops the former state, then clones inside the
 * core's library-save bracket and takes the new objects out of the core's lists into its own.
 * Restore clones the private copy again, and Release deletes what those lists hold. A live object
 * is not owned: its callback only clears the pointer when it dies.
 */
#include "random/RandomQueueNode.h"

#include <algorithm>
#include <cstddef>

#include "VornCore/Core.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"
#include "services/LoadingScope.h"

namespace
{
// The entries appended to list after its first keep ones, taken out of it.
std::vector<Plugged*> TakeTail(std::vector<Plugged*>& list, std::size_t keep)
{
    keep = std::min(keep, list.size());
    std::vector<Plugged*> tail(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    list.resize(keep);
    return tail;
}
} // namespace

RandomQueueNode::~RandomQueueNode()
{
    // The callback has to go before this entry does, or the object would later notify a destroyed
    // entry.
    if (live && object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    Release();
}

void RandomQueueNode::Store(ParamObj* obj, bool isLive)
{
    if (object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    Release();
    object = nullptr;
    live = isLive;
    if (live)
    {
        object = obj;
        if (object != nullptr && !object->CurrentlyRegistered(this))
            object->RegisterCallback(this);
        return;
    }
    if (obj == nullptr || globalCore == nullptr)
        return;

    const LoadingScope loading;
    // A caller may hold the bracket open already: its lists keep what it had.
    const bool outerBracket = globalCore->LibrarySaveOpen();
    std::vector<Plugged*>& objects = globalCore->LibrarySaveObjects();
    std::vector<Plugged*>& leaves = globalCore->LibrarySaveLeaves();
    // These marks separate the clone's objects from those of an outer bracket. With 4 entries
    // before and 7 after, TakeTail moves out the last 3 and leaves the caller's 4.
    const std::size_t objectsBefore = objects.size();
    const std::size_t leavesBefore = leaves.size();
    globalCore->StartLibrarySave();
    object = dynamic_cast<ParamObj*>(obj->Clone(1, 1));
    createdObjects = TakeTail(objects, objectsBefore);
    // Anything in the leaf list that is no texture leaf is still owned here.
    for (Plugged* made : TakeTail(leaves, leavesBefore))
    {
        if (auto* leaf = dynamic_cast<MUITextureLeaf*>(made))
            createdLeaves.push_back(leaf);
        else
            createdObjects.push_back(made);
    }
    // Only a bracket opened here is closed; ending an outer one would cut off the caller's
    // recording.
    if (!outerBracket)
        globalCore->EndLibrarySave();

    // The copy must be owned exactly once, even if a clone left it unrecorded.
    if (object != nullptr)
    {
        const bool recorded =
            std::find(createdObjects.begin(), createdObjects.end(), object) != createdObjects.end() ||
            std::find(createdLeaves.begin(), createdLeaves.end(), object) != createdLeaves.end();
        // In front, so that Release deletes the copy before the objects recorded with it.
        if (!recorded)
            createdObjects.insert(createdObjects.begin(), object);
    }
}

ParamObj* RandomQueueNode::Restore()
{
    if (live)
        return object;
    if (object == nullptr || globalCore == nullptr)
        return nullptr;
    const LoadingScope loading;
    // This clone is not added to the entry's lists, so Release leaves it alone, and the private
    // copy stays available for further restores.
    return dynamic_cast<ParamObj*>(object->Clone(1, 1));
}

void RandomQueueNode::Release()
{
    // The deleting state is raised for all the deletes and then put back to its former value, so a
    // Release during a larger deletion does not end that state early.
    const int wasDeleting = globalCore != nullptr ? globalCore->IsDeleting() : 0;
    if (globalCore != nullptr)
        globalCore->SetDeleting(1);
    for (Plugged* created : createdObjects)
        delete created;
    createdObjects.clear();
    for (MUITextureLeaf* leaf : createdLeaves)
    {
        leaf->SetRegistered(false);
        delete leaf;
    }
    createdLeaves.clear();
    if (globalCore != nullptr)
        globalCore->SetDeleting(wasDeleting);
    // A private copy has just been deleted with the lists, so its pointer must go too; a live
    // object still exists and stays referenced.
    if (!live)
        object = nullptr;
}

void RandomQueueNode::Destroying()
{
    if (!live || object == nullptr)
        return;
    if (object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    // From here on Restore answers null for this entry, and the destructor does not touch the dead
    // object.
    object = nullptr;
}
