/*
 * Lays out and paints a fixed panel of six rows and ties each row to a cleaning function. The row
 * number is the shared key: the same index picks the entry in Cleaners(), the button, and the two
 * layout positions. The constructor makes the buttons and registers them with the control group,
 * which later asks RowOf which row was pressed and runs that row's entry. OnDraw paints only the
 * background, line and labels, since the buttons are child windows.
 */
#include "materialeditors/NodeJanitor.h"

#include "edit/NodeCleaning.h"
#include "materialeditors/NodeJanitorControlGroup.h"
#include "services/GlobalAssets.h"

#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>

namespace
{
constexpr int ButtonRight = 300;
// Each centre lies 7 pixels below its label's top, as in 42 and 35, so a row moves only if both
// tables change together. The first gap is 32 pixels, the others 22, which leaves room for the
// separator at 26, midway between 10 and 42.
constexpr std::array<int, NodeJanitor::Rows> ButtonCentres = {10, 42, 64, 86, 108, 130};
constexpr std::array<int, NodeJanitor::Rows> LabelTops = {3, 35, 57, 79, 101, 123};
constexpr int LabelX = 20;
constexpr int SeparatorY = 26;
} // namespace

const std::array<NodeJanitor::Cleaner, NodeJanitor::Rows>& NodeJanitor::Cleaners()
{
    // Built once, on the first call. The order must match the rows on screen, because a press is
    // turned into an index here; swapping two entries swaps both the label and what the button
    // deletes.
    static const std::array<Cleaner, Rows> cleaners = {{
        {"Clear all unused items", "about_to_clean_all_warning",
         "This will delete ALL unused items in your current world file, leaving _only_ the vital nodes.\n"
         "There is not an undo option for this, once you perform a clean there is no turning back.\n"
         "Are you sure you want to do this?",
         DeleteAllUnusedNodes},
        {"Clear unused textures", "about_to_clean_textures_warning",
         "This will delete the unused textures in your current world file.\nAre you sure you want to do this?",
         DeleteUnusedTextures},
        {"Clear unused texture leaves", "about_to_clean_texture_leaves_warning",
         "This will delete the unused texture leaves in your current world file.\nAre you sure you want to do this?",
         DeleteUnusedTexLeaves},
        {"Clear unused materials", "about_to_clean_materials_warning",
         "This will delete the unused materials in your current world file.\nAre you sure you want to do this?",
         DeleteUnusedMaterials},
        {"Clear unused material leaves", "about_to_clean_material_leaves_warning",
         "This will delete the unused material leaves in your current world file.\nAre you sure you want to do this?",
         DeleteUnusedMaterialLeaves},
        {"Clear unused function nodes", "about_to_clean_functions_warning",
         "This will delete the unused function nodes in your current world file.\nAre you sure you want to do this?",
         DeleteUnusedFunctions},
    }};
    return cleaners;
}

// The group only stores the panel pointer, so it can be made before the panel is finished, and it
// must exist before the buttons that register with it.
NodeJanitor::NodeJanitor(int x, int y, wxWindow* parent)
    : VornWindow(x, y, Width, Height, parent, -1, 0),
      group(std::make_unique<NodeJanitorControlGroup>(this)),
      background(SkinColour("mui_curveedit_tree_bg")),
      detail(SkinColour("mui_editor_detail")),
      labelColour(SkinColour("muiedit_tree_ContNameCol")),
      labelFont(SkinFont("mui_log_preview_TitleFont"))
{
    SetBgColour(background);
    const VornwxBitmapCache* bins = SkinImages("nodejanit_rubbishbin.sts");
    // Without the images the button slots stay null: the panel still draws its labels, but no row
    // can be pressed.
    if (bins == nullptr)
        return;
    const int width = bins->GetWidth();
    // Half the height, rounded to nearest: 17 gives 9 and 16 gives 8. The button's top is the row
    // centre minus this, and its right edge falls on ButtonRight whatever the image width.
    const int half = static_cast<int>(bins->GetHeight() * 0.5 + 0.5);
    for (int row = 0; row < Rows; ++row)
        buttons[static_cast<size_t>(row)] =
            new VornPushButton(bins, ButtonRight - width, ButtonCentres[static_cast<size_t>(row)] - half, this, -1,
                               group.get(), 0);
}

// The buttons go with the window tree; the group outlives them so they can
// leave it.
NodeJanitor::~NodeJanitor()
{
    // Members are destroyed before the base class destructor runs, so leaving the children to the
    // base would destroy the buttons after their group.
    DestroyChildren();
}

int NodeJanitor::RowOf(const VornControl* control) const
{
    // The null test keeps a null control from matching an empty button slot and being taken for
    // row 0, which cleans everything.
    for (int row = 0; row < Rows; ++row)
        if (control != nullptr && static_cast<const VornControl*>(buttons[static_cast<size_t>(row)]) == control)
            return row;
    return -1;
}

VornPushButton* NodeJanitor::GetButton(int row) const
{
    return row >= 0 && row < Rows ? buttons[static_cast<size_t>(row)] : nullptr;
}

void NodeJanitor::OnDraw(wxDC* dc)
{
    dc->Clear();
    dc->SetPen(wxPen(background));
    dc->SetBrush(wxBrush(background));
    dc->DrawRectangle(0, 0, GetWidth(), GetHeight());
    dc->SetPen(wxPen(detail));
    dc->DrawLine(0, SeparatorY, Width - 1, SeparatorY);
    dc->SetFont(labelFont);
    dc->SetTextForeground(labelColour);
    // Lets the labels show the panel's background instead of a filled box behind the text.
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int row = 0; row < Rows; ++row)
        dc->DrawText(wxString::FromUTF8(Cleaners()[static_cast<size_t>(row)].label), LabelX,
                     LabelTops[static_cast<size_t>(row)]);
}
