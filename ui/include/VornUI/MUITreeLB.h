#pragma once

#include "VornUI/LBDisplayCallback.h"
#include "VornUI/MUITreeControlBase.h"

#include <memory>
#include <string>

class VornListBox;
class VornTreeLBCG;

// A row whose value is picked from a drop-down list right of the
// alignment point. The row fills nothing itself: owners fill the list or
// derive, and hear of a pick through OnItemSelected.
class MUITreeLB : public MUITreeControlBase, public LBDisplayCallback
{
public:
    MUITreeLB(AssetManager* assets, std::string label);
    ~MUITreeLB() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    virtual void OnItemSelected() {}
    void UpDateData(VornListBox*) override {}
    // Also the function button's refill, which a list row does not have.
    using MUITreeControlBase::UpDateData;
    VornListBox* GetListBox() const { return listBox; }

private:
    VornListBox* listBox = nullptr;
    std::unique_ptr<VornTreeLBCG> listGroup;
};
