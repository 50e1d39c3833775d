#pragma once

class Plugin;
class Plugged;

// The item data of one entry of a sub-plug chooser list.
class SubPrimItem
{
public:
    enum Kind
    {
        Unset = -1,
        Empty = 0,    // "None" or "Delete"
        Current = 1,  // the object now in the slot
        Factory = 2,  // make a new object of a plug-in
        Existing = 3  // plug in an object already in the world
    };

    SubPrimItem() = default;
    SubPrimItem(int itemKind, Plugin* itemFactory, Plugged* itemObject)
        : factory(itemFactory), object(itemObject), kind(itemKind)
    {
    }
    virtual ~SubPrimItem() = default;

    Plugin* factory = nullptr;
    Plugged* object = nullptr;
    int kind = Unset;
};
