/*
 * Expanding row whose attached window is a table. The constructor just keeps the table's settings;
 * Create builds the row with its toggle and then the table, shown or hidden to match the expanded
 * state. When the table reports a new size, OnUpdate refreshes the tree root.
 */
#include "VornUI/MUITreeMonsterBox.h"

#include "VornUI/AssetManager.h"
#include "VornUI/MonSizeChangeHint.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMUIMonToggleButton.h"
#include "VornUI/VornTreeRootNode.h"

#include <wx/bitmap.h>

#include <utility>

MUITreeMonsterBox::MUITreeMonsterBox(AssetManager* assets, std::string label, const wxBitmap* tableBackground,
                                     bool ownsBackground, int width, int height, std::string& tableTitle,
                                     VornControlGroup* group)
    : MUITreeExpandingRow(assets, std::move(label)),
      background(tableBackground),
      ownedBackground(ownsBackground ? tableBackground : nullptr),
      tableWidth(width),
      tableHeight(height),
      title(tableTitle),
      outerGroup(group)
{
    innerGroup.Register(static_cast<VornControl*>(this));
}

MUITreeMonsterBox::~MUITreeMonsterBox()
{
    // The table was given one of the groups, so it is deleted before the groups are taken apart.
    delete table;
    table = nullptr;
    innerGroup.DeRegister(static_cast<VornControl*>(this));
    if (outerGroup != nullptr)
        outerGroup->DeRegister(&innerGroup);
}

bool MUITreeMonsterBox::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeExpandingRow::Create(parent, id, group, style);
    VornControlGroup* tableGroup = &innerGroup;
    // With an outer group the table reports there, and innerGroup is registered in it so that this
    // row still hears the table. Without one, the table reports to innerGroup directly.
    if (outerGroup != nullptr)
    {
        outerGroup->Register(&innerGroup);
        tableGroup = outerGroup;
    }
    table = new VornMonsterBox(background, GetXOffset(), 16, tableWidth, tableHeight, title, this, -1, tableGroup, 0);
    Color over;
    if (GetAssetManager() != nullptr && GetAssetManager()->GetColour("muiedit_scrollbar_mo", over))
        table->SetScrollHighlight(over);
    // The table sits inside the tree, so it starts in the tree's colours
    // rather than its own white; owners may still recolour it.
    wxColour tableBackground = CtoWxC(GetBackgroundCol());
    wxColour tableLine = CtoWxC(GetLineCol());
    table->SetColors(tableBackground, tableLine, tableLine);
    // The base Create ran before the table existed, so the expanded state has to be applied to it
    // here.
    table->Show(GetExpanded());
    // Needed just to build the table; ownedBackground is a separate member and is left as it is.
    background = nullptr;
    return true;
}

MUITreeExpandToggle* MUITreeMonsterBox::MakeToggle(const VornwxBitmapCache* images, int x, int y)
{
    return new VornMUIMonToggleButton(this, images, x, y);
}

VornWindow* MUITreeMonsterBox::Attached() const
{
    // Null until Create has made the table, and the base class takes that as nothing to open.
    return table;
}

void MUITreeMonsterBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this || dynamic_cast<MonSizeChangeHint*>(hint) == nullptr)
        return;
    // The row's expanded size is worked out from the table, so a new table size changes the tree's
    // layout.
    VornMUIControlNode* node = GetMUIControlNode();
    if (node != nullptr && node->GetRoot() != nullptr)
        node->GetRoot()->Refresh();
}
