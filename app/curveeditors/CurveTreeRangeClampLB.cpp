/*
 * Shows the holder's range clamp in a list box, writes a new pick back and has the curve display
 * follow. List positions are cast to and from Curve::RangeClampType, so the entries must keep that
 * enum's order.
 */
#include "curveeditors/CurveTreeRangeClampLB.h"

#include "VornCore/CurveHolder.h"
#include "VornUI/VornListBox.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveEditControl.h"

#include <utility>

namespace
{
const char* const rangeClampEntries[] = {"No Change", "Clamp", "Reflect"};
constexpr int rangeClampEntryCount = 3;
} // namespace

CurveTreeRangeClampLB::CurveTreeRangeClampLB(AssetManager* assets, std::string label, CurveHolder* holder,
                                             CurveEditControl* panel)
    : MUITreeLB(assets, std::move(label)), holder(holder), panel(panel)
{
}

void CurveTreeRangeClampLB::UpDateData(VornListBox* box)
{
    box->ClearAll();
    for (const char* entry : rangeClampEntries)
        box->Append(entry, nullptr);
    box->SetSelected(static_cast<int>(holder->GetRangeClampValue()), false);
}

void CurveTreeRangeClampLB::OnItemSelected()
{
    const int picked = GetListBox()->GetSelected();
    // Picking the value already set stops here too, which spares the display a needless update.
    if (picked < 0 || picked >= rangeClampEntryCount || picked == static_cast<int>(holder->GetRangeClampValue()))
        return;
    holder->SetRangeClampValue(static_cast<Curve::RangeClampType>(picked));
    // Without a panel or display the holder still keeps the pick; only the redraw falls away.
    if (CurveDisplayControl* display = panel != nullptr ? panel->GetDisplay() : nullptr)
    {
        display->UpdateMapping();
        display->Refresh(false);
    }
}
