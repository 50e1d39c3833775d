/*
 * The common base of the tree's row controls, which lets a row be created at 0, 0 in the size it
 * reports itself, look up its node's id and share one number format with the other rows.
 */
#include "VornUI/VornMUIControl.h"

#include "VornUI/VornMUIControlNode.h"

#include <utility>

// Static, so a change made through SetGlobalPrecisionString reaches every row that reads it later.
// The initial format writes 0.5 as 0.500000.
std::string VornMUIControl::GlobalMUIPrecisionString = "%.6f";

VornMUIControl::VornMUIControl() = default;

VornMUIControl::VornMUIControl(int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                               long style)
    : VornControl(x, y, parent, id, group, style)
{
}

VornMUIControl::VornMUIControl(int x, int y, int w, int h, wxWindow* parent, int id,
                               VornControlGroup* group, long style)
    : VornControl(x, y, w, h, parent, id, group, style)
{
}

bool VornMUIControl::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return VornControl::Create(0, 0, GetMaxWidth(), GetMaxHeight(), parent, id, group, style);
}

void VornMUIControl::SetTabbingMachineToControls(VornTabbingMachine*) {}

int VornMUIControl::GetNodeIdForHints() const
{
    // -1 stands for a row that no node holds, as after VornMUIControlNode has let go of it.
    return treeNode == nullptr ? -1 : treeNode->GetNodeID();
}

std::string VornMUIControl::GetGlobalPrecisionString()
{
    return GlobalMUIPrecisionString;
}

void VornMUIControl::SetGlobalPrecisionString(std::string format)
{
    GlobalMUIPrecisionString = std::move(format);
}
