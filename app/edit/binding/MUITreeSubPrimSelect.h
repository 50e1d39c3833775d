#pragma once

#include "edit/binding/ISubPlugHandler.h"
#include "edit/binding/SubPrimSelectBase.h"

#include "VornUI/MUITreeSubPrimBase.h"

#include <memory>
#include <string>

class AssetManager;
class HelperObject;

// The row of one sub-plug slot: the slot's name and an arrow button that
// opens the editor of the plugged object; with widget kind 1 also a list
// box that chooses what the slot holds.
class MUITreeSubPrimSelect : public MUITreeSubPrimBase, public SubPrimSelectBase, public ISubPlugHandler
{
public:
    static constexpr int WithoutList = 0;
    static constexpr int WithList = 1;

    MUITreeSubPrimSelect(AssetManager* assets, const std::string& slotName, ParamObj* slotOwner, int slotIndex,
                         int kind);
    ~MUITreeSubPrimSelect() override;

    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    void OnButtonPush() override;

    void SetSubPlugSlot(ParamObj* slotOwner, int slotIndex) override;
    void Connect(bool) override {}
    void Disconnect() override {}
    void StoreValues() override {}
    void Refresh(int, bool*) override {}
    using MUITreeSubPrimBase::Refresh;

    // Handed on to the material editor the arrow opens.
    void SetScatterfall(HelperObject* object) { scatterfall = object; }
    HelperObject* GetScatterfall() const { return scatterfall; }
    int GetWidgetKind() const { return widgetKind; }

private:
    void CreateListBox();
    bool IsMaterialSlot() const;

    int widgetKind;
    std::unique_ptr<VornListBox> ownListBox;
    HelperObject* scatterfall = nullptr;
};
