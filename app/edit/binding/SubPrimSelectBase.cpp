/*
 * Fills a chooser list for one slot and carries out the choice made in it. UpDateData reads the
 * slot afresh and gives each entry an item that tells Apply what to do. A selection reaches
 * OnListSelection through the chooser group; it applies the choice, refills the list and then
 * calls OnSubPlugChanged. The list stores bare pointers to the items, which this class owns, so
 * the two are always cleared and filled together.
 */
#include "edit/binding/SubPrimSelectBase.h"

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/POcean.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/settings.h>

namespace
{
constexpr unsigned EnvironmentId = 0x20005;

bool Accepts(const OTYPEFamilyPair& pair, OTYPE type, unsigned family)
{
    // A family of 0 accepts the whole type; otherwise one shared bit is enough. A pair with family
    // 6 takes an object of family 2 (6 & 2 = 2) but not one of family 1 (6 & 1 = 0).
    return type == pair.type && (pair.family == 0 || (pair.family & family) != 0);
}
} // namespace

SubPrimSelectBase::SubPrimSelectBase() : chooserGroup(this) {}

SubPrimSelectBase::~SubPrimSelectBase()
{
    // The group may still be told of a selection while this object goes down; with no owner it
    // ignores it.
    chooserGroup.SetOwner(nullptr);
}

bool SubPrimSelectBase::NeverOffered(unsigned objectId)
{
    return objectId == POcean::ID || objectId == PlanetBody::ID || objectId == EnvironmentId;
}

void SubPrimSelectBase::SetSlot(ParamObj* slotOwner, int slotIndex)
{
    // Only remembers the slot. An attached list shows the old one until UpDateData runs.
    owner = slotOwner;
    slot = slotIndex;
}

void SubPrimSelectBase::AttachListBox(VornListBox* box)
{
    listBox = box;
    if (listBox != nullptr)
        listBox->SetDisplayCallback(this);
    // Filling needs the slot, so SetSlot should come first; with no owner the list is left empty.
    UpDateData(listBox);
}

std::unique_ptr<VornListBox> SubPrimSelectBase::MakeListBox(AssetManager* assets, wxWindow* parent, int x,
                                                            int centreY)
{
    VornListBoxInfo skin;
    wxFont font = *wxNORMAL_FONT;
    if (assets != nullptr)
    {
        assets->LoadListBoxCached("muitree_listbox.lbs", skin);
        assets->GetFont("muiedit_tree_lbfont", font);
    }
    const int imageHeight = skin.imageCache != nullptr ? skin.imageCache->GetHeight() : 0;
    // A skin image 20 high on a centre of 30 puts the top at 20. Without an image the top lies on
    // the centre itself.
    auto box = std::make_unique<VornListBox>(skin, x, centreY - imageHeight / 2, parent, font, -1, &chooserGroup, 0);
    box->Show();
    AttachListBox(box.get());
    return box;
}

Plugged* SubPrimSelectBase::SlotObject() const
{
    return owner != nullptr ? owner->GetSubPlug(slot) : nullptr;
}

void SubPrimSelectBase::Append(const std::string& text, int kind, Plugin* factory, Plugged* object)
{
    // Each item is allocated on its own, so the pointer given to the list stays valid when the
    // vector grows.
    items.push_back(std::make_unique<SubPrimItem>(kind, factory, object));
    listBox->Append(text, items.back().get());
}

void SubPrimSelectBase::UpDateData(VornListBox*)
{
    if (listBox == nullptr)
        return;
    // The list lets go of its item pointers before the items are destroyed.
    listBox->ClearAll();
    items.clear();
    if (owner == nullptr)
        return;
    Plugged* const current = SlotObject();
    const int creates = owner->SubPlugCreate(slot);
    if (current != nullptr)
        Append(current->Name(), SubPrimItem::Current, nullptr, current);
    // An empty slot always reads "None". A filled one reads "Delete" if the slot creates its
    // objects and "None" if it only shares them; both entries have the kind Empty.
    Append(current != nullptr && creates != 0 ? "Delete" : "None", SubPrimItem::Empty, nullptr, nullptr);
    // The separator carries no item, which is how the check after the candidates recognises it.
    listBox->Append();
    std::vector<OTYPEFamilyPair> accepted;
    owner->SubPlugType(slot, accepted);
    if (creates == 1)
        ListFactories(accepted);
    else
        ListWorldObjects(accepted, current);
    // Nothing listed after the separator: it goes.
    if (listBox->GetItemData(listBox->GetCount() - 1) == nullptr)
        listBox->Delete(listBox->GetCount() - 1);
    // Entry 0 is the current object, or "None" for an empty slot. It is selected without a report,
    // so that a refill does not count as a choice.
    listBox->SetSelected(0, false);
}

void SubPrimSelectBase::ListFactories(const std::vector<OTYPEFamilyPair>& accepted)
{
    if (globalCore == nullptr)
        return;
    const Devidarezid& registry = globalCore->Registry();
    // Runs from the last registered plug-in to the first, so the list shows them in reverse order.
    for (int i = registry.NumPlugins() - 1; i >= 0; --i)
    {
        Plugin* factory = registry.GetByIndex(i);
        for (const OTYPEFamilyPair& pair : accepted)
            if (Accepts(pair, factory->ObjectType(), factory->ObjectTypeFamily()))
                Append(factory->Name(), SubPrimItem::Factory, factory, nullptr);
    }
}

void SubPrimSelectBase::ListWorldObjects(const std::vector<OTYPEFamilyPair>& accepted, const Plugged* current)
{
    if (globalCore == nullptr)
        return;
    for (Plugged* object : globalCore->WorldObjects())
    {
        // The current object already heads the list and is not offered a second time.
        if (object == current || NeverOffered(object->ObjectID()))
            continue;
        for (const OTYPEFamilyPair& pair : accepted)
            if (Accepts(pair, object->ObjectType(), object->ObjectTypeFamily()))
                Append(object->Name(), SubPrimItem::Existing, nullptr, object);
    }
}

void SubPrimSelectBase::OnListSelection()
{
    if (listBox == nullptr)
        return;
    const int chosen = listBox->GetSelected();
    // A negative index means that nothing is selected.
    if (chosen >= 0)
    {
        const auto* item = static_cast<const SubPrimItem*>(listBox->GetItemData(chosen));
        // The separator has no item, and picking the current object again changes nothing, so both
        // skip Apply.
        if (item != nullptr && item->kind != SubPrimItem::Current && item->kind >= SubPrimItem::Empty &&
            item->kind <= SubPrimItem::Existing)
        {
            // The item goes with the refill; the choice is copied first.
            const SubPrimItem choice(item->kind, item->factory, item->object);
            Apply(choice);
            UpDateData(listBox);
        }
    }
    // Runs even when nothing was applied, so an override must cope with an unchanged slot.
    OnSubPlugChanged();
}

void SubPrimSelectBase::Apply(const SubPrimItem& item)
{
    if (owner == nullptr)
        return;
    // Kept for the comparison at the end. The object may be deleted by then, so only its address
    // is compared.
    Plugged* const current = SlotObject();
    switch (item.kind)
    {
    case SubPrimItem::Empty:
        if (current == nullptr)
            return;
        // A creating slot's object is deleted along with the choice; an object shared from the
        // world is only unplugged and lives on.
        if (owner->SubPlugCreate(slot) == 1 && globalCore != nullptr)
            globalCore->Delete(current);
        owner->SetSubPlug(slot, nullptr);
        break;
    case SubPrimItem::Factory:
    {
        if (globalCore == nullptr)
            return;
        // The new object is made before the old one is touched.
        Plugged* made = globalCore->Create(item.factory->ObjectID());
        // A factory that makes nothing must not cost the slot its object.
        if (made == nullptr)
            return;
        if (current != nullptr)
        {
            // The old object is deleted and the slot emptied before the new one goes in.
            globalCore->Delete(current);
            owner->SetSubPlug(slot, nullptr);
        }
        owner->SetSubPlug(slot, made);
        break;
    }
    case SubPrimItem::Existing:
        // The object replaced here is not deleted, as a sharing slot only refers to it.
        owner->SetSubPlug(slot, item.object);
        break;
    default:
        break;
    }
    // The slot's object is saved with the planet; a new one or none there
    // changes it even when no object was made or deleted.
    if (SlotObject() != current && globalCore != nullptr)
        globalCore->SetModified(true);
}
