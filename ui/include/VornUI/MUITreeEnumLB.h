#pragma once

#include "VornUI/MUITreeLB.h"
#include "VornUI/ValInterface.h"
#include "VornUtil/EnumStringParser.h"

#include <string>

// The enumeration row: the string value carries the items and the chosen
// index; the list shows the items and a pick changes the index.
class MUITreeEnumLB : public MUITreeLB, public VornStringVal
{
public:
    MUITreeEnumLB(AssetManager* assets, std::string label);

    void OnItemSelected() override;
    void UpDateData(VornListBox* list) override;
    using MUITreeLB::UpDateData;

    void GetValue(std::string& out) override { out = enumeration.GetEnumString(); }
    // Text that is no enumeration empties the list. Reports nothing.
    void SetValue(std::string value) override;

private:
    EnumStringParser enumeration;
};
