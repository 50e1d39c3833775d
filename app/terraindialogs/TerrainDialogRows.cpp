/*
 * Makes file, switch and separator rows, reads rows back as plain values and shows OK messages,
 * all without state of its own. A new row is in no tree until the caller adds it; only
 * AddSeparator puts its row into the panel itself.
 */
#include "terraindialogs/TerrainDialogRows.h"

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/Color.h"
#include "edit/binding/MUITreeFileText.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int SeparatorWidth = 400;
} // namespace

MUITreeFileText* TerrainDialogRows::NewFileRow(const char* label, const UIFileDialogInfo& info)
{
    auto* row = new MUITreeFileText(&GlobalAssetManager, label);
    row->SetFileDialogInfo(info);
    return row;
}

MUITreeCheckBox* TerrainDialogRows::NewSwitch(const char* label)
{
    return new MUITreeCheckBox(&GlobalAssetManager, label, false);
}

void TerrainDialogRows::AddSeparator(VornMainMUITreeControl* panel)
{
    Color colour;
    GlobalAssetManager.GetColour("mui_curveedit_treesep_col", colour);
    AddToEnd(panel, new MUITreeSeperator(SeparatorWidth, colour));
}

std::string TerrainDialogRows::TextOf(VornStringVal* row)
{
    // Starts empty, so a row that writes nothing reads as no text.
    std::string text;
    row->GetValue(text);
    return text;
}

bool TerrainDialogRows::IsOn(IntVal* row)
{
    // Starts at 0, so a row that writes nothing reads as off; any other number counts as on.
    int value = 0;
    row->GetValue(value);
    return value != 0;
}

void TerrainDialogRows::ShowMessage(const std::string& text, const std::string& title)
{
    // Without UI services the message is dropped silently.
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(UIDialogInfo::OkDialog(text, title), false, std::string());
}
