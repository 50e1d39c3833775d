/*
 * Shows the holder's clamp mode in a list box and writes the picked one back. List positions are
 * cast straight to and from Curve::ClampType, so the entries must stay in that enum's order.
 */
#include "curveeditors/CurveTreeLB.h"

#include "VornCore/CurveHolder.h"
#include "VornUI/VornListBox.h"

#include <utility>

namespace
{
const char* const entries[] = {"Clamp", "Continue", "Mirror", "Repeat"};
constexpr int entryCount = 4;
} // namespace

CurveTreeLB::CurveTreeLB(AssetManager* assets, std::string label, CurveHolder* holder, CurveEditControl* panel)
    : MUITreeLB(assets, std::move(label)), holder(holder), panel(panel)
{
}

void CurveTreeLB::UpDateData(VornListBox* box)
{
    box->ClearAll();
    for (const char* entry : entries)
        box->Append(entry, nullptr);
    box->SetSelected(static_cast<int>(holder->GetClampValue()), false);
}

void CurveTreeLB::OnItemSelected()
{
    const int picked = GetListBox()->GetSelected();
    // A selection outside 0..3, such as -1, leaves the holder as it is.
    if (picked >= 0 && picked < entryCount)
        holder->SetClampValue(static_cast<Curve::ClampType>(picked));
}
