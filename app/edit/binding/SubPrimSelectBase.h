#pragma once

#include "edit/binding/MUITreeSubPrimSelectControlGroup.h"
#include "edit/binding/SubPrimItem.h"

#include "VornCore/CoreTypes.h"
#include "VornUI/LBDisplayCallback.h"

#include <memory>
#include <string>
#include <vector>

class AssetManager;
class ParamObj;
class Plugged;
class Plugin;
class VornListBox;
class wxWindow;

// The chooser of what one sub-plug slot holds: fills a list box with the
// object in the slot, "None" or "Delete", and the candidates (factories for
// a creating slot, world objects for a sharing one), and applies a choice.
// The list is filled afresh every time it opens, so objects made, deleted
// or renamed elsewhere show as they are.
class SubPrimSelectBase : public LBDisplayCallback
{
public:
    SubPrimSelectBase();
    SubPrimSelectBase(const SubPrimSelectBase&) = delete;
    SubPrimSelectBase& operator=(const SubPrimSelectBase&) = delete;
    ~SubPrimSelectBase() override;

    // Fills the attached list box (the one given is ignored, as the box
    // asks for itself); nothing without one.
    void UpDateData(VornListBox* box) override;
    // Runs after every choice.
    virtual void OnSubPlugChanged() {}

    // Remembers the box (owned by the widget that made it), becomes its
    // display callback and fills it.
    void AttachListBox(VornListBox* box);
    // Before the widget deletes the box.
    void DetachListBox() { listBox = nullptr; }
    void OnListSelection();

    void SetSlot(ParamObj* slotOwner, int slotIndex);
    ParamObj* GetOwner() const { return owner; }
    int GetSlot() const { return slot; }
    VornListBox* GetListBox() const { return listBox; }
    MUITreeSubPrimSelectControlGroup* GetChooserGroup() { return &chooserGroup; }
    const std::vector<std::unique_ptr<SubPrimItem>>& GetItems() const { return items; }

    // Plug-in ids never offered as existing objects: the ocean, the planet
    // body and the world's environment.
    static bool NeverOffered(unsigned objectId);

protected:
    // A list box in this chooser's group, in the tree's list skin and font,
    // its left at x and its middle on centreY of the parent; attached.
    std::unique_ptr<VornListBox> MakeListBox(AssetManager* assets, wxWindow* parent, int x, int centreY);

private:
    Plugged* SlotObject() const;
    void Append(const std::string& text, int kind, Plugin* factory, Plugged* object);
    void ListFactories(const std::vector<OTYPEFamilyPair>& accepted);
    void ListWorldObjects(const std::vector<OTYPEFamilyPair>& accepted, const Plugged* current);
    void Apply(const SubPrimItem& item);

    VornListBox* listBox = nullptr;
    std::vector<std::unique_ptr<SubPrimItem>> items;
    MUITreeSubPrimSelectControlGroup chooserGroup;
    ParamObj* owner = nullptr;
    int slot = -1;
};
