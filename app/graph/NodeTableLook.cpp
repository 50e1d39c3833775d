/*
 * Loads the skin's table image and colours once and applies them to the tables, rows and chosen
 * marks of the node boxes. Load has to run before MakeTable, which hands the image and colours on.
 */
#include "graph/NodeTableLook.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/VornMonsterBox.h"

namespace
{
constexpr long TableStyle = VornMonsterBox::PlainFrameStyle;
} // namespace

bool NodeTableLook::Load()
{
    images = nullptr;
    if (!GlobalAssetManager.LoadImageCached("mui_monster_button_bar.sts", images))
        images = nullptr;
    // The colours are fetched even when the image is missing; only the image decides the result.
    line = SkinColour("mui_editor_line");
    headingColour = SkinColour("mui_monoster_header");
    textColour = SkinColour("mui_editor_fg");
    background = SkinColour("mui_editor_bg");
    detail = SkinColour("mui_editor_detail");
    chosenColour = SkinColour("mui_table_selected");
    return images != nullptr;
}

VornMonsterBox* NodeTableLook::MakeTable(int x, int y, int w, int h, wxWindow* parent, VornControlGroup* group,
                                         const std::string& heading, int columnWidth) const
{
    std::string title = "Objects";
    auto* table = new VornMonsterBox(images, x, y, w, h, title, parent, -1, group, TableStyle);
    // The table gets local copies, so the look's own colours stay as loaded.
    wxColour back = background;
    wxColour frame = line;
    wxColour rule = detail;
    table->SetColors(back, frame, rule);
    table->AddColumn(heading, headingColour, columnWidth, false);
    return table;
}

void NodeTableLook::AddRow(VornMonsterBox* table, const std::string& text, void* data) const
{
    table->AddLineData(data);
    table->AddEntry(0, text, textColour, false);
}

void NodeTableLook::MoveMark(VornMonsterBox* table, int from, int to) const
{
    // The old mark is cleared before the new one is set, so a move from a row to itself leaves it
    // marked.
    if (from >= 0)
        MarkRow(table, from, false);
    MarkRow(table, to, true);
    table->Refresh(false);
}

void NodeTableLook::MarkRow(VornMonsterBox* table, int row, bool chosen) const
{
    ColumnEntry* entry = table->GetRowColumnEntry(row, 0);
    if (entry == nullptr)
        return;
    entry->SetBackground(chosen ? chosenColour : background);
}

int NodeTableLook::RowOf(const VornMonsterBox* table, VornControl* control)
{
    // Stays -1 unless the search finds the control in a cell.
    int row = -1;
    int column = -1;
    if (table != nullptr && control != nullptr)
        table->FindRowColumn(control, row, column);
    return row;
}
