#pragma once

#include <string>

class IntVal;
class MUITreeCheckBox;
class MUITreeFileText;
class UIFileDialogInfo;
class VornMainMUITreeControl;
class VornStringVal;

// Making and reading the rows the terrain import and the planet and terrain
// export dialogs have alike, and their OK messages.
class TerrainDialogRows
{
public:
    static MUITreeFileText* NewFileRow(const char* label, const UIFileDialogInfo& info);
    static MUITreeCheckBox* NewSwitch(const char* label);
    // The 400-pixel line between a dialog's groups of rows.
    static void AddSeparator(VornMainMUITreeControl* panel);

    static std::string TextOf(VornStringVal* row);
    static bool IsOn(IntVal* row);
    static void ShowMessage(const std::string& text, const std::string& title);
};
